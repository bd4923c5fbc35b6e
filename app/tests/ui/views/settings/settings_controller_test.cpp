// The settings view's controller on real files in a temporary home, the real
// task runtime, a save timer the test fires by hand and stand-ins for the
// desktop (folder and image choosers, the opener, the restart).

#include <sys/stat.h>

#include <gtest/gtest.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstring>

#include <QImage>
#include <QTest>

#include <atomic>
#include <filesystem>
#include <future>

#include "choosers.hpp"
#include "config/file.hpp"
#include "context/settings_store.hpp"
#include "storage/locations.hpp"
#include "storage/paths.hpp"
#include "support/runtime/runtime.hpp"
#include "testing/fixtures.hpp"
#include "testing/log_capture.hpp"
#include "testing/mount_namespace.hpp"
#include "ui/globals/settings_mirror.hpp"
#include "ui/globals/shared_state.hpp"
#include "ui/services/app_config/desktop.hpp"
#include "ui/views/settings/controller.hpp"
#include "ui/views/settings/settings_bridge.hpp"
#include "usecases/storage/activity.hpp"
#include "usecases/storage/move_journal.hpp"
#include "usecases/storage/pending_move.hpp"
#include "widget_gallery.hpp"

namespace {

namespace fs = std::filesystem;
namespace sv = ui::views::settings;
using ui::globals::DataNotices;
using ui::globals::DialogFlags;
using ui::globals::SettingsBridge;

// The controller runs here against a real config file, store and task runtime, while Services
// replaces the desktop around it. A test edits the bridge, raises its callback and checks the
// bridge, the store or the file on disk. Scans and moves run on other threads and answer through
// the event loop, hence the atomic counters, the promises that hold them back and the qWaitFor
// calls.
class SettingsController : public ::testing::Test {
 protected:
  void SetUp() override {
    widget_gallery::app();
    const fs::path root = home_.data_home() / "pelmo";
    paths_.launcher_dir = root;
    paths_.music_dir = root / "music";
    paths_.logs_dir = root / "logs";
    paths_.minecraft_dir = root / "minecraft";
    paths_.instances_dir = root / "instances";
    fs::create_directories(paths_.instances_dir / "alpha");
    pelmo_testing::write_file(paths_.instances_dir / "alpha" / "instance.toml", "name = \"a\"\n");
    config_file_ = root / "config.toml";
    store_ = std::make_shared<context::SettingsStore>(config_file_);
    ASSERT_TRUE(store_->load());
    // The bridge is shared by the whole process and may hold the last test's edits. It is filled
    // from the fresh store first, so that settings_changed() sees only what the test itself
    // alters.
    ui::globals::mirror_settings(store_->get(), bridge());
    bridge().java_runtimes().set_rows({});
    install(false);
  }
  void TearDown() override {
    DialogFlags::get().set_restart_required(false);
    bridge().set_storage_notice(QString());
  }

  // Doubles as a restart: the controller is replaced, while the files, store, bridge and counters
  // stay, so a test can see what the next start picks up from them. scans_started_ goes on
  // counting too, so a scan after a restart is not number 0 if one ran before.
  void install(bool locale_from_environment) {
    // Without this, the assignment at the end would construct the new controller before destroying
    // the old one, and the two would overlap on the shared bridge.
    controller_.reset();  // as the program ends before it starts again
    sv::Services services;
    services.pick_folder = [this](const fs::path&) { return picked_folder_; };
    services.pick_image = [this](std::string_view title) {
      return real_chooser_ ? ui::services::app_config::pick_image_file(title) : picked_image_;
    };
    services.open = [this](std::string_view target) -> std::expected<void, std::string> {
      opened_.emplace_back(target);
      return {};
    };
    services.scan_java = [this] {
      // The first scan waits for the test; every later one answers at once.
      const int call = scans_started_++;
      // A script also takes over the count of finished scans: this return skips the increment
      // below, so a test that waits on scans_finished_ increments it in its script.
      if (script_) return script_(call);
      // get_future() may be called only once on a promise, which holds because only call 0 gets
      // here.
      if (call == 0) slow_scan_.get_future().wait();
      auto found = call == 0 ? old_runtimes_ : new_runtimes_;
      // Counted before the result is returned, so a full count does not yet mean that the result
      // has been posted; tests wait a little longer after it.
      ++scans_finished_;
      return found;
    };
    services.apply_background = [this] { ++background_; };
    services.apply_music = [this] { ++music_; };
    services.apply_language = [this](const std::string& locale) { languages_.push_back(locale); };
    services.restart = [this] { ++restarts_; };
    services.close = [this] { ++closes_; };
    services.busy = [this] { return busy_; };
    // No time passes by itself: the delay is noted and the callback kept until fire(). A newer
    // callback replaces the waiting one, as restarting a single-shot timer would.
    services.start_save_timer = [this](int delay, std::function<void()> fire) {
      timer_delays_.push_back(delay);
      fire_ = std::move(fire);
    };
    services.adjust_move = [this](usecases::storage::MoveHooks& hooks) {
      if (hold_move_) {
        // Written down, nothing moved yet: the move waits for the test.
        hooks.step = [this](usecases::storage::MoveStep step, const fs::path&) {
          // This blocks the thread the move runs on, so the move must not run on the test's
          // thread, which has to go on to set the promise.
          if (step == usecases::storage::MoveStep::Journal) release_move_.get_future().wait();
        };
      }
      // Source and target share one temporary home, so the check is made to say no; the move then
      // has to treat them as two disks and copy.
      if (copy_move_)
        hooks.same_file_system = [](const fs::path&, const fs::path&) { return false; };
      if (!fail_copy_) return;
      hooks.same_file_system = [](const fs::path&, const fs::path&) { return false; };
      hooks.copy = [](const fs::path&, const fs::path&) -> usecases::storage::Copied {
        return std::unexpected(std::string("disk full"));
      };
    };
    controller_ = std::make_unique<sv::SettingsController>(
        &window_, sv::Setup{store_, paths_, locale_from_environment}, std::move(services));
  }

