// The setup wizard's controller on real files in a temporary home, the real
// task runtime, stand-ins for the folder chooser and the restart, and a fake
// vendor on loopback: choosing folders (a nested one refused with a notice),
// keeping and applying the locations (config.toml written once, with the
// edits pending in the settings view), a move that fails, and the first
// instances with their states.

#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>

#include <filesystem>

#include "choosers.hpp"
#include "context/settings_store.hpp"
#include "instance/instances.hpp"
#include "setup_fixture.hpp"
#include "storage/locations.hpp"
#include "testing/fake_service.hpp"
#include "testing/fixtures.hpp"
#include "testing/gate.hpp"
#include "testing/log_capture.hpp"
#include "ui/globals/settings_mirror.hpp"
#include "ui/globals/shared_state.hpp"
#include "ui/views/settings/controller.hpp"
#include "ui/views/settings/settings_bridge.hpp"
#include "ui/views/setup/controller.hpp"
#include "ui/views/setup/setup_bridge.hpp"
#include "version/manifest.hpp"
#include "widget_gallery.hpp"

namespace {

namespace fs = std::filesystem;
namespace setup = ui::views::setup;
using ui::globals::SettingsBridge;
using ui::globals::SetupWizardBridge;

class SetupController : public ::testing::Test {
 protected:
  void SetUp() override {
    widget_gallery::app();
    auto paths = storage::launcher::build_paths();
    ASSERT_TRUE(paths.has_value());
    paths_ = *paths;
    pelmo_testing::write_file(paths_.minecraft_dir / "versions" / "v" / "v.json", "{}");
    instance::InstanceConfig alpha{.name = "alpha"};
    alpha.runtime.minecraft = "1.21";
    ASSERT_TRUE(instance::create_instance(paths_.instances_dir, alpha, "alpha"));
    store_ = std::make_shared<context::SettingsStore>(paths_.config_file);
    ASSERT_TRUE(store_->load());
    auto& settings = SettingsBridge::get();
    ui::globals::mirror_settings(store_->get(), settings);
    settings.set_launcher_dir(QString::fromStdString(paths_.launcher_dir.string()));
    settings.set_minecraft_dir(QString::fromStdString(paths_.minecraft_dir.string()));
    settings.set_instances_dir(QString::fromStdString(paths_.instances_dir.string()));
    settings.set_storage_notice(QString());
    // The settings view's controller holds the edits not saved yet.
    ui::views::settings::Services settings_services = ui::views::settings::Services::defaults();
    settings_services.start_save_timer = [](int, std::function<void()>) {};
    settings_ = std::make_unique<ui::views::settings::SettingsController>(
        window_, ui::views::settings::Setup{store_, paths_, false}, settings_services);

    vendor_.serve_json("/mc/game/version_manifest_v2.json",
                       {{"latest", {{"release", "1.21.4"}, {"snapshot", "25w02a"}}},
                        {"versions", nlohmann::json::array()}});
    shared::Endpoints endpoints;
    endpoints.version_meta = vendor_.base_url();
    setup::Services services;
    services.pick_folder = [this](const fs::path& start) {
      starts_.push_back(start);
      return picked_;
    };
    services.restart = [this] { ++restarts_; };
    services.close = [this] { ++closes_; };
    services.adjust_move = [this](usecases::storage::MoveHooks& hooks) {
      if (hold_copy_) {
        hooks.same_file_system = [](const fs::path&, const fs::path&) { return false; };
        hooks.copy = [this, real = hooks.copy](const fs::path& a, const fs::path& b) {
          gate_.hold();
          return real(a, b);
        };
        return;
      }
      if (!fail_copy_) return;
      hooks.same_file_system = [](const fs::path&, const fs::path&) { return false; };
      hooks.copy = [](const fs::path&, const fs::path&) -> usecases::storage::Copied {
        return std::unexpected(std::string("a regular file is in the way"));
      };
    };
    // The instance list's new listings, counted.
    services.instances_changed = [this] { ++refreshes_; };
    services.save_settings = [this] { return settings_->save_now(); };
    services.locations = setup_fixture::locations_of(*settings_);
    setup_ = std::make_unique<setup::SetupController>(
        window_,
        setup::Setup{store_, paths_, endpoints, shared::make_http_client("0.0.0-test", false)},
        services);
  }
  void TearDown() override {
    auto& wizard = SetupWizardBridge::get();
    wizard.set_creating_release(false);
    wizard.set_release_failed(false);
    wizard.set_release_version(QString());
    wizard.set_release_created(false);
    wizard.set_applying(false);
    wizard.set_waiting_for_creation(false);
    wizard.set_finish_stopped(false);
    wizard.set_snapshot_failed(false);
    SettingsBridge::get().set_storage_notice(QString());
  }

