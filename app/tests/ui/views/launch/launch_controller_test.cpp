// The launch view's stage line and its controller: events fed to the listener
// directly, and whole attempts over a scripted Play on a real runtime.

#include "ui/views/launch/controller.hpp"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QTest>

#include <fstream>
#include <sstream>

#include "context/settings_store.hpp"
#include "testing/fixtures.hpp"
#include "testing/gate.hpp"
#include "testing/log_capture.hpp"
#include "ui/globals/shared_state.hpp"
#include "ui/globals/ui_globals.hpp"
#include "ui/main_window.hpp"  // links the QML module's plugin
#include "ui/text/catalogue.hpp"
#include "ui/text/launch_stage.hpp"
#include "ui/views/launch/launch_bridge.hpp"

namespace launch_view = ui::views::launch;
using usecases::launch::LaunchEvent;
using Snapshot = download::ProgressSnapshot;

namespace {

TEST(LaunchStageSentence, NamesEachStage) {
  struct Case {
    ui::text::LaunchStageTexts texts;
    const char* sentence;
  };
  const Case cases[] = {
      {{"preparing"}, "Preparing"},
      {{""}, "Preparing"},
      {{"no-such-stage"}, "Preparing"},
      {{"prepare-download"}, "Preparing download"},
      {{"refresh-account"}, "Refreshing account"},
      {{"verify-files"}, "Verifying game files"},
      {{"download-files", "", "12", "340"}, "Downloading game files 12 / 340"},
      {{"check-java"}, "Checking Java runtime"},
      {{"download-java", "", "12", "340"}, "Downloading Java 12/340"},
      {{"install-mod-loader", "Forge"}, "Installing Forge"},
      {{"download-installer", "Forge", "1", "4"}, "Downloading Forge installer"},
      {{"download-installer-progress", "Forge", "1", "4"}, "Downloading Forge installer 1 / 4"},
      {{"download-deps", "Forge", "1", "4"}, "Downloading dependencies"},
      {{"download-deps-progress", "Forge", "1", "4"}, "Downloading dependencies 1 / 4"},
      {{"run-installer", "Forge", "", "", "Patching"}, "Running Forge installer: Patching"},
      {{"preparing-launch"}, "Preparing to launch"},
      {{"generate-script"}, "Generating launch script"},
      {{"wait-for-launch"}, "Waiting for game process to start"},
      {{"game-started"}, "Game started"},
      {{"error", "", "", "", "", "disk full"}, "Error: disk full"},
      {{"error"}, "Error: "},
      // Values are never read as placeholders themselves.
      {{"error", "", "", "", "", "%1 {}"}, "Error: %1 {}"},
      {{"run-installer", "%2", "", "", "%1"}, "Running %2 installer: %1"},
      {{"download-files", "", "%2", "%1"}, "Downloading game files %2 / %1"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ui::text::launch_stage_sentence(c.texts).toStdString(), c.sentence)
        << c.texts.stage.toStdString();
  }
  ASSERT_TRUE(ui::text::install_catalogue(nullptr, QStringLiteral("zh_CN")));
  EXPECT_EQ(ui::text::launch_stage_sentence({"error", "", "", "", "", "%1"}).toStdString(),
            "错误：%1");
  ASSERT_TRUE(ui::text::install_catalogue(nullptr, QString()));
}

class LaunchControllerTest : public ::testing::Test {
 protected:
  ui::globals::LaunchProgressBridge& bridge() { return globals_.launch_progress_bridge(); }
  ui::globals::DialogFlags& flags() { return globals_.dialog_flags(); }

  // Runs the posted jobs.
  void pump() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
  bool wait_for(const std::function<bool()>& done) {
    return QTest::qWaitFor([&] { return done(); }, 10000);
  }