  SettingsBridge& bridge() { return SettingsBridge::get(); }
  void fire() {
    ASSERT_TRUE(fire_);
    // The callback is taken out before it runs, so a timer it starts is kept, and a second fire()
    // without a new timer fails the assertion.
    auto f = std::exchange(fire_, nullptr);
    f();
  }
  // Reads the file, not the store, to tell saved from merely changed. A missing or unreadable file
  // gives the defaults, so a default seen here does not prove that a file exists.
  config::Config on_disk() { return config::load_from(config_file_).value_or(config::Config{}); }

  pelmo_testing::TempHome home_;
  storage::LauncherPaths paths_;
  fs::path config_file_;
  std::shared_ptr<context::SettingsStore> store_;
  QObject window_;
  std::optional<std::string> picked_folder_;
  std::optional<std::string> picked_image_;
  bool real_chooser_ = false;  // the image chooser is `zenity` on PATH
  std::vector<std::string> opened_;
  std::promise<void> slow_scan_;
  std::atomic<int> scans_started_ = 0;
  std::atomic<int> scans_finished_ = 0;
  std::vector<java_discovery::JavaInstallation> old_runtimes_, new_runtimes_;
  // Answers scan number `call` in place of the above when set.
  std::function<std::vector<java_discovery::JavaInstallation>(int call)> script_;
  int background_ = 0, music_ = 0, restarts_ = 0, closes_ = 0;
  std::vector<std::string> languages_;
  bool busy_ = false, fail_copy_ = false, hold_move_ = false, copy_move_ = false;
  std::promise<void> release_move_;
  std::vector<int> timer_delays_;
  std::function<void()> fire_;
  // Declared last, so it is destroyed first, while the window and the members its services refer
  // to still exist.
  std::unique_ptr<sv::SettingsController> controller_;
};

TEST_F(SettingsController, EveryCallbackHasAHandler) {
  EXPECT_EQ(bridge().missing_handlers(), QStringList());
}

TEST_F(SettingsController, KeystrokesSaveOnceAfterTheLastAndOnlyWhenChanged) {
  for (const char* text : {"4", "40", "409", "4096"}) {
    bridge().set_max_memory(QString::fromLatin1(text));
    bridge().settings_changed();
  }
  // Each keystroke starts the 400 ms wait afresh. One firing then follows, and the file gets the
  // last text, 4096.
  EXPECT_EQ(timer_delays_, (std::vector<int>{400, 400, 400, 400}));
  EXPECT_EQ(on_disk().launch.max_memory, 2048u);  // nothing written yet
  EXPECT_EQ(background_ + music_, 0);             // a keystroke reloads nothing
  fire();
  EXPECT_NE(pelmo_testing::read_file(config_file_).find("max_memory = 4096"), std::string::npos);

  // The same record again: no timer, no write.
  fs::remove(config_file_);
  bridge().settings_changed();
  EXPECT_EQ(timer_delays_.size(), 4u);
  EXPECT_TRUE(controller_->finish_writes());
  // The file was deleted on purpose: had finish_writes() found anything to save, it would be back.
  EXPECT_FALSE(fs::exists(config_file_));
}

TEST_F(SettingsController, TextsBecomeSettingsOrKeepTheStoredValue) {
  // Spaces round a number are dropped, giving 1280. A height of 0 is refused and keeps 480, and a
  // darkness of 300 is out of range and keeps its default, while 0 connections ends up as 0. An
  // unusable text does not stop the other fields from being saved.
  bridge().set_width(QStringLiteral(" 1280 "));
  bridge().set_height(QStringLiteral("0"));
  bridge().set_update_channel(QStringLiteral("Beta"));
  bridge().set_background_darkness(300);
  bridge().set_max_connections(QStringLiteral("0"));
  bridge().set_max_download_speed(QStringLiteral("fast"));
  bridge().settings_changed();
  // Quitting before the timer fires still writes the edit.
  EXPECT_TRUE(controller_->finish_writes());
  const config::Config saved = on_disk();
  EXPECT_EQ(saved.launch.width, 1280u);
  EXPECT_EQ(saved.launch.height, 480u);
  EXPECT_EQ(saved.update_channel, config::UpdateChannel::Stable);
  EXPECT_EQ(saved.appearance.background_darkness, config::Config{}.appearance.background_darkness);
  EXPECT_EQ(saved.download.max_connections, 0u);
  EXPECT_EQ(saved.download.max_download_speed, 0u);

  // A fresh bridge filled from the file shows the edits.
  ui::globals::mirror_settings(saved, bridge());
  // The bridge held “ 1280 ” and “0” until it was filled again from the file; now it shows the
  // trimmed number and the kept height.
  EXPECT_EQ(bridge().width(), "1280");
  EXPECT_EQ(bridge().height(), "480");
}

TEST_F(SettingsController, ReappliesOnlyWhatChanged) {
  bridge().set_background_darkness(80);
  bridge().settings_changed();
  EXPECT_EQ(background_, 1);
  EXPECT_EQ(music_, 0);
  // This edit differs from the one before only in the volume, so the picture is not applied again:
  // a change is compared with the last record, not with the settings at the start.
  bridge().set_main_volumn(40);
  bridge().settings_changed();
  EXPECT_EQ(background_, 1);
  EXPECT_EQ(music_, 1);
  bridge().set_language(QStringLiteral("de_de"));
  bridge().settings_changed();
  ASSERT_EQ(languages_.size(), 1u);

  // With the language fixed by the environment a new choice is saved but not applied, so
  // languages_ stays at one entry while the file says fr_fr.
  install(true);  // PELMO_LOCALE holds the UI's language
  bridge().set_language(QStringLiteral("fr_fr"));
  bridge().settings_changed();
  EXPECT_EQ(languages_.size(), 1u);
  EXPECT_TRUE(controller_->finish_writes());
  EXPECT_EQ(on_disk().language.value_or(""), "fr_fr");
}

// Web addresses pass unchanged, the space included, and folders go by a known name that the
// controller turns into a path. Comparing the whole list proves that the three refused requests
// left no entry: a file address, a text starting with a dash and a folder given as a path.
TEST_F(SettingsController, OpensOnlyWebLinksAndOurFolders) {
  bridge().open_url(QStringLiteral("https://example.org/a b"));
  bridge().open_url(QStringLiteral("file:///etc/passwd"));
  bridge().open_url(QStringLiteral("-x"));
  bridge().open_folder(QStringLiteral("/etc"));
  bridge().open_folder(QStringLiteral("music"));
  bridge().open_folder(QStringLiteral("logs"));
  EXPECT_EQ(opened_, (std::vector<std::string>{"https://example.org/a b", paths_.music_dir.string(),
                                               paths_.logs_dir.string()}));
}

// A small real picture, as PNG bytes in a file.
std::string write_picture(const fs::path& file, QColor colour = Qt::darkCyan) {
  QImage image(8, 6, QImage::Format_RGB32);
  image.fill(colour);
  EXPECT_TRUE(image.save(QString::fromStdString(file.string()), "PNG"));
  return pelmo_testing::read_file(file);
}

TEST_F(SettingsController, BackgroundImageIsReplacedWholeOrKept) {
  auto& notices = DataNotices::get();
  while (notices.count() > 0) notices.dismiss();
  const fs::path target = paths_.launcher_dir / "background_image";
  const std::string sky = write_picture(home_.root() / "sky.png");
  picked_image_ = (home_.root() / "sky.png").string();
  bridge().pick_background_image();
  ASSERT_TRUE(choosers::answered());
  EXPECT_EQ(pelmo_testing::read_file(target), sky);
  EXPECT_EQ(bridge().background_image(), "background_image");
  EXPECT_EQ(notices.count(), 0) << notices.text().toStdString();
  EXPECT_EQ(timer_delays_.back(), 50);
  fire();
  EXPECT_EQ(on_disk().appearance.background_image.value_or(""), "background_image");
  EXPECT_EQ(background_, 1);

  // Picking the very file shown, or one that is no picture, keeps the picture
  // (file and setting) and says why in the window.
  const auto stamp = fs::last_write_time(target);
  // The time stamp catches a rewrite with equal bytes. Choosing the file already shown must not
  // copy it onto itself, and it counts as no error, so no notice appears.
  picked_image_ = target.string();
  bridge().pick_background_image();
  ASSERT_TRUE(choosers::answered());
  EXPECT_EQ(notices.count(), 0);
  const std::string sea = write_picture(home_.root() / "sea.png", Qt::darkBlue);
  // Half of a real PNG still begins like a picture, so it has to be told apart from plain text and
  // gets the “damaged” message rather than “not a picture”.
  pelmo_testing::write_file(home_.root() / "cut.png", sea.substr(0, sea.size() / 2));
  pelmo_testing::write_file(home_.root() / "notes.txt", "not a picture at all\n");
  struct Refused {
    const char* file;
    const char* says;
  };
  const Refused refused[] = {
      {"notes.txt",
       "“notes.txt” is not a picture the launcher can read, so the background image was not "
       "changed."},
      {"cut.png",
       "“cut.png” is damaged, incomplete or too large to show, so the background image was not "
       "changed."},
      {"missing.png", "“missing.png” could not be copied (No such file or directory"},
  };
  for (const auto& r : refused) {
    SCOPED_TRACE(r.file);
    picked_image_ = (home_.root() / r.file).string();
    bridge().pick_background_image();
    ASSERT_TRUE(choosers::answered());
    // Only the start is compared, because the message for the missing file goes on after the
    // system's error text.
    EXPECT_TRUE(notices.text().startsWith(QString::fromUtf8(r.says)))
        << notices.text().toStdString();
    EXPECT_EQ(pelmo_testing::read_file(target), sky);
    EXPECT_EQ(fs::last_write_time(target), stamp);
    EXPECT_FALSE(fs::exists(paths_.launcher_dir / ".background_image.partial"));
    EXPECT_EQ(bridge().background_image(), "background_image");
    EXPECT_EQ(store_->get().appearance.background_image.value_or(""), "background_image");
    EXPECT_EQ(background_, 1);
    notices.dismiss();
  }
  EXPECT_EQ(timer_delays_.size(), 1u);  // nothing new to save

  bridge().remove_background_image();
  EXPECT_FALSE(fs::exists(target));
  // No fire() comes before this: removing writes the setting at once, unlike picking, which waits
  // for its timer.
  EXPECT_FALSE(on_disk().appearance.background_image.has_value());

  // Without a picture before, a refused one leaves none.
  picked_image_ = (home_.root() / "notes.txt").string();
  bridge().pick_background_image();
  ASSERT_TRUE(choosers::answered());
  EXPECT_FALSE(fs::exists(target));
  EXPECT_EQ(bridge().background_image(), QString());
  EXPECT_FALSE(store_->get().appearance.background_image.has_value());
  EXPECT_EQ(notices.count(), 1);
  notices.dismiss();

  // The next good picture is taken.
  picked_image_ = (home_.root() / "sea.png").string();
  bridge().pick_background_image();
  ASSERT_TRUE(choosers::answered());
  EXPECT_EQ(pelmo_testing::read_file(target), sea);
  EXPECT_EQ(bridge().background_image(), "background_image");
}

// The chooser stays open while the window goes on; a picture chosen after
// the view was left is not set.
TEST_F(SettingsController, APictureChosenAfterTheViewWasLeftIsNotSet) {
  auto& navigation = ui::globals::NavigationState::get();
  const fs::path target = paths_.launcher_dir / "background_image";
  const std::string sky = write_picture(home_.root() / "sky.png");
  choosers::Gated zenity(home_.root() / "gated");
  real_chooser_ = true;
  navigation.set_current_view(QStringLiteral("settings"));
  bridge().pick_background_image();
  // The chooser must be running before the view changes, or the test would not cover an answer
  // that comes late.
  ASSERT_TRUE(zenity.wait_runs(1));
  bridge().open_url(QStringLiteral("https://example.org/"));  // the view answers meanwhile
  EXPECT_EQ(opened_.size(), 1u);
  bridge().change_storage_location(QStringLiteral("instances"));  // one chooser at a time
  navigation.set_current_view(QStringLiteral("game"));
  zenity.answer((home_.root() / "sky.png").string());
  ASSERT_TRUE(choosers::answered());
  EXPECT_EQ(zenity.runs(), 1);
  EXPECT_FALSE(fs::exists(target));
  EXPECT_EQ(background_, 0);

  // The dropped answer must not leave the chooser counted as open, so a second pick has to start a
  // second run and take effect.
  navigation.set_current_view(QStringLiteral("settings"));
  bridge().pick_background_image();
  ASSERT_TRUE(zenity.wait_runs(2));
  zenity.answer((home_.root() / "sky.png").string());
  ASSERT_TRUE(choosers::answered());
  EXPECT_EQ(pelmo_testing::read_file(target), sky);
  EXPECT_EQ(background_, 1);
  navigation.set_current_view(QStringLiteral("game"));
}

TEST_F(SettingsController, OnlyTheNewestJavaScanLands) {
  old_runtimes_.resize(1);
  old_runtimes_[0].path = "/old/java";
  new_runtimes_.resize(1);
  new_runtimes_[0].path = "/new/java";
  new_runtimes_[0].version = "21.0.2";
  new_runtimes_[0].major_version = 21;
  new_runtimes_[0].arch = java_discovery::JavaArch::X64;
  // Disabling the same path twice leaves one entry, and the list reaches the file without the
  // timer.
  bridge().set_java_runtime_enabled(QStringLiteral("/new/java"), false);
  bridge().set_java_runtime_enabled(QStringLiteral("/new/java"), false);
  EXPECT_EQ(on_disk().disabled_java_runtime, (std::vector<std::string>{"/new/java"}));

  bridge().probe_java();
  // A scan takes its number when it starts on its own thread, so the second probe waits until the
  // first has taken number 0, the one that blocks.
  ASSERT_TRUE(QTest::qWaitFor([&] { return scans_started_ == 1; }, 10000));
  bridge().probe_java();
  ASSERT_TRUE(QTest::qWaitFor([&] { return bridge().java_runtimes().rowCount() == 1; }, 10000));
  EXPECT_FALSE(bridge().java_probing());
  slow_scan_.set_value();
  ASSERT_TRUE(QTest::qWaitFor([&] { return scans_finished_ == 2; }, 10000));
  QTest::qWait(20);  // the stale result's post, which must not land
  const auto row = bridge().java_runtimes().row(0).value();
  EXPECT_EQ(row.path, "/new/java");
  EXPECT_EQ(row.architecture, "x86_64");
  EXPECT_EQ(row.major_version, 21);
  EXPECT_FALSE(row.enabled);  // the disabled list of the moment it lands

  bridge().set_java_runtime_enabled(QStringLiteral("/new/java"), true);
  EXPECT_TRUE(bridge().java_runtimes().row(0)->enabled);
  EXPECT_TRUE(on_disk().disabled_java_runtime.empty());
}

TEST_F(SettingsController, AnOlderScanEndingFirstChangesNothing) {
  std::promise<void> older, newest;
  auto older_done = older.get_future().share();
  auto newest_done = newest.get_future().share();
  // The script uses the futures by reference, so both scans have to get past them before the test
  // returns; the waits below see to that.
  script_ = [&](int call) {
    std::vector<java_discovery::JavaInstallation> found(1);
    found[0].path = call == 0 ? "/old/java" : "/new/java";
    (call == 0 ? older_done : newest_done).wait();
    ++scans_finished_;
    return found;
  };
  // The scans run on threads of their own: the older one is scan 0 only once
  // it has started before the newer is asked for.
  bridge().probe_java();
  ASSERT_TRUE(QTest::qWaitFor([&] { return scans_started_ == 1; }, 10000));
  bridge().probe_java();
  ASSERT_TRUE(QTest::qWaitFor([&] { return scans_started_ == 2; }, 10000));
  older.set_value();
  ASSERT_TRUE(QTest::qWaitFor([&] { return scans_finished_ == 1; }, 10000));
  QTest::qWait(20);  // the older result's post, which must not land
  // The older scan has ended, but it is not the one being waited for: its end neither clears the
  // flag nor fills the list.
  EXPECT_TRUE(bridge().java_probing());
  EXPECT_EQ(bridge().java_runtimes().rowCount(), 0);
  newest.set_value();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !bridge().java_probing(); }, 10000));
  EXPECT_EQ(bridge().java_runtimes().row(0)->path, "/new/java");
  EXPECT_TRUE(bridge().java_probe_message().isEmpty());
}