  bool wait_applied() {
    return QTest::qWaitFor([] { return !SetupWizardBridge::get().applying(); }, 10000);
  }
  std::string config_text() { return pelmo_testing::read_file(paths_.config_file); }

  pelmo_testing::TempHome home_;
  version::FreshManifestCopy fresh_manifest_;  // the process keeps one copy
  QObject window_object_;
  QPointer<QObject> window_{&window_object_};
  storage::LauncherPaths paths_;
  std::shared_ptr<context::SettingsStore> store_;
  pelmo_testing::Gate manifest_;  // outlives the vendor's handlers
  pelmo_testing::FakeService vendor_;
  std::optional<std::string> picked_;
  std::vector<fs::path> starts_;
  int restarts_ = 0;
  int closes_ = 0;
  int refreshes_ = 0;
  bool fail_copy_ = false;
  bool hold_copy_ = false;
  pelmo_testing::Gate gate_;
  std::unique_ptr<ui::views::settings::SettingsController> settings_;
  std::unique_ptr<setup::SetupController> setup_;
};

TEST_F(SetupController, EveryCallbackHasAHandler) {
  EXPECT_TRUE(SetupWizardBridge::get().missing_handlers().isEmpty())
      << SetupWizardBridge::get().missing_handlers().join(' ').toStdString();
}

TEST_F(SetupController, AChosenFolderIsCheckedWhenChosen) {
  auto& settings = SettingsBridge::get();
  auto& wizard = SetupWizardBridge::get();
  picked_ = (paths_.minecraft_dir / "inner").string();
  wizard.browse_storage_location(QStringLiteral("minecraft"));
  ASSERT_TRUE(choosers::answered());
  EXPECT_EQ(starts_.back(), paths_.minecraft_dir);
  EXPECT_EQ(settings.minecraft_dir().toStdString(), paths_.minecraft_dir.string());
  EXPECT_TRUE(settings.storage_notice().startsWith("Minecraft install"))
      << settings.storage_notice().toStdString();

  settings.set_storage_notice(QString());
  picked_ = paths_.instances_dir.string();  // the other game root
  wizard.browse_storage_location(QStringLiteral("minecraft"));
  ASSERT_TRUE(choosers::answered());
  EXPECT_FALSE(settings.storage_notice().isEmpty());

  settings.set_storage_notice(QString());
  picked_ = (home_.root() / "games" / "mc").string();
  wizard.browse_storage_location(QStringLiteral("minecraft"));
  ASSERT_TRUE(choosers::answered());
  EXPECT_EQ(settings.minecraft_dir().toStdString(), *picked_);
  EXPECT_TRUE(settings.storage_notice().isEmpty());

  picked_.reset();  // cancelled
  wizard.browse_storage_location(QStringLiteral("instances"));
  ASSERT_TRUE(choosers::answered());
  wizard.browse_storage_location(QStringLiteral("elsewhere"));
  EXPECT_EQ(starts_.size(), 4u);
  EXPECT_EQ(settings.instances_dir().toStdString(), paths_.instances_dir.string());
  EXPECT_FALSE(fs::exists(home_.root() / "games"));  // nothing moved or written
}

TEST_F(SetupController, CloseWritesTheSettingsOnceWithTheSetupCompleted) {
  // An edit of the settings view waits for its timer.
  SettingsBridge::get().set_palette(QStringLiteral("Frappe"));
  SettingsBridge::get().settings_changed();
  ASSERT_EQ(config_text().find("Frappe"), std::string::npos);
  SetupWizardBridge::get().save_storage_locations();
  EXPECT_NE(config_text().find("palette = \"Frappe\""), std::string::npos) << config_text();
  EXPECT_NE(config_text().find("setup_completed = true"), std::string::npos);
  EXPECT_EQ(storage::locations::load(), (storage::Locations{true, {}, {}, {}}));
  // Nothing is left to write.
  const auto stamp = fs::last_write_time(paths_.config_file);
  EXPECT_TRUE(settings_->finish_writes());
  EXPECT_EQ(fs::last_write_time(paths_.config_file), stamp);
  EXPECT_EQ(restarts_, 0);
}

TEST_F(SetupController, FinishWithNothingChangedInitialisesTheLocationsOnly) {
  SetupWizardBridge::get().apply_storage_locations();
  ASSERT_TRUE(wait_applied());
  EXPECT_EQ(storage::locations::load(), (storage::Locations{true, {}, {}, {}}));
  EXPECT_NE(config_text().find("setup_completed = true"), std::string::npos);
  EXPECT_EQ(restarts_, 0);
  EXPECT_TRUE(SettingsBridge::get().storage_notice().isEmpty());
}

TEST_F(SetupController, FinishMovesAChangedRootThenRestarts) {
  const fs::path target = home_.root() / "games" / "packs";
  SettingsBridge::get().set_instances_dir(QString::fromStdString(target.string()));
  SetupWizardBridge::get().apply_storage_locations();
  EXPECT_TRUE(SetupWizardBridge::get().applying());
  ASSERT_TRUE(wait_applied());
  EXPECT_EQ(restarts_, 1);
  EXPECT_TRUE(fs::exists(target / "alpha" / "instance.toml"));
  EXPECT_FALSE(fs::exists(paths_.instances_dir / "alpha"));
  const auto locations = storage::locations::load();
  EXPECT_TRUE(locations.initialized);
  EXPECT_EQ(locations.instances, target);
  EXPECT_NE(config_text().find("setup_completed = true"), std::string::npos);
}

// The launcher's own folder moves with the settings in it: the moved copy
// is the one that says the setup is done.
TEST_F(SetupController, AMovedLauncherFolderTakesTheFinishedSetupAlong) {
  const fs::path target = home_.root() / "elsewhere" / "pelmo";
  SettingsBridge::get().set_launcher_dir(QString::fromStdString(target.string()));
  SetupWizardBridge::get().apply_storage_locations();
  ASSERT_TRUE(wait_applied());
  ASSERT_EQ(restarts_, 1) << SettingsBridge::get().storage_notice().toStdString();
  EXPECT_EQ(storage::locations::load().launcher, target);
  const fs::path moved = target / paths_.config_file.lexically_relative(paths_.launcher_dir);
  EXPECT_NE(pelmo_testing::read_file(moved).find("setup_completed = true"), std::string::npos);
}

TEST_F(SetupController, TheUiThreadRunsOnWhileTheDataMoves) {
  hold_copy_ = true;
  const fs::path target = home_.root() / "games" / "mc";
  SettingsBridge::get().set_minecraft_dir(QString::fromStdString(target.string()));
  SetupWizardBridge::get().apply_storage_locations();
  ASSERT_TRUE(gate_.wait_arrivals(1));
  // The copy waits on a worker; events and timers still run here.
  int ticks = 0;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
  timer.start(5);
  EXPECT_TRUE(QTest::qWaitFor([&] { return ticks > 3; }, 10000));
  EXPECT_TRUE(SetupWizardBridge::get().applying());
  SetupWizardBridge::get().apply_storage_locations();  // a second Finish is ignored
  gate_.release();
  ASSERT_TRUE(wait_applied());
  EXPECT_EQ(restarts_, 1);
  EXPECT_TRUE(fs::exists(target / "versions" / "v" / "v.json"));
}

// The window says that the data moves; closed meanwhile, it waits for the
// move and then ends the run instead of restarting.
TEST_F(SetupController, AWindowClosedWhileTheDataMovesWaitsForIt) {
  hold_copy_ = true;
  const fs::path target = home_.root() / "games" / "mc";
  SettingsBridge::get().set_minecraft_dir(QString::fromStdString(target.string()));
  SetupWizardBridge::get().apply_storage_locations();
  ASSERT_TRUE(gate_.wait_arrivals(1));
  EXPECT_TRUE(SettingsBridge::get().storage_busy());
  EXPECT_FALSE(ui::globals::DialogFlags::get().window_close_requested(false));
  gate_.release();
  ASSERT_TRUE(wait_applied());
  EXPECT_FALSE(SettingsBridge::get().storage_busy());
  EXPECT_EQ(closes_, 1);
  EXPECT_EQ(restarts_, 0);
  EXPECT_TRUE(fs::exists(target / "versions" / "v" / "v.json"));
  EXPECT_EQ(storage::locations::load().minecraft, target);
}

TEST_F(SetupController, AFailedMoveShowsANoticeLogsAndStaysPut) {
  pelmo_testing::LogCapture logs;
  fail_copy_ = true;
  const fs::path target = home_.root() / "games" / "mc";
  SettingsBridge::get().set_minecraft_dir(QString::fromStdString(target.string()));
  SetupWizardBridge::get().apply_storage_locations();
  ASSERT_TRUE(wait_applied());
  EXPECT_EQ(restarts_, 0);
  EXPECT_TRUE(fs::exists(paths_.minecraft_dir / "versions" / "v" / "v.json"));
  EXPECT_FALSE(fs::exists(storage::platform::locations_file().value()));
  const QString notice = SettingsBridge::get().storage_notice();
  EXPECT_TRUE(notice.contains("Minecraft install") && notice.contains("regular file"))
      << notice.toStdString();
  EXPECT_TRUE(logs.contains(setup::kTarget, "failed to move the Minecraft install: "));
  // The settings were written before anything moved, the setup not done:
  // the choice was not recorded, and the next run asks again.
  EXPECT_TRUE(fs::exists(paths_.config_file));
  EXPECT_EQ(config_text().find("setup_completed = true"), std::string::npos);
}

TEST_F(SetupController, CreatesTheLatestReleaseLabelledWithItsVersion) {
  auto& wizard = SetupWizardBridge::get();
  wizard.create_release_instance();
  EXPECT_TRUE(wizard.creating_release());
  wizard.create_release_instance();  // ignored while it runs
  ASSERT_TRUE(QTest::qWaitFor([&] { return !wizard.creating_release(); }, 10000));
  EXPECT_EQ(wizard.release_version(), "1.21.4");
  EXPECT_TRUE(wizard.release_created());
  EXPECT_FALSE(wizard.release_failed());
  EXPECT_EQ(refreshes_, 1);
  auto listed = instance::list_instances(paths_.instances_dir, instance::InstanceSort::Name);
  ASSERT_TRUE(listed.has_value());
  ASSERT_EQ(listed->size(), 2u);
  const auto& created = (*listed)[0].id == "alpha" ? (*listed)[1] : (*listed)[0];
  EXPECT_EQ(created.config.name, wizard.latest_release_label().toStdString());
  EXPECT_EQ(created.config.runtime.minecraft, "1.21.4");
}

TEST_F(SetupController, ASnapshotIsCreatedAlongsideTheRelease) {
  auto& wizard = SetupWizardBridge::get();
  wizard.create_release_instance();
  wizard.create_snapshot_instance();
  EXPECT_TRUE(wizard.creating_release() && wizard.creating_snapshot());
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return !wizard.creating_release() && !wizard.creating_snapshot(); }, 10000));
  EXPECT_EQ(wizard.release_version(), "1.21.4");
  EXPECT_EQ(wizard.snapshot_version(), "25w02a");
  EXPECT_EQ(refreshes_, 2);
  wizard.set_snapshot_version(QString());
  wizard.set_snapshot_created(false);
}

