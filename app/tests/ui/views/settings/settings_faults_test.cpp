// The settings and the instance settings on a bad day, through the real
// start-up (context::build_app_context), the real settings store and the real
// controllers: a file that does not read, one that cannot be read, a full and a
// read-only disk (a small tmpfs of the test's own).

#include <gtest/gtest.h>

#include <QTest>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "config/file.hpp"
#include "context/app_context.hpp"
#include "instance_settings_fixture.hpp"
#include "support/runtime/runtime.hpp"
#include "testing/fixtures.hpp"
#include "testing/small_disk.hpp"
#include "testing/wait.hpp"
#include "ui/globals/settings_mirror.hpp"
#include "ui/globals/shared_state.hpp"
#include "ui/views/settings/controller.hpp"
#include "ui/views/settings/settings_bridge.hpp"
#include "widget_gallery.hpp"

namespace {

namespace fs = std::filesystem;
namespace sv = ui::views::settings;
using pelmo_testing::read_file;
using pelmo_testing::write_file;
using ui::globals::DataNotices;
using ui::globals::SettingsBridge;

void clear_notices() {
  while (DataNotices::get().count() > 0) DataNotices::get().dismiss();
}

// The settings files in a folder: config.toml and the copies kept beside it.
std::vector<std::string> names_in(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    if (name.starts_with("config.toml")) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Start-up as the program runs it, in a home of its own whose launcher folder
// may be a small disk; the settings view's controller with its real services,
// except for the save timer, which the test fires.
class SettingsOnABadDay : public ::testing::Test {
 protected:
  void SetUp() override {
    widget_gallery::app();
    clear_notices();
  }
  void TearDown() override {
    controller_.reset();
    clear_notices();
  }

  fs::path launcher_dir() const { return home_.data_home() / "pelmo"; }
  fs::path config_file() const { return launcher_dir() / "config.toml"; }

  // The launcher folder on a tmpfs of `bytes`; false (and the test skips) when
  // this process may not mount one.
  bool small_disk(std::size_t bytes = 256 * 1024) {
    disk_ = std::make_unique<pelmo_testing::SmallDisk>(launcher_dir(), bytes);
    return disk_->mounted();
  }

  // The data folders, made before the disk fills or turns read-only.
  void prepare() {
    auto paths = storage::launcher::build_paths();
    ASSERT_TRUE(paths);
    ASSERT_TRUE(context::prepare_dirs(*paths));
  }
  // Builds the context, waits for the defaults' write beside start-up when
  // there is one, and installs the settings view's controller.
  void start() {
    auto paths = storage::launcher::build_paths();
    ASSERT_TRUE(paths);
    (void)context::prepare_dirs(*paths);
    app_ = context::build_app_context(*paths, shared::Endpoints{}, runtime_);
    ASSERT_TRUE(pelmo_testing::wait_until([&] { return runtime_.in_flight() == 0; }));
    ui::globals::mirror_settings(app_->settings->get(), SettingsBridge::get());
    sv::Services services = sv::Services::defaults();
    services.start_save_timer = [this](int delay, std::function<void()> fire) {
      delays_.push_back(delay);
      fire_ = std::move(fire);
    };
    controller_ = std::make_unique<sv::SettingsController>(
        &window_, sv::Setup{app_->settings, app_->paths, false}, std::move(services));
  }
  // An edit in the view, then its save timer.
  void edit_memory(const char* text) {
    SettingsBridge::get().set_max_memory(QString::fromLatin1(text));
    SettingsBridge::get().settings_changed();
    fire();
  }
  void fire() {
    ASSERT_TRUE(fire_);
    std::exchange(fire_, nullptr)();
    QCoreApplication::processEvents();  // the outcome of the write lands
  }
  config::Config on_disk() const {
    return config::Config::from_toml(read_file(config_file())).value_or(config::Config{});
  }

  pelmo_testing::TempHome home_;
  std::unique_ptr<pelmo_testing::SmallDisk> disk_;
  support::runtime::Runtime runtime_{1};
  std::unique_ptr<context::AppContext> app_;
  QObject window_;
  std::vector<int> delays_;
  std::function<void()> fire_;
  std::unique_ptr<sv::SettingsController> controller_;
};

// One bad value: the whole file is kept beside itself, byte for byte, the
// defaults take its place, and the window names the copy and the line.
TEST_F(SettingsOnABadDay, AFileThatDoesNotReadIsKeptAndTheWindowSaysWhere) {
  const std::string text =
      "setup_completed = true\n[launch]\nmax_memory = 6000\nwidth = -5\nextra_jvm_args = "
      "\"-Xss4m\"\n";
  write_file(config_file(), text);
  start();
  const auto names = names_in(launcher_dir());
  const auto kept = std::find_if(names.begin(), names.end(), [](const std::string& name) {
    return name.starts_with("config.toml.broken-");
  });
  ASSERT_NE(kept, names.end()) << ::testing::PrintToString(names);
  EXPECT_EQ(read_file(launcher_dir() / *kept), text);
  EXPECT_EQ(app_->settings->get(), config::Config{});
  EXPECT_EQ(read_file(config_file()), *config::Config::to_toml(config::Config{}));

  ASSERT_EQ(DataNotices::get().count(), 1);
  const QString notice = DataNotices::get().text();
  EXPECT_TRUE(notice.contains(QString::fromStdString((launcher_dir() / *kept).string())))
      << notice.toStdString();
  EXPECT_TRUE(notice.contains(QStringLiteral("`launch.width` at line 4"))) << notice.toStdString();

  // Later saves write over the defaults, never over the kept copy.
  edit_memory("3000");
  EXPECT_EQ(on_disk().launch.max_memory, 3000u);
  EXPECT_EQ(read_file(launcher_dir() / *kept), text);
}

// A file that cannot be read (or moved aside) is never written over in this
// run, even once the disk takes writes again.
TEST_F(SettingsOnABadDay, AFileThatCannotBeReadIsNeverWrittenOver) {
  // A link that leads to itself cannot be read, but a save would replace it.
  fs::create_directories(launcher_dir());
  fs::create_symlink("config.toml", config_file());
  start();
  EXPECT_TRUE(app_->settings->left_unread());
  ASSERT_EQ(DataNotices::get().count(), 1);
  EXPECT_TRUE(DataNotices::get().text().contains(QStringLiteral("leaves the file as it is")))
      << DataNotices::get().text().toStdString();
  edit_memory("3000");
  EXPECT_FALSE(controller_->finish_writes());
  EXPECT_TRUE(fs::is_symlink(config_file()));
  EXPECT_EQ(DataNotices::get().count(), 1);  // no save notice besides

  // A broken file on a disk that was read-only at start: it cannot be moved
  // aside, so it stays as it is after the disk is writable again.
  controller_.reset();
  clear_notices();
  if (!small_disk()) GTEST_SKIP() << disk_->why_not();
  const std::string broken = "auto_update = false\nwidth = \"wide\n";
  prepare();
  write_file(config_file(), broken);
  ASSERT_TRUE(disk_->set_read_only(true));
  start();
  ASSERT_TRUE(disk_->set_read_only(false));
  EXPECT_TRUE(DataNotices::get().text().contains(QStringLiteral("at line 2")))
      << DataNotices::get().text().toStdString();
  edit_memory("3000");
  EXPECT_FALSE(controller_->finish_writes());
  EXPECT_EQ(read_file(config_file()), broken);
  EXPECT_EQ(names_in(launcher_dir()), std::vector<std::string>{"config.toml"});
}

// A file that reads is used even when its write-back fails (a full disk, a
// read-only one); once the disk takes writes the player's values are saved
// with the change, never the defaults.
TEST_F(SettingsOnABadDay, AFileThatReadsIsUsedWhenTheDiskRefusesTheWriteBack) {
  if (!small_disk()) GTEST_SKIP() << disk_->why_not();
  prepare();
  // Not the normal form: start-up would write it back.
  const std::string text = "setup_completed = true\n[launch]\nmax_memory = 6000\n";
  for (const bool read_only : {false, true}) {
    SCOPED_TRACE(read_only ? "read-only" : "full");
    controller_.reset();
    write_file(config_file(), text);
    fs::path filler;
    if (read_only) {
      ASSERT_TRUE(disk_->set_read_only(true));
    } else {
      filler = disk_->fill();
    }
    start();
    EXPECT_EQ(app_->settings->get().launch.max_memory, 6000u);
    EXPECT_TRUE(app_->settings->get().setup_completed);
    EXPECT_EQ(read_file(config_file()), text);
    EXPECT_EQ(DataNotices::get().count(), 0);
    if (read_only) {
      ASSERT_TRUE(disk_->set_read_only(false));
    } else {
      fs::remove(filler);
    }
    SettingsBridge::get().set_width(QStringLiteral("1280"));
    SettingsBridge::get().settings_changed();
    fire();
    const auto saved = on_disk();
    EXPECT_EQ(saved.launch.width, 1280u);
    EXPECT_EQ(saved.launch.max_memory, 6000u);
    EXPECT_TRUE(saved.setup_completed);
  }
}

// A save on a disk remounted read-only says so, not that permission was
// denied; the change is kept and saved once the disk takes writes again.
TEST_F(SettingsOnABadDay, ASaveOnAReadOnlyDiskSaysTheDiskIsReadOnly) {
  if (!small_disk()) GTEST_SKIP() << disk_->why_not();
  prepare();
  start();
  ASSERT_TRUE(disk_->set_read_only(true));
  edit_memory("4096");
  ASSERT_TRUE(QTest::qWaitFor([] { return DataNotices::get().count() == 1; }, 10000));
  const QString notice = DataNotices::get().text();
  EXPECT_TRUE(notice.startsWith(QStringLiteral(
      "The settings could not be saved: The disk is read-only. (the configuration is on a "
      "read-only disk: Read-only file system) Your changes are kept")))
      << notice.toStdString();
  EXPECT_FALSE(notice.contains(QStringLiteral("ermission"))) << notice.toStdString();
  EXPECT_EQ(SettingsBridge::get().max_memory(), "4096");
  ASSERT_TRUE(disk_->set_read_only(false));
  fire();
  EXPECT_EQ(DataNotices::get().count(), 0);
  EXPECT_EQ(on_disk().launch.max_memory, 4096u);
}

// A save on a full disk is shown once with its reason, kept and tried again
// later each time; the notice goes once a try succeeds.
TEST_F(SettingsOnABadDay, AFailedSaveIsShownKeptAndTriedAgain) {
  if (!small_disk()) GTEST_SKIP() << disk_->why_not();
  prepare();
  start();
  const fs::path filler = disk_->fill();
  edit_memory("4096");
  ASSERT_TRUE(QTest::qWaitFor([] { return DataNotices::get().count() == 1; }, 10000));
  EXPECT_TRUE(DataNotices::get().text().contains(QStringLiteral("No space left on device")))
      << DataNotices::get().text().toStdString();
  EXPECT_EQ(SettingsBridge::get().max_memory(), "4096");
  fire();
  fire();
  EXPECT_EQ(delays_, (std::vector<int>{sv::kSaveDelayMs, 2000, 4000, 8000}));
  EXPECT_EQ(DataNotices::get().count(), 1);
  EXPECT_NE(on_disk().launch.max_memory, 4096u);

  fs::remove(filler);
  fire();
  EXPECT_EQ(DataNotices::get().count(), 0);
  EXPECT_EQ(on_disk().launch.max_memory, 4096u);
  EXPECT_FALSE(fire_);  // nothing more to try
}

// A typed number too large for the file is refused where it is typed: the
// field shows the stored value again and every later save still works.
TEST_F(SettingsOnABadDay, ANumberTooLargeToStoreIsRefusedAndSavesGoOn) {
  start();
  edit_memory("3000");
  SettingsBridge::get().set_max_memory(QStringLiteral("9223372036854775808"));
  SettingsBridge::get().settings_changed();
  SettingsBridge::get().settle_numbers();
  EXPECT_EQ(SettingsBridge::get().max_memory(), "3000");
  edit_memory("9223372036854775807");
  EXPECT_EQ(on_disk().launch.max_memory, 9223372036854775807u);
  EXPECT_EQ(DataNotices::get().count(), 0);
}

// The instance settings on a full disk: the same notice, naming the
// instance, and the save tried again until it lands.
class InstanceSettingsOnAFullDisk : public instance_settings_fixture::InstanceSettingsFixture {
 protected:
  void SetUp() override {
    InstanceSettingsFixture::SetUp();
    clear_notices();
    disk_ = std::make_unique<pelmo_testing::SmallDisk>(root_, 256 * 1024);
    if (!disk_->mounted()) GTEST_SKIP() << disk_->why_not();
    instance::InstanceConfig config;
    config.name = "Survival";
    config.runtime.minecraft = "1.21.1";
    add_instance("survival", config);
    install(instance_settings_fixture::is::Services::defaults());
  }
  void TearDown() override {
    InstanceSettingsFixture::TearDown();
    clear_notices();
    disk_.reset();
  }
  std::unique_ptr<pelmo_testing::SmallDisk> disk_;
};

TEST_F(InstanceSettingsOnAFullDisk, AFailedSaveIsShownAndTriedAgainUntilItLands) {
  auto& form = ui::globals::InstanceSettingsBridge::get();
  open_on("survival");
  ASSERT_TRUE(QTest::qWaitFor([&] { return form.open(); }, 10000));
  const fs::path filler = disk_->fill();
  form.set_name(QStringLiteral("Renamed"));
  form.field_changed();
  ASSERT_TRUE(QTest::qWaitFor([] { return DataNotices::get().count() == 1; }, 10000));
  const QString notice = DataNotices::get().text();
  EXPECT_TRUE(notice.contains(QStringLiteral("Renamed"))) << notice.toStdString();
  EXPECT_TRUE(notice.contains(QStringLiteral("No space left on device"))) << notice.toStdString();
  EXPECT_EQ(stored("survival").name, "Survival");

  fs::remove(filler);
  ASSERT_TRUE(QTest::qWaitFor([] { return DataNotices::get().count() == 0; }, 30000));
  EXPECT_EQ(stored("survival").name, "Renamed");
}

}  // namespace
