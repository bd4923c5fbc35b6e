// The desktop's programs as a fresh machine has them, through the settings
// view's real controller and its real desktop services: without zenity and
// xdg-open every chooser and opener says in the window which one is missing;
// with stand-ins for them on PATH they do their work and the window says
// nothing. No session bus is reachable, so no desktop portal stands in.

#include <gtest/gtest.h>

#include <QImage>
#include <QObject>
#include <QTest>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "choosers.hpp"
#include "context/settings_store.hpp"
#include "storage/paths.hpp"
#include "testing/fixtures.hpp"
#include "testing/log_capture.hpp"
#include "ui/globals/settings_mirror.hpp"
#include "ui/globals/shared_state.hpp"
#include "ui/services/app_config/desktop.hpp"
#include "ui/views/settings/controller.hpp"
#include "ui/views/settings/settings_bridge.hpp"
#include "widget_gallery.hpp"

namespace {

namespace fs = std::filesystem;
namespace sv = ui::views::settings;
using ui::globals::DataNotices;
using ui::globals::SettingsBridge;

// Milliseconds, as QTest::qWaitFor takes them. The wait ends as soon as its condition holds, so
// the full 20 s pass only when a check is about to fail.
constexpr int kWait = 20000;

// The order of the members matters: bin_, path_ and bus_ are built from home_, so it comes first,
// and controller_ is given the address of window_, so it stands after it and would go before it.
class DesktopPrograms : public ::testing::Test {
 protected:
  void SetUp() override {
    widget_gallery::app();
    // The notices belong to one object for the whole process, so a notice left by an earlier test
    // would be counted or matched here.
    clear_notices();
    const fs::path root = home_.data_home() / "pelmo";
    paths_.launcher_dir = root;
    paths_.music_dir = root / "music";
    paths_.logs_dir = root / "logs";
    paths_.minecraft_dir = root / "minecraft";
    paths_.instances_dir = root / "instances";
    fs::create_directories(paths_.logs_dir);
    fs::create_directories(bin_);
    store_ = std::make_shared<context::SettingsStore>(root / "config.toml");
    // The store is loaded before its values are mirrored, and a failed load ends the set-up before
    // a controller exists.
    ASSERT_TRUE(store_->load());
    ui::globals::mirror_settings(store_->get(), SettingsBridge::get());
    // The tests never call the controller. They act on SettingsBridge, and the controller with its
    // default services does the work behind it.
    controller_ = std::make_unique<sv::SettingsController>(
        &window_, sv::Setup{store_, paths_, false}, sv::Services::defaults());
  }
  void TearDown() override {
    // The controller goes while window_, the temporary home and the changed environment still
    // exist.
    controller_.reset();
    clear_notices();
  }

  static void clear_notices() {
    while (DataNotices::get().count() > 0) DataNotices::get().dismiss();
  }

  // A stand-in that notes its arguments, prints `output` and exits with `status`.
  void install(const std::string& name, int status, const std::string& output = {}) {
    // The script appends one line per argument to <name>.argv, so "a" and "b c" give two lines.
    // The output is used as printf's format inside single quotes: a backslash and n become a line
    // break, while a percent sign or a quote would spoil the script. Installing a name again gives
    // it a new status but leaves its .argv file alone.
    const fs::path script = bin_ / name;
    pelmo_testing::write_file(script, "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" +
                                          (home_.root() / name).string() + ".argv'\nprintf '" +
                                          output + "'\nexit " + std::to_string(status) + "\n");
    // Without the execute bit a search of PATH would not find a program to run here.
    fs::permissions(script, fs::perms::owner_all);
  }
  std::string argv_of(const std::string& name) {
    const fs::path file = home_.root() / (name + ".argv");
    return fs::exists(file) ? pelmo_testing::read_file(file) : std::string();
  }

