// The window operations on a real X server (Xvfb) with a window manager
// (openbox); the window's state is read back from the server with xprop and
// driven from outside with xdotool, as a desktop would.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QRasterWindow>
#include <QScreen>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "pelmo_build_paths.h"
#include "testing/fixtures.hpp"
#include "testing/log_capture.hpp"
#include "window/window.hpp"

namespace {

// Checks the window operations by what the X server, the window manager and Qt each report. The
// window manager answers requests asynchronously, so most checks go through `wait_for`, which runs
// the Qt event loop while it polls. Each test gets a fresh application and window, and tests that
// need a rival for focus or screen space add a second TestWindow. The two fill colours let a
// screen grab tell which window shows at a given pixel.
const QColor kFill(0x89, 0xb4, 0xfa);
const QColor kOtherFill(0x58, 0x5b, 0x70);

// A plain window in one colour that counts the focus events it receives and,
// like the title bar, starts a move when it is pressed.
class TestWindow : public QRasterWindow {
 public:
  int focus_ins = 0;
  bool drag_on_press = false;
  QColor fill = kFill;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(QRect(QPoint(), size()), fill);
  }
  bool event(QEvent* event) override {
    // Only counts; the event still goes on to the base class, so focus handling is unchanged.
    if (event->type() == QEvent::FocusIn) ++focus_ins;
    return QRasterWindow::event(event);
  }
  void mousePressEvent(QMouseEvent*) override {
    if (drag_on_press) window::start_drag(*this);
  }
};

// Error output is dropped and the exit status is not passed on, so callers judge a command by its
// printed text alone.
std::string run(const std::string& command) {
  return pelmo_testing::run_command(command + " 2>/dev/null").out;
}

// Decimal, to compare equal with `active_window`. Asking for winId creates the native window if
// there is none yet.
std::string id_of(const QWindow& w) {
  return QString::number(w.winId()).toStdString();
}

