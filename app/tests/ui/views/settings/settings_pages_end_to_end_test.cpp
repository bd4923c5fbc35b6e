// The Appearance and Audio pages with their real controller and the real music
// player on a silent device: files in a temporary home, a stub `zenity` that
// picks a picture, an `xdg-open` that records what it was asked to open, and
// the settings read back from config.toml as after a restart.

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "config/file.hpp"
#include "context/settings_store.hpp"
#include "music/player.hpp"
#include "testing/audio.hpp"
#include "testing/fixtures.hpp"
#include "ui/globals/settings_mirror.hpp"
#include "ui/overlays/music_player/controller.hpp"
#include "ui/overlays/music_player/music_player_bridge.hpp"
#include "ui/views/settings/controller.hpp"
#include "ui/views/settings/settings_bridge.hpp"
#include "widget_gallery.hpp"

namespace {

namespace fs = std::filesystem;
namespace mp = ui::overlays::music_player;
namespace player = music::player;
namespace sv = ui::views::settings;
using ui::globals::MusicPlayerBridge;
using ui::globals::SettingsBridge;
using widget_gallery::Page;

// Drives both pages with synthesized clicks and follows each one through the bridge, the settings
// store and the player down to config.toml. SetUp builds that chain in order: stub programs on
// PATH, a temporary launcher folder, the store with its mirror in SettingsBridge, then the two
// controllers; open() lays a fresh page over it. The bridges outlive a test, so the globals are
// reset on both sides of it. File writes and player state can lag behind a click, so they are
// mostly polled, for up to kWait milliseconds.
constexpr int kWait = 5000;

// Reports success for whatever it is asked, so the player runs on a machine without sound
// hardware.
struct SilentDevice final : player::OutputDevice {
  std::expected<player::OutputConfig, player::Error> configure() override {
    // The buffer holds four periods: 1920 / 480 = 4.
    return player::OutputConfig{.period_frames = 480, .buffer_frames = 1920};
  }
  std::expected<void, player::WriteFailure> write(const void*, std::size_t) override { return {}; }
  std::expected<void, std::string> recover() override { return {}; }
};
struct SilentHost final : player::OutputHost {
  std::expected<std::unique_ptr<player::OutputDevice>, player::Error> default_device() override {
    return std::make_unique<SilentDevice>();
  }
};

// A file that cannot be opened reads as an empty string, so a poll may call this before the file
// exists. Binary mode keeps the bytes as they are, which lets two pictures be compared.
std::string read_text(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class SettingsPagesEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    widget_gallery::app();
    widget_gallery::reset_window_globals();
    const fs::path bin = home_.root() / "bin";
    fs::create_directories(bin);
    // An empty or unset PELMO_TEST_PICK makes the stub exit with 1, as zenity does when its dialog
    // is cancelled; otherwise it prints the path and a newline.
    pelmo_testing::write_file(bin / "zenity",
                              "#!/bin/sh\n[ -n \"$PELMO_TEST_PICK\" ] || exit 1\n"
                              "printf '%s\\n' \"$PELMO_TEST_PICK\"\n");
    // Each argument goes on a line of its own and the record is overwritten on every run, so a
    // single folder argument leaves exactly that path and a newline.
    pelmo_testing::write_file(bin / "xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" +
                                                    (home_.root() / "opened").string() + "\"\n");
    // Without the execute bit the stubs could not be run from PATH.
    for (const char* name : {"zenity", "xdg-open"})
      fs::permissions(bin / name, fs::perms::owner_all);
    // Copied into a string, because the pointer from getenv may not survive the setenv below;
    // TearDown puts this value back.
    old_path_ = std::getenv("PATH");
    // The stub folder stands first, so its programs win over installed ones of the same name.
    setenv("PATH", (bin.string() + ":" + old_path_).c_str(), 1);

    const fs::path root = home_.data_home() / "pelmo";
    paths_.launcher_dir = root;
    paths_.music_dir = root / "music";
    paths_.logs_dir = root / "logs";
    paths_.minecraft_dir = root / "minecraft";
    paths_.instances_dir = root / "instances";
    fs::create_directories(paths_.music_dir);
    config::Config start;
    start.music.enabled = true;
    start.appearance.palette_follow_system = false;
    // Nothing above has written config.toml, and load() must still succeed. The start values then
    // go to both the store and the bridge, since the pages show what the bridge holds.
    store_ = std::make_shared<context::SettingsStore>(root / "config.toml");
    ASSERT_TRUE(store_->load());
    store_->set(start);
    ui::globals::mirror_settings(start, SettingsBridge::get());

    sv::Services services = sv::Services::defaults();
    // Counts the requests to redraw the background instead of carrying them out.
    services.apply_background = [this] { ++applied_; };
    // music_ is created after settings_ and destroyed before it, so the callback has to allow for
    // a missing player at both ends.
    services.apply_music = [this] {
      if (music_) music_->settings_changed();
    };
    // The view asks for a Java scan each time it opens, the last one just
    // before the test ends: a real scan probes every java on the machine and
    // would still run while the process exits. These pages need none.
    services.scan_java = [] { return std::vector<java_discovery::JavaInstallation>{}; };
    settings_ = std::make_unique<sv::SettingsController>(&window_, sv::Setup{store_, paths_, false},
                                                         std::move(services));
    pelmo_testing::write_clip(paths_.music_dir, pelmo_testing::Clip::quiet_200, "a.wav");
    // The getter holds its own share of the store and reads it at each call, so the player sees
    // the current music settings and not a copy from SetUp.
    music_ = std::make_unique<mp::MusicPlayerController>(
        &window_, host_, mp::Folders{paths_.music_dir, paths_.launcher_dir},
        [store = store_] { return store->get().music; });
    ASSERT_NE(music_->state(), nullptr);
  }
  // The page goes first, while the controllers behind it still exist. PATH is restored once both
  // controllers are gone.
  void TearDown() override {
    page_.reset();
    music_.reset();
    settings_.reset();  // writes what is pending
    setenv("PATH", old_path_.c_str(), 1);
    widget_gallery::reset_window_globals();
    SettingsBridge::get().set_background_image(QString());
  }

