// Pressing Launch in the real main window: the game view's controller, the
// launch view and its controller over the real Play flow, the fake game vendor
// on loopback and the tiny game on the real JVM.

#include <gtest/gtest.h>

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTimer>

#include <filesystem>

#include "context/app_context.hpp"
#include "instance/instances.hpp"
#include "test_process.hpp"
#include "testing/fake_game_server.hpp"
#include "testing/fixtures.hpp"
#include "ui/globals/shared_state.hpp"
#include "ui/main_window.hpp"
#include "ui/text/launch_stage.hpp"
#include "ui/views/game/controller.hpp"
#include "ui/views/game/game_bridge.hpp"
#include "ui/views/launch/controller.hpp"
#include "ui/views/launch/launch_bridge.hpp"
#include "ui/wiring.hpp"
#include "version/manifest.hpp"
#include "widget_gallery.hpp"

namespace {

namespace fs = std::filesystem;
using pelmo_testing::FakeGameServer;
using ui::globals::DropdownPopupState;
using ui::globals::GameViewBridge;
using ui::globals::LaunchProgressBridge;
using ui::globals::NavigationState;
using widget_gallery::Page;

class LaunchEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    widget_gallery::app();
    paths_ = storage::launcher::build_paths_or_exit();
    ASSERT_TRUE(context::prepare_dirs(paths_));
    shared::Endpoints endpoints;
    endpoints.version_meta = endpoints.libraries = endpoints.assets = endpoints.authlib_injector =
        endpoints.version_objects = server_.base_url();
    app_ = context::build_app_context(paths_, endpoints, runtime_);
    ASSERT_TRUE(app_->settings->update([](config::Config& c) {
      c.current_account = account::OfflineAccount{"Steve", {}, std::nullopt};
      c.launch.auto_memory = false;
      c.launch.max_memory = 256;
    }));
    instance::InstanceConfig config;
    config.name = "Tiny";
    config.runtime.minecraft = FakeGameServer::kVersionId;
    ASSERT_TRUE(instance::create_instance(paths_.instances_dir, config, "tiny"));
    instance_dir_ = paths_.instances_dir / "tiny";

    auto& nav = NavigationState::get();
    nav.set_current_view(QStringLiteral("game"));
    nav.set_previous_view(QString());
    nav.set_return_view(QString());
    nav.set_transition(QStringLiteral("idle"));
    // So that the attempt's reset to "preparing" is a change the test sees.
    LaunchProgressBridge::get().set_stage(QString());

