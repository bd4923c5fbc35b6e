// The window operations on a back end without platform windows (offscreen):
// the generic fallbacks. The same operations on a real X server are in x11/.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QRasterWindow>

#include <memory>
#include <thread>
#include <vector>

#include "testing/fixtures.hpp"
#include "testing/log_capture.hpp"
#include "window/window.hpp"

namespace {

// Runs the window operations under Qt's offscreen platform and checks what they do when no native
// window stands behind the QWindow. Each test gets a fresh application and a 320 by 200 window,
// then reads the outcome from Qt's window state and the captured log. The platform variable must
// be set before the application is constructed, since Qt reads it there, and the window must be
// deleted before the application is.
class OffscreenWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    app_ = std::make_unique<QGuiApplication>(argc_, nullptr);
    window_ = new QRasterWindow;
    window_->resize(320, 200);
  }
  void TearDown() override {
    // A test may already have deleted the window; the QPointer is then null and this delete does
    // nothing.
    delete window_.data();
    app_.reset();
  }

  pelmo_testing::TempHome home_;
  pelmo_testing::LogCapture logs_;
  // QGuiApplication keeps a reference to argc, so it is a member declared ahead of `app_` and
  // outlives it.
  int argc_ = 0;
  std::unique_ptr<QGuiApplication> app_;
  QPointer<QWindow> window_;
};

TEST_F(OffscreenWindow, RegisteringSucceedsButNoListenerIsEverCalled) {
  EXPECT_FALSE(window::is_native(*window_));
  int calls = 0;
  window::add_event_listener(*window_, [&](const QEvent&) { ++calls; });
  window::add_event_listener(*window_, [&](const QEvent&) { ++calls; });
  window_->show();
  window_->requestActivate();
  // Sent by hand, so the window surely gets one focus event whatever the platform makes of the
  // activation request.
  QFocusEvent focus(QEvent::FocusIn);
  QCoreApplication::sendEvent(window_, &focus);
  QCoreApplication::processEvents();
  EXPECT_EQ(calls, 0);
}

TEST_F(OffscreenWindow, MinimiseAndRestoreGoThroughTheWindowState) {
  window_->showMaximized();
  window::set_minimized(window_, true);
  EXPECT_TRUE(window_->windowStates().testFlag(Qt::WindowMinimized));
  window::set_minimized(window_, false);
  EXPECT_FALSE(window_->windowStates().testFlag(Qt::WindowMinimized));
  // Restoring keeps what the window was besides minimised.
  EXPECT_TRUE(window_->windowStates().testFlag(Qt::WindowMaximized));
}

TEST_F(OffscreenWindow, BringToFrontRestoresAndShows) {
  struct Case {
    bool visible;
    bool minimized;
  };
  for (auto c : {Case{false, false}, Case{false, true}, Case{true, true}, Case{true, false}}) {
    SCOPED_TRACE(testing::Message() << "visible " << c.visible << " minimized " << c.minimized);
    window_->setVisible(c.visible);
    window::set_minimized(window_, c.minimized);
    // Drops what the setup and the previous round logged, so the message expected below must come
    // from this call.
    logs_.clear();
    window::bring_to_front(window_);
    EXPECT_TRUE(window_->isVisible());
    EXPECT_FALSE(window_->windowStates().testFlag(Qt::WindowMinimized));
    EXPECT_TRUE(logs_.contains(
        "[window][DEBUG] the window could not be focused: it has no native platform window"));
  }
}

TEST_F(OffscreenWindow, BringForwardJobAfterTheWindowClosedDoesNothing) {
  QPointer<QWindow> handle = window_;
  // The job arrives from another thread, as the single-instance watcher posts it.
  std::thread poster([handle] {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [handle] { window::bring_to_front(handle); },
        Qt::QueuedConnection);
  });
  // Once the thread is joined the job is queued, but it cannot run before processEvents, by which
  // time the window is deleted and the handle null.
  poster.join();
  window_->close();
  delete window_.data();
  logs_.clear();
  QCoreApplication::processEvents();
  EXPECT_TRUE(logs_.lines().empty());
  EXPECT_TRUE(QGuiApplication::topLevelWindows().isEmpty());
}

TEST_F(OffscreenWindow, DragDoesNothingButIsLogged) {
  window_->show();
  const QPoint before = window_->position();
  window::start_drag(*window_);
  EXPECT_EQ(window_->position(), before);
  // Compares the whole log, so a further line from the setup, the show or the drag would fail too.
  EXPECT_EQ(logs_.lines(), std::vector<std::string>{"[shell][DEBUG] window drag requested"});
}

TEST_F(OffscreenWindow, MaximiseToggleSwitchesMaximisedNeverFullScreen) {
  window_->show();
  auto toggle = window::toggle_maximize_handler(window_, false);
  toggle();
  // Equality on the full set of states, not one flag: a full-screen flag set beside the maximised
  // one would fail.
  EXPECT_EQ(window_->windowStates(), Qt::WindowStates(Qt::WindowMaximized));
  toggle();
  EXPECT_EQ(window_->windowStates(), Qt::WindowStates(Qt::WindowNoState));
  EXPECT_EQ(logs_.count("shell", "toggle maximized"), 2u);
  EXPECT_EQ(logs_.count("shell", "toggle fullscreen"), 0u);

  // The macOS form switches full-screen instead.
  auto fullscreen = window::toggle_maximize_handler(window_, true);
  fullscreen();
  EXPECT_EQ(window_->windowStates(), Qt::WindowStates(Qt::WindowFullScreen));
  fullscreen();
  EXPECT_EQ(window_->windowStates(), Qt::WindowStates(Qt::WindowNoState));
  EXPECT_EQ(logs_.count("shell", "toggle fullscreen"), 2u);

  delete window_.data();
  toggle();  // the window is gone: nothing happens
}

}  // namespace
