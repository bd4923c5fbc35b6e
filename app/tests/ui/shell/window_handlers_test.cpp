// The main window's members and handlers that the program entry installs.

#include "ui/shell/window_handlers.hpp"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

#include "test_process.hpp"
#include "ui/globals/ui_globals.hpp"
#include "ui/main_window.hpp"
#include "ui/views/launch/launch_bridge.hpp"

namespace {

class WindowHandlers : public ::testing::Test {
 protected:
  void SetUp() override {
    auto loaded = ui::load_main_window(engine_);
    ASSERT_TRUE(loaded) << loaded.error();
    window_ = *loaded;
  }

  ui::globals::UiGlobals globals_{ui::globals::UiGlobals::Options{.watch_desktop = false}};
  QQmlApplicationEngine engine_;
  QQuickWindow* window_ = nullptr;
};

// The window's own close rule, with nothing installed by the shell.
TEST_F(WindowHandlers, ClosingDuringALaunchAsksFirst) {
  auto& flags = globals_.dialog_flags();
  auto& navigation = globals_.navigation_state();

  navigation.set_current_view(QStringLiteral("launch"));
  globals_.launch_progress_bridge().set_task_running(true);
  window_->show();
  window_->close();
  EXPECT_TRUE(window_->isVisible());
  EXPECT_TRUE(flags.launch_quit_prompt_open());
  window_->close();  // the second request, with the prompt open
  EXPECT_FALSE(window_->isVisible());

  // Any other view closes at once.
  globals_.launch_progress_bridge().set_task_running(false);
  flags.set_launch_quit_prompt_open(false);
  navigation.set_current_view(QStringLiteral("settings"));
  window_->show();
  window_->close();
  EXPECT_FALSE(window_->isVisible());
  EXPECT_FALSE(flags.launch_quit_prompt_open());
}

// Ending the loop ends it for good in its process (no result is posted after).
TEST_F(WindowHandlers, HidingTheWindowEndsTheEventLoop) {
  if (!test_process::in_own_process()) return;
  ui::shell::quit_when_hidden(*window_);
  QGuiApplication::setQuitOnLastWindowClosed(false);  // only the hide may end it
  window_->show();
  QTimer::singleShot(0, window_, [this] { window_->hide(); });
  QTimer::singleShot(20000, [] { QCoreApplication::exit(3); });
  EXPECT_EQ(QGuiApplication::exec(), 0);
}

// A close the window's rule accepts ends the loop at once and leaves the window
// up (it goes with the process); a refused one leaves the loop running.
TEST_F(WindowHandlers, AnAcceptedCloseEndsTheEventLoopWithoutTakingTheWindowDown) {
  if (!test_process::in_own_process()) return;
  ui::shell::quit_when_close_accepted(*window_);
  QGuiApplication::setQuitOnLastWindowClosed(false);  // only the close may end it
  auto& flags = globals_.dialog_flags();
  globals_.navigation_state().set_current_view(QStringLiteral("launch"));
  globals_.launch_progress_bridge().set_task_running(true);
  window_->show();
  bool second_close_sent = false;
  QTimer::singleShot(0, window_, [&] {
    window_->close();  // during a launch: the quit prompt instead
    QTimer::singleShot(0, window_, [&] {
      EXPECT_TRUE(flags.launch_quit_prompt_open());
      second_close_sent = true;
      window_->close();
    });
  });
  QTimer::singleShot(20000, [] { QCoreApplication::exit(3); });
  EXPECT_EQ(QGuiApplication::exec(), 0);
  EXPECT_TRUE(second_close_sent);
  EXPECT_TRUE(window_->isVisible());
}

TEST_F(WindowHandlers, PlatformMembersAndCallbacks) {
  ui::shell::set_platform_members(*window_, storage::OsFamily::Linux);
  EXPECT_TRUE(window_->property("is_linux").toBool());
  EXPECT_FALSE(window_->property("is_macos").toBool());
  EXPECT_FALSE(window_->property("is_windows").toBool());
  EXPECT_EQ(window_->property("shortcut_label").toString(), QStringLiteral("Ctrl+/"));
  ui::shell::set_platform_members(*window_, storage::OsFamily::MacOs);
  EXPECT_EQ(window_->property("shortcut_label").toString(), QStringLiteral("\u2318/"));
  EXPECT_FALSE(window_->property("is_linux").toBool());

  // One handler per callback: registering again replaces the first.
  int first = 0, second = 0;
  EXPECT_TRUE(ui::shell::on_window_callback(*window_, "minimize", [&] { ++first; }));
  EXPECT_TRUE(ui::shell::on_window_callback(*window_, "minimize", [&] { ++second; }));
  QMetaObject::invokeMethod(window_, "minimize");
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  for (const char* name : {"toggle_maximize", "restart_requested", "toggle_music_panel"}) {
    EXPECT_TRUE(ui::shell::on_window_callback(*window_, name, [] {})) << name;
  }
  EXPECT_FALSE(ui::shell::on_window_callback(*window_, "no_such_callback", [] {}));
}

TEST_F(WindowHandlers, FirstRunOpensTheSetupWizard) {
  config::Config settings;
  settings.setup_completed = true;
  ui::shell::open_first_view(settings, globals_.navigation_state());
  EXPECT_EQ(globals_.navigation_state().current_view(), QStringLiteral("game"));
  // Settings that could not be read hold no unfinished set-up: no wizard.
  settings.setup_completed = false;
  ui::shell::open_first_view(settings, globals_.navigation_state(), true);
  EXPECT_EQ(globals_.navigation_state().current_view(), QStringLiteral("game"));
  ui::shell::open_first_view(settings, globals_.navigation_state());
  EXPECT_EQ(globals_.navigation_state().current_view(), QStringLiteral("setup"));
}

}  // namespace