  // Each call builds a new page, so item pointers from an earlier one must not be used afterwards.
  // The page is settled before its position is measured, and 16 px are left above the section: a
  // top at 1200 scrolls to 1184. A failed ASSERT leaves this function, not the test that called
  // it.
  void open(int page) {
    page_ = std::make_unique<Page>(QStringLiteral("SettingsViewPage.qml"));
    ASSERT_TRUE(page_->errors().isEmpty()) << page_->errors().toStdString();
    ASSERT_TRUE(page_->show());
    page_->settle();
    QQuickItem* top = page_->find(("page" + QByteArray::number(page)).constData());
    QObject* scroller = page_->find("settingsView")->property("scroller").value<QObject*>();
    const double y = top->mapToItem(page_->find("content"), QPointF(0, 0)).y() - 16;
    QMetaObject::invokeMethod(scroller, "jump_to", Q_ARG(double, y));
    page_->settle();
  }
  // A missing item is reported here by row and name but still returned as null; click() checks for
  // that.
  QQuickItem* in(const char* row, const char* name) {
    QQuickItem* item = Page::find_in(page_->find(row), QString::fromLatin1(name));
    EXPECT_NE(item, nullptr) << row << " " << name;
    return item;
  }
  // `at` is in the item's own coordinates and is mapped to the window's.
  void click(QQuickItem* item, QPointF at) {
    ASSERT_NE(item, nullptr);
    QTest::mouseClick(&page_->view(), Qt::LeftButton, {}, item->mapToScene(at).toPoint());
    QCoreApplication::processEvents();
  }
  // Reads the file anew at each call. A file that fails to load gives default settings, so a poll
  // simply tries again.
  config::Config on_disk() {
    return config::load_from(paths_.launcher_dir / "config.toml").value_or(config::Config{});
  }
  // Runs `f` under the player's lock and returns its result by value, so no reference to the
  // shared state leaves the lock.
  template <class F>
  auto locked(F&& f) {
    auto& shared = music_->state()->player.shared();
    std::lock_guard lock(shared.lock);
    return f(shared.state);
  }
  float target_volume() {
    return locked([](const player::PlayerState& s) { return s.target_volume; });
  }
  // The lock is held for each check, not for the whole wait, so the player can go on in between.
  bool wait_player(const std::function<bool(const player::PlayerState&)>& done) {
    return QTest::qWaitFor([&] { return locked(done); }, kWait);
  }

  // Members are destroyed in reverse order, so the temporary home outlasts everything below that
  // uses its files.
  pelmo_testing::TempHome home_;
  // The stub chooser's answer, this test's own.
  pelmo_testing::ScopedEnv pick_{"PELMO_TEST_PICK", std::nullopt};
  storage::LauncherPaths paths_;
  std::shared_ptr<context::SettingsStore> store_;
  std::string old_path_;
  QObject window_;
  SilentHost host_;
  std::unique_ptr<mp::MusicPlayerController> music_;
  std::unique_ptr<Page> page_;
  int applied_ = 0;
  std::unique_ptr<sv::SettingsController> settings_;
};