  pelmo_testing::TempHome home_;
  fs::path bin_ = home_.root() / "bin";
  // Only the stand-ins are on PATH, and no session bus answers.
  pelmo_testing::ScopedEnv path_{"PATH", bin_.string()};
  // Nothing creates a socket at this path, so a connection to the bus has nobody to reach.
  pelmo_testing::ScopedEnv bus_{"DBUS_SESSION_BUS_ADDRESS",
                                "unix:path=" + (home_.root() / "no-bus").string()};
  storage::LauncherPaths paths_;
  std::shared_ptr<context::SettingsStore> store_;
  QObject window_;
  std::unique_ptr<sv::SettingsController> controller_;
};

// One user action, a name for it in failure messages, and the program whose absence it must
// report.
struct Action {
  const char* what;
  std::function<void()> act;
  const char* program;
};

const Action kActions[] = {
    {"the storage folder chooser",
     [] { SettingsBridge::get().change_storage_location(QStringLiteral("launcher")); }, "zenity"},
    {"the background image chooser", [] { SettingsBridge::get().pick_background_image(); },
     "zenity"},
    {"the logs folder", [] { SettingsBridge::get().open_folder(QStringLiteral("logs")); },
     "xdg-open"},
    {"a link", [] { SettingsBridge::get().open_url(QStringLiteral("https://example.org/help")); },
     "xdg-open"},
};

TEST_F(DesktopPrograms, WithoutThemEveryChooserAndOpenerSaysWhatIsMissing) {
  for (const auto& action : kActions) {
    SCOPED_TRACE(action.what);
    pelmo_testing::LogCapture logs;
    action.act();
    ASSERT_TRUE(choosers::answered());
    // For the first row this is "Nothing could be opened: zenity is not installed."
    const QString expected =
        QStringLiteral("Nothing could be opened: %1 is not installed.").arg(action.program);
    // The notice may come after the action has returned, so the event loop runs until it is there.
    ASSERT_TRUE(QTest::qWaitFor([&] { return DataNotices::get().text() == expected; }, kWait))
        << DataNotices::get().text().toStdString();
    EXPECT_TRUE(logs.contains(ui::services::app_config::kLogTarget,
                              std::string(action.program) + " is not installed"));
    // The player reads it and goes on: asking again says it again.
    DataNotices::get().dismiss();
    // The first notice was dismissed before this, otherwise its text would satisfy the second wait
    // without a new one.
    action.act();
    ASSERT_TRUE(choosers::answered());
    EXPECT_TRUE(QTest::qWaitFor([&] { return DataNotices::get().text() == expected; }, kWait));
    clear_notices();
  }
}

TEST_F(DesktopPrograms, WithThemTheyWorkAndAFailureIsNamed) {
  const fs::path picture = home_.root() / "sky.png";
  QImage image(4, 4, QImage::Format_RGB32);
  image.fill(Qt::darkGreen);
  ASSERT_TRUE(image.save(QString::fromStdString(picture.string()), "PNG"));
  // The bytes are read back from the saved file, so the later comparison shows that the picture
  // was copied as it is and not encoded anew.
  const std::string bytes = pelmo_testing::read_file(picture);
  install("zenity", 0, picture.string() + "\\n");
  install("xdg-open", 0);

  SettingsBridge::get().pick_background_image();
  ASSERT_TRUE(choosers::answered());
  ASSERT_TRUE(QTest::qWaitFor(
      [] { return SettingsBridge::get().background_image() == QLatin1String("background_image"); },
      kWait));
  // The copy has a fixed name without an extension in the launcher folder, whatever the chosen
  // file was called.
  EXPECT_EQ(pelmo_testing::read_file(paths_.launcher_dir / "background_image"), bytes);
  SettingsBridge::get().open_folder(QStringLiteral("logs"));
  // The opener is a separate process, so its note of the arguments is waited for.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !argv_of("xdg-open").empty(); }, kWait));
  // The whole file is compared: a second argument or a second run would add a line and fail.
  EXPECT_EQ(argv_of("xdg-open"), paths_.logs_dir.string() + "\n");

  // A chooser the player cancels is no failure.
  install("zenity", 1);
  SettingsBridge::get().pick_background_image();
  ASSERT_TRUE(choosers::answered());
  // Notices still queued as posted events are delivered first, otherwise a count of zero could
  // merely be too early. The count also covers the successful choice and the opened folder above.
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(DataNotices::get().count(), 0) << DataNotices::get().text().toStdString();

  // An opener that finds nothing to open with ends with an error.
  install("xdg-open", 3);
  SettingsBridge::get().open_url(QStringLiteral("https://example.org/help"));
  EXPECT_TRUE(QTest::qWaitFor(
      [] {
        return DataNotices::get().text() ==
               QLatin1String("Nothing could be opened: xdg-open reported an error.");
      },
      kWait));
  // Status 1 was taken as a cancelled choice, 255 must be reported as an error.
  install("zenity", 255);
  clear_notices();
  SettingsBridge::get().pick_background_image();
  ASSERT_TRUE(choosers::answered());
  EXPECT_TRUE(QTest::qWaitFor(
      [] {
        return DataNotices::get().text() ==
               QLatin1String("Nothing could be opened: zenity reported an error.");
      },
      kWait));
}

}  // namespace