// A scan that answers after its view has ended changes nothing, not even the
// list of the view that came next.
TEST_F(SettingsController, AScanEndingAfterItsViewChangesNothing) {
  old_runtimes_.resize(1);
  old_runtimes_[0].path = "/old/java";
  new_runtimes_ = old_runtimes_;
  new_runtimes_[0].path = "/new/java";
  bridge().probe_java();
  ASSERT_TRUE(QTest::qWaitFor([&] { return scans_started_ == 1; }, 10000));
  // The old controller is destroyed while its scan is still blocked, and the promise is set only
  // afterwards. Its destructor therefore must not wait for the scan, or the test would hang.
  install(false);  // the next start
  slow_scan_.set_value();
  // First the worker has to be done, so that its answer is queued; then the queue is run, so that
  // the answer has had its chance to land.
  ASSERT_TRUE(QTest::qWaitFor([] { return support::runtime::runtime().in_flight() == 0; }, 10000));
  QCoreApplication::processEvents();  // the old answer's post
  EXPECT_EQ(scans_finished_, 1);
  // The old view raised this flag and nothing has lowered it: the late answer is dropped whole,
  // its end of probing included.
  EXPECT_TRUE(bridge().java_probing());
  EXPECT_EQ(bridge().java_runtimes().rowCount(), 0);

  bridge().probe_java();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !bridge().java_probing(); }, 10000));
  ASSERT_EQ(bridge().java_runtimes().rowCount(), 1);
  EXPECT_EQ(bridge().java_runtimes().row(0)->path, "/new/java");
}