TEST_F(SetupController, AFailedCreationIsTriedAgainOnTheNextClick) {
  pelmo_testing::LogCapture logs;
  vendor_.serve_json("/mc/game/version_manifest_v2.json", {{"error", "down"}}, 500);
  auto& wizard = SetupWizardBridge::get();
  wizard.create_release_instance();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !wizard.creating_release(); }, 10000));
  EXPECT_TRUE(wizard.release_failed());
  EXPECT_TRUE(logs.contains(setup::kTarget, "failed to create the latest-release instance: "));
  vendor_.serve_json("/mc/game/version_manifest_v2.json",
                     {{"latest", {{"release", "1.21.4"}, {"snapshot", "25w02a"}}},
                      {"versions", nlohmann::json::array()}});
  wizard.create_release_instance();
  EXPECT_TRUE(wizard.creating_release());
  EXPECT_FALSE(wizard.release_failed());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !wizard.creating_release(); }, 10000));
  EXPECT_FALSE(wizard.release_failed());
  EXPECT_EQ(wizard.release_version(), "1.21.4");
}

// Finish while the first instance is still being written: the instances
// folder moves only once the creation has ended, and takes the new instance.
TEST_F(SetupController, FinishWaitsForACreationThenMovesItsInstance) {
  pelmo_testing::Fault held;
  held.hold = &manifest_;
  vendor_.inject("/mc/game/version_manifest_v2.json", held);
  auto& wizard = SetupWizardBridge::get();
  wizard.create_release_instance();
  ASSERT_TRUE(manifest_.wait_arrivals(1));
  const fs::path target = home_.root() / "games" / "packs";
  SettingsBridge::get().set_instances_dir(QString::fromStdString(target.string()));
  wizard.apply_storage_locations();
  EXPECT_TRUE(wizard.applying());
  // Nothing moves while the creation runs.
  QTest::qWait(0);
  EXPECT_TRUE(fs::exists(paths_.instances_dir / "alpha"));
  EXPECT_FALSE(fs::exists(target));
  manifest_.release();
  ASSERT_TRUE(wait_applied());
  EXPECT_FALSE(wizard.creating_release());
  EXPECT_EQ(restarts_, 1);
  auto listed = instance::list_instances(target, instance::InstanceSort::Name);
  ASSERT_TRUE(listed.has_value());
  EXPECT_EQ(listed->size(), 2u);
  EXPECT_TRUE(fs::is_empty(paths_.instances_dir) || !fs::exists(paths_.instances_dir));
}