    engine_ = std::make_unique<QQmlApplicationEngine>();
    auto created = ui::MainWindow::create(*engine_);
    ASSERT_TRUE(created) << created.error();
    main_ = std::move(*created);
    window()->resize(1000, 600);
    window()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window()));
    ASSERT_TRUE(widget_gallery::overlays_made(*window()));

    controllers_ = std::make_unique<ui::Controllers>(
        ui::Wiring{window(), *app_},
        std::vector<ui::Area>{ui::Area::Shell, ui::Area::Game, ui::Area::Launch});
    auto& selection = controllers_->selection();
    selection.instances_changed(std::string("tiny"));
    ASSERT_TRUE(wait_for(
        [] { return GameViewBridge::get().current_instance_id() == QLatin1String("tiny"); }));
    // The game view's new listings, counted.
    refreshed_ = selection.on_instances_changed([this](const auto&) { ++refreshes_; });

    // What the stage line says, each time it changes.
    auto& launch = LaunchProgressBridge::get();
    auto record = [this] {
      const auto& b = LaunchProgressBridge::get();
      const QString line =
          ui::text::launch_stage_sentence({b.stage(), b.stage_subject(), b.done_text(),
                                           b.total_text(), b.detail_text(), b.error_message()});
      if (lines_.isEmpty() || lines_.back() != line) lines_ << line;
    };
    QObject::connect(&launch, &LaunchProgressBridge::stageChanged, window(), record);
    QObject::connect(&launch, &LaunchProgressBridge::total_textChanged, window(), record);
    // Once the game runs, Cancel is dimmed and takes no clicks.
    QObject::connect(&launch, &LaunchProgressBridge::stageChanged, window(), [this] {
      if (LaunchProgressBridge::get().stage() != QLatin1String("game-started")) return;
      QQuickItem* cancel = find("cancelLaunchButton");
      QQuickItem* area = find("cancelLaunchArea");
      // A pointer area's own "enabled", not the item's.
      if (cancel && area) {
        cancel_when_launched_ = {cancel->opacity(), area->property("enabled").toBool()};
      }
    });
  }

  void TearDown() override {
    if (auto* w = window()) QObject::disconnect(&LaunchProgressBridge::get(), nullptr, w, nullptr);
    // No handler may outlive the context and the counters it uses.
    refreshed_.reset();
    controllers_.reset();
    engine_.reset();
    main_.reset();
  }

  QQuickWindow* window() { return main_ ? main_->window() : nullptr; }
  QQuickItem* find(const char* name) {
    return Page::find_in(window()->contentItem(), QString::fromLatin1(name));
  }
  static bool wait_for(const std::function<bool()>& done, int ms = 60000) {
    return QTest::qWaitFor(done, ms);
  }
  void click(const char* name) {
    QQuickItem* item = find(name);
    ASSERT_NE(item, nullptr) << name;
    QTest::mouseClick(window(), Qt::LeftButton, {},
                      item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
  }
  bool game_view_back() {
    QQuickItem* view = find("gameView");
    return NavigationState::get().current_view() == QLatin1String("game") && view != nullptr &&
           view->isVisible() && find("launchContent") == nullptr;
  }
  bool said(const QString& line) const { return lines_.contains(line); }
  // Launches from the header's button or its menu's one entry, and waits for the
  // game to start and the game view to come back.
  // The game view, made anew at the start and back from each launch, has its
  // button and has come in: a click before that reaches nothing.
  bool ready_to_click(const char* button) {
    return wait_for([&] { return find(button) != nullptr; }) &&
           widget_gallery::entrance_done(*window());
  }
  bool play(bool repair) {
    if (!ready_to_click(repair ? "launchMenuButton" : "launchButton")) return false;
    lines_.clear();
    if (repair) {
      click("launchMenuButton");
      if (!wait_for([] { return DropdownPopupState::get().open(); })) return false;
      QQuickItem* host = find("popupHost");
      // A press on a row the opening menu still clips away would close it.
      if (!host || !widget_gallery::settle_until(*window(), [&] {
            return host->property("popup_height").toDouble() ==
                   host->property("full_height").toDouble();
          })) {
        return false;
      }
      QQuickItem* entry = Page::find_in(host, QStringLiteral("optionRow0"));
      if (!entry) return false;
      QTest::mouseClick(
          window(), Qt::LeftButton, {},
          entry->mapToScene(QPointF(entry->width() / 2, entry->height() / 2)).toPoint());
    } else {
      click("launchButton");
    }
    return wait_for([&] { return said("Game started"); }) &&
           wait_for([&] { return game_view_back(); });
  }
  // The sentence with both amounts filled in ("... 12 B / 3.28 KB").
  bool said_counts(const QString& prefix) const {
    const QRegularExpression counted(QRegularExpression::escape(prefix) + "\\d\\S* \\S+ / \\d");
    for (const QString& line : lines_) {
      if (counted.match(line).hasMatch()) return true;
    }
    return false;
  }

  pelmo_testing::TempHome home_;
  version::FreshManifestCopy fresh_manifest_;  // the process keeps one copy
  FakeGameServer server_;
  storage::LauncherPaths paths_;
  std::unique_ptr<context::AppContext> app_;
  // Ends before the context its tasks use.
  support::runtime::Runtime runtime_{2};
  fs::path instance_dir_;
  std::unique_ptr<QQmlApplicationEngine> engine_;
  std::unique_ptr<ui::MainWindow> main_;
  std::unique_ptr<ui::Controllers> controllers_;
  ui::services::Subscription refreshed_;
  int refreshes_ = 0;
  QStringList lines_;
  std::optional<std::pair<double, bool>> cancel_when_launched_;
};

TEST_F(LaunchEndToEnd, LaunchInstallsStartsTheGameAndComesBack) {
  // The game view in the window's own fonts, for review.
  ASSERT_TRUE(ready_to_click("launchButton"));
  window()->grabWindow().save(widget_gallery::screenshot_path("launch-e2e-game-view.png"));
  click("launchButton");
  ASSERT_TRUE(wait_for([&] { return said("Game started"); })) << lines_.join("\n").toStdString();
  EXPECT_EQ(lines_.front(), "Preparing");
  EXPECT_TRUE(said_counts("Downloading game files ")) << lines_.join("\n").toStdString();
  EXPECT_TRUE(said("Waiting for game process to start"));
  ASSERT_TRUE(cancel_when_launched_);
  EXPECT_EQ(cancel_when_launched_->first, 0.5);
  EXPECT_FALSE(cancel_when_launched_->second);
  EXPECT_FALSE(LaunchProgressBridge::get().failed());
  ASSERT_TRUE(wait_for([&] { return game_view_back(); }));
  // The installation finished, and the game ran on the JVM as the offline player.
  EXPECT_TRUE(fs::exists(instance_dir_ / ".install.lock"));
  EXPECT_TRUE(wait_for([&] {
    return fs::exists(instance_dir_ / "args.txt") &&
           pelmo_testing::read_file(instance_dir_ / "args.txt").find("--username\nSteve\n") !=
               std::string::npos;
  }));
  EXPECT_TRUE(window()->isVisible());
}

TEST_F(LaunchEndToEnd, RepairChecksEveryFileAndTheNextLaunchInstallsNothing) {
  ASSERT_TRUE(play(false)) << lines_.join("\n").toStdString();
  const fs::path library = paths_.libraries_dir / server_.library_path();
  const std::string intact = pelmo_testing::read_file(library);
  ASSERT_FALSE(intact.empty());
  pelmo_testing::write_file(library, "damaged");

  ASSERT_TRUE(play(true)) << lines_.join("\n").toStdString();
  EXPECT_EQ(pelmo_testing::read_file(library), intact);
  EXPECT_TRUE(fs::exists(instance_dir_ / ".install.lock"));

  // The repaired instance launches as it is: nothing is asked of the network.
  const std::size_t asked = server_.request_count();
  ASSERT_TRUE(play(false)) << lines_.join("\n").toStdString();
  EXPECT_EQ(server_.request_count(), asked);
  EXPECT_FALSE(said("Preparing download"));
}