TEST_F(SettingsController, AFailingScanEndsInItsMessageWithNoRuntimes) {
  struct Case {
    std::function<void()> fail;
    QString message;
  };
  const Case cases[] = {
      {[] { throw std::runtime_error("No suitable Java runtime found"); },
       "No suitable Java runtime found"},
      {[] { throw 7; }, "the Java scan failed"},
  };
  for (const auto& c : cases) {
    script_ = [&](int call) -> std::vector<java_discovery::JavaInstallation> {
      // scans_started_ counts on through both cases: calls 0 and 2 succeed with two rows, 1 and 3
      // fail. The thrown 7 is no std::exception and has no text of its own, so a fixed message is
      // expected for it.
      if (call % 2 == 1) c.fail();
      return std::vector<java_discovery::JavaInstallation>(2);
    };
    bridge().probe_java();  // a success first: its rows must go
    ASSERT_TRUE(QTest::qWaitFor([&] { return !bridge().java_probing(); }, 10000));
    ASSERT_EQ(bridge().java_runtimes().rowCount(), 2);
    bridge().probe_java();
    EXPECT_TRUE(bridge().java_probing());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !bridge().java_probing(); }, 10000));
    EXPECT_EQ(bridge().java_probe_message(), c.message);
    EXPECT_EQ(bridge().java_runtimes().rowCount(), 0);
  }
  // The next scan starts with a clean message.
  script_ = [](int) { return std::vector<java_discovery::JavaInstallation>{}; };
  bridge().probe_java();
  // Checked before the event loop has run again: the message is cleared when the probe starts, not
  // when its answer lands.
  EXPECT_TRUE(bridge().java_probe_message().isEmpty());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !bridge().java_probing(); }, 10000));
  EXPECT_TRUE(bridge().java_probe_message().isEmpty());
  EXPECT_EQ(bridge().java_runtimes().rowCount(), 0);
}