// Finish while a creation waits on a server that accepts and never answers:
// the wizard says what it waits for and lets the player stop waiting; nothing
// is written meanwhile, so a window closed now loses no choice and the wizard
// comes back. The stalled request ends as the server's silence: Finish stops
// there with the reason, still writing nothing, and Try again goes on once it
// worked.
TEST_F(SetupController, FinishWaitingOnASilentServerWritesNothingAndCanBeCancelled) {
  shared::HttpClient::Options options{false, "PelmoApps/test"};
  options.idle_time = std::chrono::seconds(1);
  shared::Endpoints endpoints;
  endpoints.version_meta = vendor_.base_url();
  setup::Services services;
  services.restart = [this] { ++restarts_; };
  services.save_settings = [this] { return settings_->save_now(); };
  services.locations = setup_fixture::locations_of(*settings_);
  setup_.reset();
  setup_ = std::make_unique<setup::SetupController>(
      window_,
      setup::Setup{store_, paths_, endpoints, std::make_shared<shared::HttpClient>(options)},
      services);
  pelmo_testing::Fault silent;
  silent.hold = &manifest_;
  vendor_.inject("/mc/game/version_manifest_v2.json", silent);
  auto& wizard = SetupWizardBridge::get();
  const fs::path target = home_.root() / "games" / "packs";
  SettingsBridge::get().set_instances_dir(QString::fromStdString(target.string()));

  wizard.create_release_instance();
  ASSERT_TRUE(manifest_.wait_arrivals(1));
  wizard.apply_storage_locations();
  EXPECT_TRUE(wizard.applying());
  EXPECT_TRUE(wizard.waiting_for_creation());
  EXPECT_FALSE(fs::exists(paths_.config_file) &&
               config_text().find("setup_completed = true") != std::string::npos);
  EXPECT_FALSE(fs::exists(storage::platform::locations_file().value()));
  wizard.cancel_apply();
  EXPECT_FALSE(wizard.applying());
  EXPECT_FALSE(wizard.waiting_for_creation());

  // Finish again; the silent server's request ends, and Finish stops.
  wizard.apply_storage_locations();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !wizard.creating_release(); }, 60000));
  EXPECT_TRUE(wizard.release_failed());
  EXPECT_EQ(wizard.release_error(), QStringLiteral("The server stopped answering."));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !wizard.applying(); }, 60000));
  EXPECT_TRUE(wizard.finish_stopped());
  EXPECT_FALSE(wizard.waiting_for_creation());
  EXPECT_EQ(restarts_, 0);
  EXPECT_FALSE(fs::exists(storage::platform::locations_file().value()));
  EXPECT_FALSE(fs::exists(paths_.config_file) &&
               config_text().find("setup_completed = true") != std::string::npos);

  // Try again: the server answers now, and Finish goes on with the new instance.
  wizard.retry_finish();
  EXPECT_TRUE(wizard.creating_release());
  EXPECT_TRUE(wizard.waiting_for_creation());
  EXPECT_FALSE(wizard.finish_stopped());
  manifest_.release();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !wizard.applying(); }, 60000));
  EXPECT_EQ(wizard.release_version(), "1.21.4");
  EXPECT_FALSE(wizard.finish_stopped());
  EXPECT_EQ(restarts_, 1);
  EXPECT_EQ(storage::locations::load().instances, target);
  EXPECT_NE(config_text().find("setup_completed = true"), std::string::npos);
  auto listed = instance::list_instances(target, instance::InstanceSort::Name);
  ASSERT_TRUE(listed.has_value());
  EXPECT_EQ(listed->size(), 2u);
}