  ui::globals::UiGlobals globals_{ui::globals::UiGlobals::Options{.watch_desktop = false}};
  QObject window_;
  // Keeps the failure a listener shows.
  std::shared_ptr<launch_view::LaunchController> view_ =
      std::make_shared<launch_view::LaunchController>();
};

LaunchEvent install(install::InstallStage stage) {
  return LaunchEvent{LaunchEvent::Install{std::move(stage)}};
}
LaunchEvent step(launch::LaunchStep s) {
  return LaunchEvent{LaunchEvent::Launch{std::move(s)}};
}

std::string stage_line(const ui::globals::LaunchProgressBridge& b) {
  std::ostringstream out;
  out << b.stage().toStdString() << "|" << b.stage_subject().toStdString() << "|"
      << b.done_text().toStdString() << "|" << b.total_text().toStdString() << "|"
      << b.detail_text().toStdString() << "|" << b.done() << "|" << b.total() << "|"
      << (b.indeterminate() ? "ind" : "det") << "|" << (b.game_launched() ? "launched" : "-");
  return out.str();
}

TEST_F(LaunchControllerTest, ListenerShowsEachEventAsItsStage) {
  support::ui::RequestGeneration attempts;
  auto listener = launch_view::make_listener(view_, QStringLiteral("Fabric"), &window_,
                                             attempts.bump(), nullptr);
  struct Case {
    LaunchEvent event;
    const char* shown;
  };
  const Case cases[] = {
      {install(install::InstallStage::install_mod_loader()),
       "install-mod-loader|Fabric||||0|0|ind|-"},
      {install(install::InstallStage::download_installer({512, 2048, true})),
       "download-installer-progress|Fabric|512 B|2.00 KB||512|2048|det|-"},
      {install(install::InstallStage::download_installer({512, 2048, false})),
       "download-installer|Fabric||||0|0|ind|-"},
      {install(install::InstallStage::download_deps({0, 0, true})),
       "download-deps|Fabric||||0|0|ind|-"},
      {install(install::InstallStage::download_deps({1, 4, true})),
       "download-deps-progress|Fabric|1 B|4 B||1|4|det|-"},
      {install(install::InstallStage::run_installer("Patching %1")),
       "run-installer|Fabric|||Patching %1|0|0|ind|-"},
      {install(install::InstallStage::preparing()), "prepare-download|||||0|0|ind|-"},
      {install(install::InstallStage::game_files({12, 340, true})),
       "download-files||12 B|340 B||12|340|det|-"},
      {install(install::InstallStage::game_files({12, 340, false})), "verify-files|||||0|0|ind|-"},
      {install(install::InstallStage::java_runtime({5, 0, true})), "check-java|||||0|0|ind|-"},
      {install(install::InstallStage::java_runtime({5, 10, true})),
       "download-java||5 B|10 B||5|10|det|-"},
      {step(launch::LaunchStep::preparing()), "preparing-launch|||||0|0|ind|-"},
      // The launch's file step counts bytes, like the install stages.
      {step(launch::LaunchStep::game_files({1536, 3072, true})),
       "download-files||1.50 KB|3.00 KB||1536|3072|det|-"},
      {step(launch::LaunchStep::game_files({1536, 3072, false})), "verify-files|||||0|0|ind|-"},
      {step(launch::LaunchStep::generating_script()), "generate-script|||||0|0|ind|-"},
      {step(launch::LaunchStep::spawned()), "wait-for-launch|||||0|0|ind|launched"},
      {step(launch::LaunchStep::open_al_ready()), "wait-for-launch|||||0|0|ind|launched"},
      {step(launch::LaunchStep::game_started()), "game-started|||||0|0|ind|launched"},
  };
  for (const Case& c : cases) {
    listener(c.event);
    pump();
    EXPECT_EQ(stage_line(bridge()), c.shown);
  }
  // The authentication library's download changes nothing on screen.
  listener(step(launch::LaunchStep::authlib_download({1, 2, true})));
  pump();
  EXPECT_EQ(stage_line(bridge()), "game-started|||||0|0|ind|launched");
}

TEST_F(LaunchControllerTest, QuitConfirmationClosesOnceWhenTheGameRuns) {
  support::ui::RequestGeneration attempts;
  auto listener = launch_view::make_listener(view_, {}, &window_, attempts.bump(), nullptr);
  int closed = 0;
  QObject listening;  // ends the connection with this case: the flags live on
  QObject::connect(&flags(), &ui::globals::DialogFlags::launch_quit_prompt_openChanged, &listening,
                   [&] {
                     if (!flags().launch_quit_prompt_open()) ++closed;
                   });
  for (auto s : {launch::LaunchStep::spawned(), launch::LaunchStep::user_set()}) {
    flags().set_launch_quit_prompt_open(true);
    listener(step(s));
    pump();
    EXPECT_TRUE(flags().launch_quit_prompt_open());  // steps 4 and 5 leave it open
  }
  listener(step(launch::LaunchStep::lwjgl_found()));
  pump();
  EXPECT_FALSE(flags().launch_quit_prompt_open());
  flags().set_launch_quit_prompt_open(true);
  listener(step(launch::LaunchStep::open_al_ready()));
  listener(step(launch::LaunchStep::game_started()));
  pump();
  EXPECT_TRUE(flags().launch_quit_prompt_open());  // only the first closes it
  EXPECT_EQ(closed, 1);
}

TEST_F(LaunchControllerTest, ListenerRaisesDialogsFailuresAndDropsStaleJobs) {
  support::ui::RequestGeneration attempts;
  auto listener = launch_view::make_listener(view_, {}, &window_, attempts.bump(), nullptr);
  listener(LaunchEvent{LaunchEvent::Prompt{launch::LaunchPrompt::NoAccount}});
  listener(LaunchEvent{LaunchEvent::Prompt{launch::LaunchPrompt::AccountRefreshFailed}});
  listener(LaunchEvent{LaunchEvent::Prompt{launch::LaunchPrompt::NoJavaRuntime}});
  listener(LaunchEvent{LaunchEvent::RefreshingAccount{}});
  pump();
  EXPECT_TRUE(flags().no_account_notice_open());
  EXPECT_TRUE(flags().account_refresh_notice_open());
  EXPECT_TRUE(flags().no_java_notice_open());
  EXPECT_EQ(bridge().stage(), "refresh-account");
  EXPECT_EQ(bridge().error_message(), QString());

  // A refresh that failed says why, in the table's words, for its notice.
  const shared::HttpError silent{shared::HttpError::Kind::NoAnswer, "Operation timed out", 0};
  listener(
      LaunchEvent{LaunchEvent::Prompt{launch::LaunchPrompt::AccountRefreshFailed,
                                      usecases::launch::PlayError{account::Error::http(silent)}}});
  pump();
  EXPECT_EQ(bridge().error_message(), "The server stopped answering.");
  EXPECT_FALSE(bridge().failed());

  bridge().set_game_launched(true);
  listener(LaunchEvent{LaunchEvent::Failed{{launch::Error::task_failed("boom")}}});
  pump();
  EXPECT_TRUE(bridge().failed());
  EXPECT_EQ(bridge().stage(), "error");
  EXPECT_FALSE(bridge().game_launched());
  EXPECT_TRUE(bridge().error_message().contains("boom"));

  // A retired attempt shows nothing more.
  listener(step(launch::LaunchStep::preparing()));
  attempts.retire();
  pump();
  EXPECT_EQ(bridge().stage(), "error");
}

// A failed launch reads as the error table says: the kind's sentence, then
// the library's detail in brackets.
TEST_F(LaunchControllerTest, AFailureShowsTheTablesSentenceWithItsDetail) {
  struct Case {
    launch::Error error;
    const char* shown;
  };
  const Case cases[] = {
      {launch::Error::io("Permission denied"),
       "A file could not be read or written. (Permission denied)"},
      {launch::Error::no_instance(), "The instance no longer exists. ("},
      {launch::Error::http("Connection failed"), "A download failed. (Connection failed"},
      {launch::Error::task_failed("boom"), "The launch stopped before it finished. (boom)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    support::ui::RequestGeneration attempts;
    auto listener = launch_view::make_listener(view_, {}, &window_, attempts.bump(), nullptr);
    listener(LaunchEvent{LaunchEvent::Failed{{c.error}}});
    pump();
    ASSERT_TRUE(bridge().failed());
    EXPECT_TRUE(bridge().error_message().startsWith(QString::fromUtf8(c.shown)))
        << bridge().error_message().toStdString();
  }
}

TEST_F(LaunchControllerTest, RefreshedAccountIsSavedAndShown) {
  pelmo_testing::TempHome home;
  auto file = home.root() / "config.toml";
  auto store = std::make_shared<context::SettingsStore>(file);
  support::ui::RequestGeneration attempts;
  auto listener = launch_view::make_listener(view_, {}, &window_, attempts.bump(), store);
  account::Account refreshed = account::OfflineAccount{"Alex", {}, std::nullopt};
  listener(LaunchEvent{LaunchEvent::AccountRefreshed{refreshed}});
  pump();
  EXPECT_EQ(store->get().current_account, refreshed);
  std::ifstream in(file);
  std::string saved((std::istreambuf_iterator<char>(in)), {});
  EXPECT_NE(saved.find("Alex"), std::string::npos) << saved;
  EXPECT_TRUE(bridge().has_account());
  EXPECT_EQ(bridge().account_kind(), "Offline");
  EXPECT_EQ(bridge().player_name(), "Alex");
  EXPECT_FALSE(bridge().account_avatar().isNull());

  // A save that fails keeps the account in memory and only warns.
  pelmo_testing::LogCapture log;
  auto blocked = std::make_shared<context::SettingsStore>(home.root() / "config.toml" / "x");
  auto second = launch_view::make_listener(view_, {}, &window_, attempts.bump(), blocked);
  second(LaunchEvent{LaunchEvent::AccountRefreshed{refreshed}});
  pump();
  EXPECT_EQ(blocked->get().current_account, refreshed);
  EXPECT_TRUE(log.contains("pelmo_launcher::ui::views::launch::ports",
                           "failed to save the refreshed account: "));

  // An attempt that was left still saves its renewed account, and shows nothing.
  auto left = launch_view::make_listener(view_, {}, &window_, attempts.bump(), store);
  attempts.retire();
  account::Account renewed = account::OfflineAccount{"Renewed", {}, std::nullopt};
  left(LaunchEvent{LaunchEvent::AccountRefreshed{renewed}});
  pump();
  EXPECT_EQ(store->get().current_account, renewed);
  EXPECT_EQ(bridge().player_name(), "Alex");
}

// A Play whose events the test sends, on the real runtime.
struct ScriptedPlay {
  support::runtime::Runtime runtime{2};
  std::mutex mutex;
  std::vector<usecases::launch::LaunchEventListener> listeners;
  std::vector<std::optional<instance::Instance>> loaded;
  std::vector<support::runtime::TaskHandle> tasks;
  pelmo_testing::Gate loading;
  bool hold_loading = false;
  std::optional<instance::Instance> instance;

  ~ScriptedPlay() {
    std::lock_guard lock(mutex);
    for (auto& task : tasks) task.stop();  // the runtime waits for its tasks
  }

  launch_view::LaunchServices services() {
    launch_view::LaunchServices s;
    s.runtime = &runtime;
    s.load_instance = [this](const std::string&) {
      if (hold_loading) loading.hold();
      return instance;
    };
    s.start_play = [this](std::optional<instance::Instance> inst, config::Config,
                          usecases::launch::LaunchEventListener listener) {
      // Runs until stopped, as an installation would.
      auto task = runtime.spawn_blocking_task([](std::stop_token stop) {
        while (!stop.stop_requested()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
      });
      std::lock_guard lock(mutex);
      listeners.push_back(std::move(listener));
      loaded.push_back(std::move(inst));
      tasks.push_back(task);
      return task;
    };
    return s;
  }
  std::size_t started() {
    std::lock_guard lock(mutex);
    return listeners.size();
  }
};

class LaunchAttempts : public LaunchControllerTest {
 protected:
  void SetUp() override {
    instance::Instance inst;
    inst.id = "pack";
    inst.config.name = "My Pack";
    inst.config.runtime = {"1.20.1", instance::ModLoaderType::Fabric, "0.15.11"};
    play_.instance = inst;
    config::Config settings;
    settings.current_account = account::OfflineAccount{"Steve", {}, std::nullopt};
    store_ = std::make_shared<context::SettingsStore>(home_.root() / "config.toml", settings);
    selection_.set_current_instance("pack");
    // The game view's new listing, counted in its place.
    refreshed_ = selection_.on_instances_changed([this](const auto&) { ++refreshes_; });
    auto services = play_.services();
    services.selection = &selection_;
    wired_ = launch_view::wire_launch(&window_, store_, std::move(services));
    // The window's navigation tells the launch view when it is left.
    globals_.navigation_state().on_view_changed(wired_.view_changed);
    globals_.navigation_state().navigate(QStringLiteral("launch"));
  }

  pelmo_testing::TempHome home_;
  ScriptedPlay play_;
  std::shared_ptr<context::SettingsStore> store_;
  ui::services::Selection selection_;
  ui::services::Subscription refreshed_;
  launch_view::LaunchWiring wired_;
  int refreshes_ = 0;
};

TEST_F(LaunchAttempts, StartShowsTheInstanceAndAccountThenTheFlowsStages) {
  bridge().set_failed(true);  // the end of an earlier attempt
  bridge().set_stage(QStringLiteral("error"));
  bridge().start_launch();
  ASSERT_TRUE(wait_for([&] { return play_.started() == 1; }));
  EXPECT_FALSE(bridge().failed());
  EXPECT_EQ(bridge().stage(), "preparing");
  EXPECT_TRUE(bridge().has_instance());
  EXPECT_EQ(bridge().instance_name(), "My Pack");
  EXPECT_EQ(bridge().minecraft_version(), "1.20.1");
  EXPECT_TRUE(bridge().has_mod_loader());
  EXPECT_EQ(bridge().loader_name(), "Fabric");
  EXPECT_EQ(bridge().loader_version(), "0.15.11");
  EXPECT_EQ(bridge().account_kind(), "Offline");
  EXPECT_EQ(bridge().player_name(), "Steve");
  EXPECT_EQ(bridge().account_avatar().width(), 48);

  play_.listeners[0](install(install::InstallStage::install_mod_loader()));
  pump();
  EXPECT_EQ(bridge().stage_subject(), "Fabric");  // the loader's name from the loading task

  // The game started: back to where the launch came from.
  play_.listeners[0](LaunchEvent{LaunchEvent::Finished{false, true}});
  pump();
  EXPECT_EQ(globals_.navigation_state().current_view(), "game");
  EXPECT_EQ(refreshes_, 1);  // leaving after the attempt refreshes the game view once
}

TEST_F(LaunchAttempts, WithoutAnInstanceTheSnapshotIsEmpty) {
  play_.instance.reset();
  bridge().start_launch();
  ASSERT_TRUE(wait_for([&] { return play_.started() == 1; }));
  EXPECT_FALSE(bridge().has_instance());
  EXPECT_EQ(bridge().instance_name(), "");
  EXPECT_FALSE(bridge().has_mod_loader());
  EXPECT_FALSE(play_.loaded[0].has_value());  // the flow itself reports the failure
}

TEST_F(LaunchAttempts, AHandedOverInstanceOfTheCurrentIdIsLaunchedWithoutReadingIt) {
  instance::Instance handed = *play_.instance;
  handed.config.name = "As Listed";
  wired_.hand_over(handed);
  play_.hold_loading = true;  // a read would hold the start
  bridge().start_launch();
  ASSERT_TRUE(wait_for([&] { return play_.started() == 1; }));
  EXPECT_EQ(bridge().instance_name(), "As Listed");
  ASSERT_TRUE(play_.loaded[0].has_value());
  EXPECT_EQ(play_.loaded[0]->config.name, "As Listed");

  // A hand-over is taken once, and only for the instance still chosen.
  play_.hold_loading = false;
  handed.id = "other";
  wired_.hand_over(handed);
  bridge().start_launch();
  ASSERT_TRUE(wait_for([&] { return play_.started() == 2; }));
  EXPECT_EQ(bridge().instance_name(), "My Pack");
  bridge().start_launch();
  ASSERT_TRUE(wait_for([&] { return play_.started() == 3; }));
  EXPECT_EQ(bridge().instance_name(), "My Pack");
}

TEST_F(LaunchAttempts, CancelGoesBackStopsTheTaskAndRefreshesOnce) {
  bridge().start_launch();
  ASSERT_TRUE(wait_for([&] { return play_.started() == 1; }));
  bridge().cancel_launch();
  EXPECT_EQ(globals_.navigation_state().current_view(), "game");
  EXPECT_TRUE(play_.tasks[0].stop_requested());
  EXPECT_EQ(refreshes_, 1);
  play_.listeners[0](install(install::InstallStage::game_files({1, 2, true})));
  pump();
  EXPECT_EQ(bridge().stage(), "preparing");  // nothing after the cancel arrives
}

TEST_F(LaunchAttempts, CancelWhileLoadingStartsNothing) {
  play_.hold_loading = true;
  bridge().start_launch();
  ASSERT_TRUE(play_.loading.wait_arrivals(1));
  bridge().cancel_launch();
  EXPECT_EQ(globals_.navigation_state().current_view(), "game");
  play_.loading.release();
  play_.runtime.spawn_blocking([] {}).wait();
  QTest::qWait(50);
  pump();
  EXPECT_EQ(play_.started(), 0u);
  EXPECT_EQ(refreshes_, 0);
}

TEST_F(LaunchAttempts, ASecondAttemptRetiresTheFirst) {
  bridge().start_launch();
  ASSERT_TRUE(wait_for([&] { return play_.started() == 1; }));
  bridge().start_launch();
  ASSERT_TRUE(wait_for([&] { return play_.started() == 2; }));
  EXPECT_TRUE(play_.tasks[0].stop_requested());
  EXPECT_FALSE(play_.tasks[1].stop_requested());
  play_.listeners[0](install(install::InstallStage::game_files({1, 2, true})));
  play_.listeners[1](install(install::InstallStage::preparing()));
  play_.listeners[0](install(install::InstallStage::java_runtime({1, 2, true})));
  pump();
  EXPECT_EQ(bridge().stage(), "prepare-download");
  bridge().cancel_launch();
}

}  // namespace