TEST_F(SettingsController, AFailedSaveAfterARuntimeToggleIsLoggedAndKeepsTheChange) {
  pelmo_testing::LogCapture log;
  script_ = [](int) {
    std::vector<java_discovery::JavaInstallation> found(1);
    found[0].path = "/opt/jdk/bin/java";
    return found;
  };
  bridge().probe_java();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !bridge().java_probing(); }, 10000));
  // A folder where the file should be: the write cannot replace it.
  fs::remove(config_file_);
  // A directory can be neither opened for writing nor replaced by renaming a file over it, even by
  // root, so the save is sure to fail.
  fs::create_directory(config_file_);
  bridge().set_java_runtime_enabled(QStringLiteral("/opt/jdk/bin/java"), false);
  EXPECT_EQ(log.count(sv::kTarget, "failed to save config: "), 1u);
  EXPECT_FALSE(bridge().java_runtimes().row(0)->enabled);
  EXPECT_EQ(store_->get().disabled_java_runtime, (std::vector<std::string>{"/opt/jdk/bin/java"}));
}

// A folder change has two halves, which the helpers follow: choose() ends in a prompt or in a
// notice, and restart_now() answers the prompt. The move happens only after that; a choice put off
// is kept in a file in the launcher's folder, and the next start reads it.
class StorageMove : public SettingsController {
 protected:
  void choose(const fs::path& folder) {
    picked_folder_ = folder.string();
    bridge().change_storage_location(QStringLiteral("instances"));
    // Either outcome ends the wait, so both must be clear at the start. A test that has a notice
    // behind it empties it before choosing again, or this would return at once.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          return DialogFlags::get().restart_required() || !bridge().storage_notice().isEmpty();
        },
        10000));
  }
  // What the prompt's "Restart now" does.
  void restart_now() {
    // Lowering the flag alone is “Later”; the request that follows directly is what makes it
    // “Restart now”.
    DialogFlags::get().set_restart_required(false);
    controller_->restart_requested();
  }
  fs::path elsewhere() const { return home_.root() / "elsewhere"; }
};