// A creation Finish waited for fails (the vendor answers 503): Finish stops
// with nothing written. Finish again (Skip) goes on without the instance.
TEST_F(SetupController, AFailedCreationStopsFinishUntilThePlayerSkipsIt) {
  pelmo_testing::Fault failing;
  failing.status = 503;
  failing.hold = &manifest_;
  vendor_.inject("/mc/game/version_manifest_v2.json", failing);
  auto& wizard = SetupWizardBridge::get();
  wizard.create_release_instance();
  ASSERT_TRUE(manifest_.wait_arrivals(1));
  wizard.apply_storage_locations();
  ASSERT_TRUE(wizard.waiting_for_creation());
  manifest_.release();
  ASSERT_TRUE(wait_applied());
  EXPECT_TRUE(wizard.release_failed());
  EXPECT_TRUE(wizard.finish_stopped());
  EXPECT_FALSE(wizard.release_error().isEmpty());
  EXPECT_FALSE(fs::exists(storage::platform::locations_file().value()));
  EXPECT_FALSE(fs::exists(paths_.config_file) &&
               config_text().find("setup_completed = true") != std::string::npos);

  wizard.apply_storage_locations();
  ASSERT_TRUE(wait_applied());
  EXPECT_FALSE(wizard.finish_stopped());
  EXPECT_TRUE(storage::locations::load().initialized);
  EXPECT_NE(config_text().find("setup_completed = true"), std::string::npos);
  EXPECT_EQ(instance::list_instances(paths_.instances_dir, instance::InstanceSort::Name)->size(),
            1u);
}