// The condition is tested before the deadline, so it is tried at least once even with `ms` at 0,
// and a change during the last pause still counts.
bool wait_for(const std::function<bool()>& done, int ms = 5000) {
  QDeadlineTimer deadline(ms);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    // Qt learns of X events only when the loop runs. This call returns once nothing is pending, so
    // the sleep below keeps the polling from spinning.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

// The window the window manager reports as active, as a decimal id.
std::string active_window() {
  auto out = run("xprop -root -notype _NET_ACTIVE_WINDOW");
  auto hash = out.find("# 0x");
  if (hash == std::string::npos) return {};
  // Skips the "# " and lets base 16 take the 0x prefix: "# 0x1400007" becomes "20971527".
  return std::to_string(std::stoul(out.substr(hash + 2), nullptr, 16));
}

std::string net_wm_state(const QWindow& w) {
  return run("xprop -id " + id_of(w) + " -notype _NET_WM_STATE");
}

// A substring search, so a common prefix such as "_NET_WM_STATE_MAXIMIZED" matches both the
// vertical and the horizontal state.
bool has_state(const QWindow& w, const std::string& state) {
  return net_wm_state(w).find(state) != std::string::npos;
}

class X11Window : public ::testing::Test {
 protected:
  void SetUp() override {
    // Skipping returns before the application and window exist; TearDown still runs and finds both
    // pointers null.
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "needs an X display";
    qputenv("QT_QPA_PLATFORM", "xcb");
    app_ = std::make_unique<QGuiApplication>(argc_, nullptr);
    window_ = new TestWindow;
    window_->setTitle(QStringLiteral("pelmo window test"));
    window_->setGeometry(200, 150, 480, 300);
  }
  void TearDown() override {
    delete window_.data();
    app_.reset();
  }

  void show_and_activate(QWindow& w) {
    w.show();
    w.requestActivate();
    // Waits for both sides, because the server can name the window active before Qt has handled
    // its focus event.
    ASSERT_TRUE(wait_for([&] { return active_window() == id_of(w) && w.isActive(); }))
        << "active: " << active_window() << ", ours: " << id_of(w) << ", Qt says active "
        << w.isActive() << ", exposed " << w.isExposed();
  }

  pelmo_testing::TempHome home_;
  pelmo_testing::LogCapture logs_;
  int argc_ = 0;
  std::unique_ptr<QGuiApplication> app_;
  QPointer<TestWindow> window_;
};

// The hook goes on the window of the thread's first registration, for as long
// as the thread lives: this runs in a process of its own, whose first one it is.
TEST_F(X11Window, EveryEventReachesBothListenersInOrderAndTheWindow) {
  const auto check = [this] {
    ASSERT_TRUE(window::is_native(*window_));
    // Listeners live as long as the UI thread, longer than this test's locals.
    auto seen = std::make_shared<std::vector<std::pair<int, QEvent::Type>>>();
    window::add_event_listener(*window_,
                               [seen](const QEvent& e) { seen->emplace_back(1, e.type()); });
    window::add_event_listener(*window_,
                               [seen](const QEvent& e) { seen->emplace_back(2, e.type()); });
    show_and_activate(*window_);

    ASSERT_FALSE(seen->empty());
    // Each event must leave two entries, listener 1 then listener 2, so two events read 1, 2, 1, 2
    // and an odd total means one listener missed an event.
    ASSERT_EQ(seen->size() % 2, 0u);
    for (std::size_t i = 0; i < seen->size(); i += 2) {
      EXPECT_EQ((*seen)[i].first, 1);
      EXPECT_EQ((*seen)[i + 1].first, 2);
      EXPECT_EQ((*seen)[i].second, (*seen)[i + 1].second);
    }
    auto focus_ins = std::count(seen->begin(), seen->end(), std::pair{1, QEvent::FocusIn});
    EXPECT_GE(focus_ins, 1);
    // The hook consumed nothing: the window saw every focus event too.
    EXPECT_EQ(window_->focus_ins, focus_ins);
  };
  // The threadsafe style starts the test program anew for the child instead of carrying on from a
  // fork, so the registrations in `check` are the first in that process.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        check();
        std::_Exit(::testing::Test::HasFailure() ? 1 : 0);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(X11Window, HandedOverLaunchRestoresAMinimisedWindowAndActivatesIt) {
  // A local, so it is destroyed when the test body ends, before TearDown deletes the application
  // it depends on.
  TestWindow other;
  other.fill = kOtherFill;
  other.setTitle(QStringLiteral("another window"));
  other.setGeometry(40, 40, 300, 200);
  show_and_activate(*window_);

  // Minimised from outside, as the user would; then another window has the focus.
  run("xdotool windowminimize --sync " + id_of(*window_));
  ASSERT_TRUE(wait_for([&] { return window_->windowStates().testFlag(Qt::WindowMinimized); }));
  EXPECT_TRUE(has_state(*window_, "_NET_WM_STATE_HIDDEN"));
  show_and_activate(other);

  // The bring-forward job comes from the watcher thread through the event loop.
  QPointer<QWindow> handle = window_.data();
  std::thread([handle] {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [handle] { window::bring_to_front(handle); },
        Qt::QueuedConnection);
  }).join();

  ASSERT_TRUE(wait_for([&] { return active_window() == id_of(*window_); }))
      << "active: " << active_window() << ", state: " << net_wm_state(*window_);
  EXPECT_FALSE(has_state(*window_, "_NET_WM_STATE_HIDDEN"));
  // WM_STATE is a separate property from _NET_WM_STATE, kept by the window manager: Normal for a
  // window on screen, Iconic for a minimised one.
  EXPECT_NE(run("xprop -id " + id_of(*window_) + " WM_STATE").find("Normal"), std::string::npos);
  ASSERT_TRUE(wait_for([&] { return window_->isActive() && window_->isExposed(); }));

  // What the X server shows: the restored window on top, in its own colour.
  QImage screen;
  // With both windows where they were asked to be, they share x 200 to 339 and y 150 to 239, so
  // the centre is (269, 194).
  const QPoint overlap = window_->geometry().intersected(other.geometry()).center();
  // Windows that do not overlap give an empty rectangle, whose centre is (0, 0), a null point.
  ASSERT_FALSE(overlap.isNull());
  ASSERT_TRUE(wait_for([&] {
    screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    // The point (50, 60) lies in the other window but left of the restored one, so it shows that
    // the other window is still up beside it.
    return screen.pixelColor(overlap) == kFill && screen.pixelColor(50, 60) == kOtherFill;
  }));
  QDir().mkpath(QStringLiteral(PELMO_SCREENSHOT_DIR));
  EXPECT_TRUE(screen.save(QStringLiteral(PELMO_SCREENSHOT_DIR "/handover-restored.png")));
}

TEST_F(X11Window, HiddenWindowIsShownBeforeItIsFocused) {
  TestWindow other;
  other.setGeometry(40, 40, 300, 200);
  show_and_activate(*window_);
  window_->hide();
  show_and_activate(other);
  window::bring_to_front(window_.data());
  // Visibility is Qt's own state and can be checked at once; activation needs the window manager's
  // answer and is waited for.
  EXPECT_TRUE(window_->isVisible());
  EXPECT_TRUE(wait_for([&] { return active_window() == id_of(*window_); }))
      << "active: " << active_window();
}

TEST_F(X11Window, BringForwardJobAfterTheWindowClosedDoesNothing) {
  show_and_activate(*window_);
  QPointer<QWindow> handle = window_.data();
  std::thread([handle] {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [handle] { window::bring_to_front(handle); },
        Qt::QueuedConnection);
  }).join();
  // Deleted after the job was queued and before the loop runs it, so the job finds a null handle.
  delete window_.data();
  QCoreApplication::processEvents();
  EXPECT_TRUE(
      wait_for([] { return run("wmctrl -l").find("pelmo window test") == std::string::npos; }));
  EXPECT_EQ(run("xdotool search --name 'pelmo window test'"), "");
}