// The prompt says the folder is used after a restart: "Later" keeps it, and
// the next start asks again; choosing the folder in use takes it back.
TEST_F(StorageMove, LaterKeepsTheFolderForTheNextStart) {
  choose(elsewhere());
  ASSERT_TRUE(DialogFlags::get().restart_required());
  DialogFlags::get().set_restart_required(false);  // "Later"
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return fs::exists(usecases::storage::pending_move_file(paths_.launcher_dir)); },
      10000));
  EXPECT_EQ(restarts_, 0);
  EXPECT_FALSE(fs::exists(elsewhere()));

  install(false);  // the next start
  EXPECT_TRUE(DialogFlags::get().restart_required());
  EXPECT_EQ(bridge().storage_pending_folder(), QString::fromStdString(elsewhere().string()));
  restart_now();
  ASSERT_TRUE(QTest::qWaitFor([&] { return restarts_ == 1; }, 10000));
  EXPECT_TRUE(fs::exists(elsewhere() / "alpha" / "instance.toml"));
  EXPECT_EQ(storage::locations::load().instances, elsewhere());
  EXPECT_FALSE(fs::exists(usecases::storage::pending_move_file(paths_.launcher_dir)));
}

TEST_F(StorageMove, ChoosingTheFolderInUseTakesAPutOffMoveBack) {
  choose(elsewhere());
  DialogFlags::get().set_restart_required(false);  // "Later"
  const fs::path kept = usecases::storage::pending_move_file(paths_.launcher_dir);
  ASSERT_TRUE(QTest::qWaitFor([&] { return fs::exists(kept); }, 10000));
  picked_folder_ = paths_.instances_dir.string();
  bridge().change_storage_location(QStringLiteral("instances"));
  // Choosing the current folder withdraws the kept move, so its file disappears; the restart
  // requested below then happens at once and moves nothing.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !fs::exists(kept); }, 10000));
  EXPECT_TRUE(bridge().storage_pending_folder().isEmpty());
  install(false);
  EXPECT_FALSE(DialogFlags::get().restart_required());
  controller_->restart_requested();
  EXPECT_EQ(restarts_, 1);
  EXPECT_FALSE(fs::exists(elsewhere()));
}

// The guard asks what really runs: a game, an install or a removal of any view.
TEST_F(StorageMove, TheDefaultGuardFollowsRunningGamesInstallsAndRemovals) {
  using usecases::storage::Activity;
  const auto defaults = sv::Services::defaults();
  EXPECT_FALSE(defaults.busy());
  for (Activity::Kind kind :
       {Activity::Kind::Game, Activity::Kind::Install, Activity::Kind::Removal}) {
    auto running = usecases::storage::activity().hold(kind);
    // hold() gives a shared handle: the activity counts as running until its last copy is let go,
    // whichever copy that is.
    auto copy = running;
    EXPECT_TRUE(defaults.busy());
    running.reset();
    EXPECT_TRUE(defaults.busy());  // one copy still holds
    copy.reset();
    EXPECT_FALSE(defaults.busy());
  }
}