// A release that failed before Finish, while the snapshot is still being
// made: Finish waits for the snapshot, then stops for the release all the
// same. Skip goes on, and a later Finish in the same run does not stop for
// the failure the player skipped.
TEST_F(SetupController, AFailureBeforeFinishStopsItAfterTheCreationsItWaitsFor) {
  vendor_.serve_json("/mc/game/version_manifest_v2.json", {{"error", "down"}}, 500);
  auto& wizard = SetupWizardBridge::get();
  wizard.create_release_instance();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !wizard.creating_release(); }, 10000));
  ASSERT_TRUE(wizard.release_failed());
  vendor_.serve_json("/mc/game/version_manifest_v2.json",
                     {{"latest", {{"release", "1.21.4"}, {"snapshot", "25w02a"}}},
                      {"versions", nlohmann::json::array()}});
  pelmo_testing::Fault held;
  held.hold = &manifest_;
  vendor_.inject("/mc/game/version_manifest_v2.json", held);
  wizard.create_snapshot_instance();
  ASSERT_TRUE(manifest_.wait_arrivals(1));

  wizard.apply_storage_locations();
  EXPECT_TRUE(wizard.waiting_for_creation());
  manifest_.release();
  ASSERT_TRUE(wait_applied());
  EXPECT_TRUE(wizard.snapshot_created());
  EXPECT_TRUE(wizard.finish_stopped());
  EXPECT_FALSE(wizard.waiting_for_creation());
  EXPECT_FALSE(fs::exists(storage::platform::locations_file().value()));

  wizard.apply_storage_locations();  // Skip
  ASSERT_TRUE(wait_applied());
  EXPECT_FALSE(wizard.finish_stopped());
  EXPECT_NE(config_text().find("setup_completed = true"), std::string::npos);
  ASSERT_TRUE(fs::remove(storage::platform::locations_file().value()));
  wizard.apply_storage_locations();  // the wizard opened again later
  ASSERT_TRUE(wait_applied());
  EXPECT_FALSE(wizard.finish_stopped());
  EXPECT_TRUE(storage::locations::load().initialized);
  wizard.set_snapshot_created(false);
  wizard.set_snapshot_version(QString());
}