TEST_F(SettingsPagesEndToEnd, APickedPictureIsKeptShownAndRemoved) {
  const fs::path picture = home_.root() / "sky.png";
  QImage image(8, 8, QImage::Format_RGB888);
  image.fill(Qt::blue);
  ASSERT_TRUE(image.save(QString::fromStdString(picture.string())));
  setenv("PELMO_TEST_PICK", picture.c_str(), 1);
  const auto before = fs::file_time_type::clock::now() - std::chrono::seconds(2);
  // The source is made a day older than `before`. A copy that kept the source's time would fail
  // the comparison below; the two seconds allow for coarse file times.
  fs::last_write_time(picture, before - std::chrono::hours(24));
  open(3);
  QQuickItem* row = page_->find("row_background_image");
  click(row, {200, row->height() / 2});
  ASSERT_TRUE(
      QTest::qWaitFor([] { return !SettingsBridge::get().background_image().isEmpty(); }, kWait));
  const fs::path kept = paths_.launcher_dir / "background_image";
  EXPECT_EQ(read_text(kept), read_text(picture));
  EXPECT_GT(fs::last_write_time(kept), before);  // the background tells pictures apart by time
  EXPECT_EQ(applied_, 1);
  page_->settle();
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        // The setting holds the bare file name, not the full path under the launcher folder.
        return on_disk().appearance.background_image ==
               std::optional<std::string>("background_image");
      },
      kWait));
  EXPECT_EQ(in("row_background_darkness", "percentSlider")->isEnabled(), true);

  click(in("row_background_image", "removePill"), {20, 15});
  // Unlike the pick, removal is checked without polling: the file and the stored setting must both
  // be gone when click() returns.
  EXPECT_FALSE(fs::exists(kept));
  EXPECT_FALSE(on_disk().appearance.background_image.has_value());
  EXPECT_EQ(applied_, 2);
  page_->settle();
  EXPECT_NE(Page::find_in(row, QStringLiteral("chevron")), nullptr);
}

TEST_F(SettingsPagesEndToEnd, SchemeFolderMusicAndVolumesReachTheirPlaces) {
  open(3);
  click(page_->find("schemeCard_Frappe"), {45, 30});
  ASSERT_TRUE(QTest::qWaitFor([&] { return on_disk().appearance.palette == "Frappe"; }, kWait));

  open(4);
  click(page_->find("row_music_folder"), {200, 20});
  // The opener writes its record as it runs: wait for the whole line.
  const std::string line = paths_.music_dir.string() + "\n";
  ASSERT_TRUE(QTest::qWaitFor([&] { return read_text(home_.root() / "opened") == line; }, kWait))
      << read_text(home_.root() / "opened");

  // Music off: the player pauses and the panel closes.
  auto& music = MusicPlayerBridge::get();
  // The clip has to be loaded before play() can start it.
  ASSERT_TRUE(wait_player([](const auto& s) { return s.pending_loads == 0; }));
  music.play();
  ASSERT_TRUE(wait_player([](const auto& s) { return s.playing; }));
  music.set_panel_open(true);
  // The switch reaches the player through apply_music and settings_changed().
  click(in("row_music_enabled", "rowSwitch"), {22, 8});
  EXPECT_FALSE(SettingsBridge::get().music_enabled());
  ASSERT_TRUE(wait_player([](const auto& s) { return !s.playing; }));
  EXPECT_FALSE(music.panel_open());

  // A drag stores its volume on release; the player takes the one of the
  // window's state.
  QQuickItem* slider = in("row_main_volumn", "percentSlider");
  QTest::mousePress(&page_->view(), Qt::LeftButton, {}, slider->mapToScene({105, 10}).toPoint());
  QTest::mouseMove(&page_->view(), slider->mapToScene({120, 10}).toPoint());
  // During the drag the bridge already shows 40 while the store keeps 100.
  EXPECT_EQ(SettingsBridge::get().main_volumn(), 40);
  EXPECT_EQ(store_->get().music.main_volumn, 100);  // not yet stored
  QTest::mouseRelease(&page_->view(), Qt::LeftButton, {}, slider->mapToScene({120, 10}).toPoint());
  EXPECT_EQ(store_->get().music.main_volumn, 40);
  EXPECT_FLOAT_EQ(target_volume(), 0.40f);
  music_->focus_changed(false);
  // Without focus the background volume applies, 25 percent here, and focus brings back the main
  // one.
  EXPECT_FLOAT_EQ(target_volume(), 0.25f);
  music_->focus_changed(true);
  ASSERT_TRUE(QTest::qWaitFor([&] { return on_disk().music.main_volumn == 40; }, kWait));

  // After a restart everything shows again from the file.
  page_.reset();
  widget_gallery::reset_window_globals();
  // Set away from 40, so the label below can get its value only from the file through the mirror.
  SettingsBridge::get().set_main_volumn(100);
  auto again = std::make_shared<context::SettingsStore>(paths_.launcher_dir / "config.toml");
  ASSERT_TRUE(again->load());
  ui::globals::mirror_settings(again->get(), SettingsBridge::get());
  open(4);
  EXPECT_EQ(in("row_main_volumn", "rowBody")->property("description").toString(), "40%");
  EXPECT_EQ(in("row_main_volumn_background", "rowBody")->property("description").toString(), "25%");
  EXPECT_FALSE(in("row_music_enabled", "rowSwitch")->property("checked").toBool());
  open(3);
  EXPECT_TRUE(page_->find("schemeCard_Frappe")->property("selected").toBool());
}

}  // namespace