TEST_F(StorageMove, RestartNowMovesTheRootAndRecordsIt) {
  bridge().set_max_memory(QStringLiteral("3072"));
  bridge().settings_changed();
  choose(elsewhere());
  restart_now();
  EXPECT_TRUE(bridge().storage_busy());
  ASSERT_TRUE(QTest::qWaitFor([&] { return restarts_ == 1; }, 10000));
  EXPECT_FALSE(bridge().storage_busy());
  EXPECT_EQ(pelmo_testing::read_file(elsewhere() / "alpha" / "instance.toml"), "name = \"a\"\n");
  EXPECT_FALSE(fs::exists(paths_.instances_dir / "alpha"));
  const auto locations = storage::locations::load();
  // Only the root that moved is written down; the launcher and minecraft folders stay unset.
  EXPECT_EQ(locations.instances, elsewhere());
  EXPECT_FALSE(locations.launcher.has_value());
  EXPECT_FALSE(locations.minecraft.has_value());
  EXPECT_EQ(on_disk().launch.max_memory, 3072u);  // the pending save went first
}

TEST_F(StorageMove, RefusedFoldersAndFailedMovesChangeNothing) {
  // A folder inside the one to be moved cannot be its target, so the choice ends in a notice and
  // no prompt.
  choose(paths_.instances_dir / "alpha" / "inside");
  EXPECT_FALSE(DialogFlags::get().restart_required());
  EXPECT_FALSE(bridge().storage_notice().isEmpty());
  bridge().set_storage_notice(QString());

  fail_copy_ = true;
  choose(elsewhere());
  restart_now();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !bridge().storage_notice().isEmpty(); }, 10000));
  EXPECT_TRUE(bridge().storage_notice().contains("disk full"));
  EXPECT_EQ(restarts_, 0);
  EXPECT_FALSE(bridge().storage_busy());
  EXPECT_TRUE(fs::exists(paths_.instances_dir / "alpha" / "instance.toml"));
  // A failed move may leave the target folder behind, but nothing in it.
  EXPECT_TRUE(!fs::exists(elsewhere()) || fs::is_empty(elsewhere()));
  EXPECT_FALSE(storage::locations::load().instances.has_value());
  bridge().set_storage_notice(QString());

  busy_ = true;
  fail_copy_ = false;
  choose(elsewhere());
  restart_now();
  EXPECT_FALSE(bridge().storage_notice().isEmpty());
  EXPECT_EQ(restarts_, 0);
  EXPECT_TRUE(fs::exists(paths_.instances_dir / "alpha"));
  // The refused move stays chosen for later.
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return fs::exists(usecases::storage::pending_move_file(paths_.launcher_dir)); },
      10000));
}

// The window is closed while the data moves: it stays until the move arrived
// and then the run ends, with no restart.
TEST_F(StorageMove, AWindowClosedDuringTheMoveWaitsForIt) {
  hold_move_ = true;
  choose(elsewhere());
  restart_now();
  ASSERT_TRUE(bridge().storage_busy());
  // The move waits at its journal step, so the close request below is sure to come while it is
  // running.
  ASSERT_TRUE(QTest::qWaitFor([] { return usecases::storage::moves().running() == 1; }, 10000));
  // False keeps the window open; the wish is remembered and carried out when the move is done, in
  // place of the restart.
  EXPECT_FALSE(DialogFlags::get().window_close_requested(false));
  EXPECT_TRUE(DialogFlags::get().close_after_move());
  release_move_.set_value();
  ASSERT_TRUE(QTest::qWaitFor([&] { return closes_ == 1; }, 10000));
  EXPECT_EQ(restarts_, 0);
  EXPECT_FALSE(DialogFlags::get().close_after_move());
  EXPECT_EQ(storage::locations::load().instances, elsewhere());
  EXPECT_TRUE(fs::exists(elsewhere() / "alpha" / "instance.toml"));
  usecases::storage::moves().wait_until_none();  // what the program's end does
}

void dismiss_notices() {
  while (ui::globals::DataNotices::get().count() > 0) ui::globals::DataNotices::get().dismiss();
}