// The release made and the snapshot failed: Finish stops for the snapshot
// alone, the release stays made. The wizard closed and opened again (or opened
// again from the settings) starts without the failure: Finish goes on.
TEST_F(SetupController, AWizardOpenedAgainForgetsTheFailureAndKeepsWhatWasMade) {
  auto& wizard = SetupWizardBridge::get();
  auto& navigation = ui::globals::NavigationState::get();
  navigation.set_current_view(QStringLiteral("setup"));
  // The service names a release and no snapshot.
  vendor_.serve_json("/mc/game/version_manifest_v2.json",
                     {{"latest", {{"release", "1.21.4"}, {"snapshot", ""}}},
                      {"versions", nlohmann::json::array()}});
  wizard.create_release_instance();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !wizard.creating_release(); }, 10000));
  ASSERT_TRUE(wizard.release_created());
  wizard.create_snapshot_instance();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !wizard.creating_snapshot(); }, 10000));
  wizard.apply_storage_locations();
  EXPECT_TRUE(wizard.finish_stopped());
  EXPECT_TRUE(wizard.snapshot_failed());
  EXPECT_FALSE(wizard.release_failed());
  EXPECT_TRUE(wizard.release_error().isEmpty());
  EXPECT_FALSE(wizard.snapshot_error().isEmpty());

  navigation.set_current_view(QStringLiteral("game"));  // closed before Finish
  EXPECT_TRUE(wizard.snapshot_failed());                // nothing forgotten while away
  navigation.set_current_view(QStringLiteral("setup"));
  EXPECT_FALSE(wizard.finish_stopped());
  EXPECT_FALSE(wizard.snapshot_failed());
  EXPECT_TRUE(wizard.snapshot_error().isEmpty());
  EXPECT_TRUE(wizard.release_created());
  EXPECT_EQ(wizard.release_version(), "1.21.4");

  wizard.apply_storage_locations();
  ASSERT_TRUE(wait_applied());
  EXPECT_FALSE(wizard.finish_stopped());
  EXPECT_NE(config_text().find("setup_completed = true"), std::string::npos);
  EXPECT_EQ(instance::list_instances(paths_.instances_dir, instance::InstanceSort::Name)->size(),
            2u);
  navigation.set_current_view(QStringLiteral("game"));
}

// Close, or a failed Finish, shows the folders in use again: a folder the
// wizard left behind is neither shown nor moved by a later Finish.
TEST_F(SetupController, AnAbandonedFolderIsNotShownAfterCloseOrAFailedMove) {
  auto& settings = SettingsBridge::get();
  const QString in_use = QString::fromStdString(paths_.minecraft_dir.string());
  settings.set_minecraft_dir(QString::fromStdString((home_.root() / "elsewhere").string()));
  SetupWizardBridge::get().save_storage_locations();
  EXPECT_EQ(settings.minecraft_dir(), in_use);

  fail_copy_ = true;
  settings.set_minecraft_dir(QString::fromStdString((home_.root() / "games" / "mc").string()));
  SetupWizardBridge::get().apply_storage_locations();
  ASSERT_TRUE(wait_applied());
  EXPECT_EQ(restarts_, 0);
  EXPECT_EQ(settings.minecraft_dir(), in_use);
  // A later Finish has nothing to move.
  fail_copy_ = false;
  SetupWizardBridge::get().apply_storage_locations();
  ASSERT_TRUE(wait_applied());
  EXPECT_EQ(restarts_, 0);
  EXPECT_TRUE(fs::exists(paths_.minecraft_dir / "versions" / "v" / "v.json"));
}

}  // namespace