TEST_F(X11Window, MaximiseToggleSwitchesMaximisedNeverFullScreen) {
  show_and_activate(*window_);
  auto toggle = window::toggle_maximize_handler(window_.data(), false);
  toggle();
  ASSERT_TRUE(wait_for([&] {
    // Maximised is two separate states, one per direction, and both have to be set.
    return has_state(*window_, "_NET_WM_STATE_MAXIMIZED_VERT") &&
           has_state(*window_, "_NET_WM_STATE_MAXIMIZED_HORZ");
  })) << net_wm_state(*window_);
  EXPECT_FALSE(has_state(*window_, "_NET_WM_STATE_FULLSCREEN"));
  // Qt updates its own state from the server's notice, which may arrive after xprop already shows
  // the change.
  EXPECT_TRUE(wait_for([&] { return window_->windowStates() == Qt::WindowMaximized; }));

  toggle();
  ASSERT_TRUE(wait_for([&] { return !has_state(*window_, "_NET_WM_STATE_MAXIMIZED"); }))
      << net_wm_state(*window_);
  EXPECT_FALSE(has_state(*window_, "_NET_WM_STATE_FULLSCREEN"));
  EXPECT_EQ(logs_.count("shell", "toggle maximized"), 2u);
}

TEST_F(X11Window, MinimiseAsksTheWindowManager) {
  show_and_activate(*window_);
  window::set_minimized(window_.data(), true);
  EXPECT_TRUE(wait_for([&] {
    // Read from the window manager's property, so Qt merely noting the state for itself would not
    // pass.
    return run("xprop -id " + id_of(*window_) + " WM_STATE").find("Iconic") != std::string::npos;
  }));
}

TEST_F(X11Window, AWindowOnTopThatCoversItAllIsReportedAndSoIsItsLeaving) {
  std::vector<bool> reports;
  window::watch_covered(*window_, [&](bool covered) { reports.push_back(covered); });
  show_and_activate(*window_);

  TestWindow cover;
  cover.fill = kOtherFill;
  // Reaches 100 pixels past the window on every side: 480 by 300 is covered by 680 by 500.
  cover.setGeometry(window_->geometry().adjusted(-100, -100, 100, 100));
  show_and_activate(cover);
  ASSERT_TRUE(wait_for([&] { return !reports.empty(); })) << "no report while covered";
  // Exactly one report: showing the uncovered window beforehand must not have produced a false.
  EXPECT_EQ(reports, std::vector<bool>{true});

  // Partly seen counts as seen.
  cover.setGeometry(window_->geometry().adjusted(200, -100, 300, 100));
  // The cover's left edge now sits 200 pixels inside the window, which leaves a strip of that
  // width in view.
  ASSERT_TRUE(wait_for([&] { return reports.size() == 2; }));
  EXPECT_FALSE(reports.back());

  cover.setGeometry(window_->geometry().adjusted(-100, -100, 100, 100));
  ASSERT_TRUE(wait_for([&] { return reports.size() == 3; }));
  cover.hide();
  ASSERT_TRUE(wait_for([&] { return reports.size() == 4; }));
  // Reports come on changes only, so they alternate and none repeats.
  EXPECT_EQ(reports, (std::vector<bool>{true, false, true, false}));
}

TEST_F(X11Window, PressingAndMovingThePointerMovesTheWindow) {
  window_->drag_on_press = true;
  show_and_activate(*window_);
  const QPoint before = window_->position();
  const QPoint grab = window_->geometry().center();
  run("xdotool mousemove --sync " + std::to_string(grab.x()) + " " + std::to_string(grab.y()));
  run("xdotool mousedown 1");
  // The wait also runs the event loop that delivers the press to `mousePressEvent`; the pointer
  // must not move before the drag has been requested.
  ASSERT_TRUE(wait_for([&] { return logs_.contains("shell", "window drag requested"); }));
  // The window manager takes the pointer over; a few steps so it sees motion.
  for (int step = 1; step <= 5; ++step) {
    QCoreApplication::processEvents();
    run("xdotool mousemove --sync " + std::to_string(grab.x() + 20 * step) + " " +
        std::to_string(grab.y() + 10 * step));
  }
  run("xdotool mouseup 1");
  // The last step is 20 * 5 = 100 across and 10 * 5 = 50 down, and the window must have moved by
  // just as much.
  EXPECT_TRUE(wait_for([&] { return window_->position() == before + QPoint(100, 50); }))
      << "moved to " << window_->position().x() << "," << window_->position().y();
  EXPECT_FALSE(logs_.contains("the platform did not start a window drag"));
}

}  // namespace