// A move to another disk leaves a folder of worlds bound at an instance's
// saves in the old place, whole, and the window names it after the restart.
TEST_F(StorageMove, AMoveToAnotherDiskNamesTheMountItLeftInTheOldPlace) {
  std::string why;
  // The body runs in a mount namespace, because a bind mount takes rights that an ordinary user
  // lacks outside one. Where none can be had, the test is skipped with the reason in why.
  const auto body = [&](const fs::path& home) {
    dismiss_notices();
    const fs::path worlds = home / "shared-worlds";
    const fs::path saves = paths_.instances_dir / "alpha" / "saves";
    pelmo_testing::write_file(worlds / "W" / "level.dat", "shared worlds");
    fs::create_directories(saves);
    // After this the same worlds are reached by two paths, so a move that followed the mount and
    // then deleted its source would empty the shared folder too.
    ASSERT_EQ(::mount(worlds.c_str(), saves.c_str(), nullptr, MS_BIND, nullptr), 0)
        << std::strerror(errno);
    copy_move_ = true;
    choose(elsewhere());
    restart_now();
    ASSERT_TRUE(QTest::qWaitFor([&] { return restarts_ == 1; }, 10000));
    EXPECT_TRUE(fs::exists(elsewhere() / "alpha" / "instance.toml"));
    EXPECT_FALSE(fs::exists(elsewhere() / "alpha" / "saves"));
    EXPECT_EQ(pelmo_testing::read_file(saves / "W" / "level.dat"), "shared worlds");

    install(false);  // the next start
    auto& notices = ui::globals::DataNotices::get();
    ASSERT_TRUE(QTest::qWaitFor([&] { return notices.count() == 1; }, 10000));
    EXPECT_EQ(notices.text().toStdString(),
              "Left in the old place, as another disk or mount is there: instances/alpha/saves");
    notices.dismiss();
    // A second start says nothing more, so the note about the mount has to be dropped once it was
    // shown.
    install(false);  // told once
    EXPECT_EQ(notices.count(), 0);
    usecases::storage::moves().wait_until_none();
  };
  if (!pelmo_testing::in_mount_namespace(home_.root(), body, why)) GTEST_SKIP() << why;
  EXPECT_EQ(pelmo_testing::read_file(home_.root() / "shared-worlds" / "W" / "level.dat"),
            "shared worlds");
}

// The window names the kept copy of a locations.toml that did not read, and
// what the start did with a move an earlier run left half done.
TEST_F(StorageMove, TheWindowSaysWhatBecameOfTheStorageFiles) {
  dismiss_notices();
  const fs::path file = storage::platform::locations_file().value();
  pelmo_testing::write_file(file, "initialized = true\ninstances = 5\n");
  (void)storage::locations::load();  // as the start does
  auto& notices = ui::globals::DataNotices::get();
  ASSERT_TRUE(QTest::qWaitFor([&] { return notices.count() == 1; }, 10000));
  EXPECT_TRUE(notices.text().contains("line 2: instances = 5")) << notices.text().toStdString();
  EXPECT_TRUE(notices.text().contains(QString::fromStdString(file.string() + ".broken-")));
  notices.dismiss();

  using usecases::storage::MoveJournal;
  // A move as an ended run would leave it: still in Staging, with “alpha” listed and nothing at
  // the target. The data is all in the old place, and the notice has to name that folder.
  const MoveJournal left{usecases::storage::RootKind::Instances,
                         paths_.instances_dir,
                         elsewhere(),
                         true,
                         {"alpha"},
                         MoveJournal::Phase::Staging,
                         {{usecases::storage::RootKind::Instances, elsewhere()}}};
  ASSERT_TRUE(
      usecases::storage::write_journal(usecases::storage::default_journal_file().value(), left));
  // Recovery runs before the new controller exists, so its report has to be kept until install()
  // builds the one that shows it.
  ASSERT_TRUE(usecases::storage::recover_interrupted_move());
  install(false);  // the window of that start
  ASSERT_EQ(notices.count(), 1);
  EXPECT_TRUE(notices.text().contains(QString::fromStdString(paths_.instances_dir.string())));
  EXPECT_TRUE(notices.text().contains("interrupted"));
  dismiss_notices();
}

// A put-off move file that holds no move (a pipe, a folder, other text) is
// kept beside itself and named in the window; the start asks about no move,
// and the next start meets it no more.
TEST_F(StorageMove, APutOffMoveThatDoesNotReadIsKeptAsideAndTold) {
  const fs::path file = usecases::storage::pending_move_file(paths_.launcher_dir);
  auto& notices = ui::globals::DataNotices::get();
  // Each case puts something different under the expected name. The pipe is the special one: a
  // plain open for reading blocks until a writer comes, so the start must not simply open what it
  // finds.
  const struct {
    const char* what;
    std::function<void()> make;
  } cases[] = {
      {"a pipe", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
      {"a folder", [&] { pelmo_testing::write_file(file / "mine.txt", "mine"); }},
      {"other text", [&] { pelmo_testing::write_file(file, "{\"kind\": 3}"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    dismiss_notices();
    // The prefix also matches the copies kept by the case before, so each case starts with neither
    // the file nor an old copy.
    for (const auto& entry : fs::directory_iterator(paths_.launcher_dir)) {
      if (entry.path().filename().string().starts_with("pending_move.json"))
        fs::remove_all(entry.path());
    }
    c.make();
    DialogFlags::get().set_restart_required(false);
    install(false);
    ASSERT_EQ(notices.count(), 1);
    EXPECT_TRUE(notices.text().contains(QString::fromStdString(file.string() + ".broken-")))
        << notices.text().toStdString();
    EXPECT_FALSE(DialogFlags::get().restart_required());
    // symlink_status() looks at the name itself, so even a dangling link left there would count as
    // present.
    EXPECT_FALSE(fs::exists(fs::symlink_status(file)));
    dismiss_notices();
    install(false);
    EXPECT_EQ(notices.count(), 0);
  }
}

}  // namespace