// The player's close asks first only while an attempt runs: not once it was
// refused and the launch view has nothing left to abort.
TEST_F(LaunchEndToEnd, TheQuitQuestionComesOnlyWhileALaunchRuns) {
  auto& flags = ui::globals::DialogFlags::get();
  server_.service().inject("/maven/" + server_.library_path(),
                           {.delay = std::chrono::milliseconds(3000), .times = 1});
  ASSERT_TRUE(ready_to_click("launchButton"));
  click("launchButton");
  ASSERT_TRUE(wait_for([&] { return said_counts("Downloading game files "); }))
      << lines_.join("\n").toStdString();
  window()->close();
  EXPECT_TRUE(flags.launch_quit_prompt_open());
  EXPECT_TRUE(window()->isVisible());
  flags.set_launch_quit_prompt_open(false);
  LaunchProgressBridge::get().cancel_launch();
  ASSERT_TRUE(wait_for([&] { return game_view_back(); }));

  ASSERT_TRUE(app_->settings->update([](config::Config& c) { c.current_account.reset(); }));
  ASSERT_TRUE(ready_to_click("launchButton"));
  click("launchButton");
  ASSERT_TRUE(wait_for([&] { return flags.no_account_notice_open(); }));
  ASSERT_EQ(NavigationState::get().current_view(), "launch");
  window()->close();
  EXPECT_FALSE(flags.launch_quit_prompt_open());
  EXPECT_FALSE(window()->isVisible());
  flags.set_no_account_notice_open(false);
}

// Ending the loop ends it for good in its process (no result is posted after).
TEST_F(LaunchEndToEnd, QuitAfterLaunchHidesTheWindowAndEndsTheLoop) {
  if (!test_process::in_own_process()) return;
  ASSERT_TRUE(
      app_->settings->update([](config::Config& c) { c.launch.quit_app_after_launch = true; }));
  ASSERT_TRUE(ready_to_click("launchButton"));
  click("launchButton");
  bool timed_out = false;
  QTimer limit;  // ends with the test
  limit.setSingleShot(true);
  QObject::connect(&limit, &QTimer::timeout, [&] {
    timed_out = true;
    QCoreApplication::quit();
  });
  limit.start(120000);
  QCoreApplication::exec();
  EXPECT_FALSE(timed_out) << lines_.join("\n").toStdString();
  // The launch ends once the game's output shows it running (its graphics
  // library found); the later "Game started" line may come after the quit.
  EXPECT_TRUE(said("Waiting for game process to start")) << lines_.join("\n").toStdString();
  EXPECT_FALSE(window()->isVisible());
}

// A version list that trickles in and never ends: the launch of the new
// instance ends at the list's deadline with the reason, rather than stay at
// "Preparing download".
TEST_F(LaunchEndToEnd, AVersionListThatNeverEndsEndsTheLaunchWithItsReason) {
  server_.service().handle("GET", "/mc/game/version_manifest_v2.json",
                           [](const auto&) { return pelmo_testing::trickling_reply(); });
  app_->times = shared::ServiceTimes::every(std::chrono::seconds(1));
  ASSERT_TRUE(ready_to_click("launchButton"));
  click("launchButton");
  auto& launch = LaunchProgressBridge::get();
  ASSERT_TRUE(wait_for([&] { return !launch.error_message().isEmpty(); }))
      << lines_.join("\n").toStdString();
  EXPECT_TRUE(launch.error_message().contains("The server took too long to answer."))
      << launch.error_message().toStdString();
  EXPECT_FALSE(fs::exists(instance_dir_ / ".install.lock"));
}

TEST_F(LaunchEndToEnd, CancelDuringTheDownloadStopsEverything) {
  // The library answers late, so the download is still running when Cancel comes.
  server_.service().inject("/maven/" + server_.library_path(),
                           {.delay = std::chrono::milliseconds(3000)});
  ASSERT_TRUE(ready_to_click("launchButton"));
  click("launchButton");
  ASSERT_TRUE(wait_for([&] { return said_counts("Downloading game files "); }))
      << lines_.join("\n").toStdString();
  const qsizetype shown = lines_.size();
  click("cancelLaunchButton");
  EXPECT_EQ(NavigationState::get().current_view(), "game");
  ASSERT_TRUE(wait_for([&] { return game_view_back(); }));
  EXPECT_EQ(refreshes_, 1);
  // Past the late answer: the stopped task showed nothing more and installed nothing.
  QTest::qWait(4000);
  EXPECT_EQ(lines_.size(), shown) << lines_.join("\n").toStdString();
  EXPECT_FALSE(fs::exists(instance_dir_ / ".install.lock"));
  EXPECT_EQ(refreshes_, 1);
}

}  // namespace
