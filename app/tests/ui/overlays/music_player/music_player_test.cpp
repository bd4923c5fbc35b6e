#include "ui/overlays/music_player/controller.hpp"

#include <gtest/gtest.h>

#include <QTest>

#include <atomic>
#include <chrono>
#include <thread>

#include "music/session.hpp"
#include "testing/audio.hpp"
#include "testing/fixtures.hpp"
#include "testing/log_capture.hpp"
#include "ui/overlays/music_player/music_player_bridge.hpp"
#include "ui/overlays/music_player/player_rules.hpp"
#include "ui/views/launch/controller.hpp"
#include "ui/views/settings/settings_bridge.hpp"
#include "widget_gallery.hpp"

// Named, not anonymous: the tests compile in batches, and this file's helpers
// share names with a neighbour's.
namespace music_player_test {

namespace mp = ui::overlays::music_player;
namespace player = music::player;
using pelmo_testing::Clip;
using ui::globals::MusicPlayerBridge;

// An f32 stereo 48 kHz device that swallows what it is given.
struct SilentDevice final : player::OutputDevice {
  std::shared_ptr<std::atomic<bool>> asleep;
  std::expected<player::OutputConfig, player::Error> configure() override {
    return player::OutputConfig{.period_frames = 480, .buffer_frames = 1920};
  }
  std::expected<void, player::WriteFailure> write(const void*, std::size_t) override { return {}; }
  std::expected<void, std::string> recover() override { return {}; }
  void idle() override { *asleep = true; }
};
struct Host final : player::OutputHost {
  bool present = true;
  // Set once the paused output has played out its silence and sleeps.
  std::shared_ptr<std::atomic<bool>> asleep = std::make_shared<std::atomic<bool>>(false);
  std::expected<std::unique_ptr<player::OutputDevice>, player::Error> default_device() override {
    if (!present) return std::unexpected(player::Error::no_device());
    auto device = std::make_unique<SilentDevice>();
    device->asleep = asleep;
    return device;
  }
};

TEST(MusicRules, FormatClock) {
  struct Case {
    double seconds;
    const char* text;
  } cases[] = {{-1, "00:00"},       {0.9, "00:00"},  {std::nan(""), "00:00"},
               {INFINITY, "00:00"}, {65.7, "01:05"}, {7503, "125:03"}};
  for (const auto& c : cases) EXPECT_EQ(mp::format_clock(c.seconds), QString(c.text)) << c.seconds;
  EXPECT_FLOAT_EQ(mp::progress(50, 200), 0.25f);
  EXPECT_FLOAT_EQ(mp::progress(5, 0), 0.0f);
  EXPECT_FLOAT_EQ(mp::progress(300, 200), 1.0f);
}

TEST(MusicRules, PreviousAndNext) {
  EXPECT_EQ(mp::previous_track(3, 1, 3.5), std::nullopt);  // restart
  EXPECT_EQ(mp::previous_track(3, 1, 2.0), std::optional<std::size_t>(0));
  EXPECT_EQ(mp::previous_track(3, 0, 2.0), std::optional<std::size_t>(2));
  EXPECT_EQ(mp::previous_track(3, std::nullopt, 0), std::optional<std::size_t>(2));
  EXPECT_EQ(mp::following_track(3, 2), 0u);
  EXPECT_EQ(mp::following_track(3, std::nullopt), 0u);
}

class MusicController : public ::testing::Test {
 protected:
  pelmo_testing::TempHome home;
  pelmo_testing::LogCapture log;
  QObject window;
  Host host;
  mp::Folders folders{home.root() / "music", home.root()};
  std::unique_ptr<mp::MusicPlayerController> music;
  // The music settings as the settings' store holds them.
  config::MusicConfig stored{.enabled = false,
                             .resume_on_startup = true,
                             .main_volumn = 100,
                             .main_volumn_background = 25};

  void SetUp() override {
    widget_gallery::app();
    MusicPlayerBridge::get().set_panel_open(false);
    std::filesystem::create_directories(folders.music_dir);
  }
  void TearDown() override { music.reset(); }

  // Whether a player runs.
  bool start() {
    music = std::make_unique<mp::MusicPlayerController>(&window, host, folders,
                                                        [this] { return stored; });
    return music->state() != nullptr;
  }

  void clip(Clip kind, const char* name) {
    pelmo_testing::write_clip(folders.music_dir, kind, name);
  }
  player::PlayerShared& shared() { return music->state()->player.shared(); }
  template <class F>
  auto locked(F&& f) {
    std::lock_guard lock(shared().lock);
    return f(shared().state);
  }
  // Lets the worker and the UI's event loop run until `done` holds.
  bool settle(const std::function<bool(player::PlayerState&)>& done) {
    for (int i = 0; i < 2000; ++i) {
      QCoreApplication::processEvents();
      if (locked(done)) {
        music->refresh_view();
        return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
  }
  bool idle() {
    return settle([](player::PlayerState& s) { return s.pending_loads == 0 && !s.pending_seek; });
  }
};

TEST_F(MusicController, WithoutADeviceNothingIsWired) {
  host.present = false;
  EXPECT_FALSE(start());
  EXPECT_TRUE(log.contains("pelmo_launcher::ui::overlays::music_player::wiring",
                           "background music is unavailable: no audio output device is available"));
  auto& bridge = MusicPlayerBridge::get();
  EXPECT_EQ(bridge.missing_handlers(), bridge.callback_names());
  bridge.toggle_play();
  EXPECT_EQ(bridge.position_text(), QStringLiteral("00:00"));
  EXPECT_FALSE(bridge.playing());
}

TEST_F(MusicController, StartsPausedOnTheSavedTrackAndFillsTheBridge) {
  clip(Clip::tone_1k, "b.wav");
  clip(Clip::tone_440_stereo, "A.wav");
  pelmo_testing::write_file(
      home.root() / "music_session.json",
      R"({"path":")" + (folders.music_dir / "b.wav").string() + R"(","current_time":0.5})");
  ASSERT_TRUE(start());
  auto& bridge = MusicPlayerBridge::get();
  EXPECT_TRUE(bridge.missing_handlers().isEmpty())
      << bridge.missing_handlers().join(",").toStdString();
  // The saved position comes back through a seek queued after the load.
  ASSERT_TRUE(settle([](player::PlayerState& s) { return !s.pending_seek && s.position > 0.45; }));
  EXPECT_EQ(bridge.tracks().count(), 2);
  EXPECT_EQ(bridge.tracks().row(0)->title, QStringLiteral("A.wav"));
  EXPECT_EQ(bridge.current_index(), 1);
  EXPECT_EQ(bridge.current_title(), QStringLiteral("b.wav"));
  EXPECT_FALSE(bridge.playing());  // music is off in the settings
  EXPECT_FLOAT_EQ(bridge.duration(), 1.0f);
  EXPECT_EQ(bridge.duration_text(), QStringLiteral("00:01"));
  EXPECT_NEAR(bridge.progress(), 0.5, 0.02);
  EXPECT_FALSE(bridge.loading());
  // Paused, nothing loading and the panel closed: no ticker.
  EXPECT_FALSE(music->state()->ticker.running());
  MusicPlayerBridge::get().set_panel_open(true);
  music->refresh_view();
  EXPECT_TRUE(music->state()->ticker.running());
  bridge.close_panel();
  EXPECT_FALSE(bridge.panel_open());
  music->refresh_view();
  EXPECT_FALSE(music->state()->ticker.running());
}

TEST_F(MusicController, PreviousNextAndToggles) {
  clip(Clip::quiet_200, "a.wav");
  clip(Clip::short_03, "b.wav");
  clip(Clip::short_03, "c.wav");
  ASSERT_TRUE(start());
  auto& bridge = MusicPlayerBridge::get();
  ASSERT_TRUE(idle());
  ASSERT_EQ(bridge.current_index(), 0);

  // Seeking by fraction: half of 200 s.
  bridge.seek(0.5);
  ASSERT_TRUE(settle([](player::PlayerState& s) { return !s.pending_seek && s.position >= 100; }));
  EXPECT_NEAR(bridge.position(), 100, 0.1);

  // Past 3 s "previous" restarts the track; before, it goes back, wrapping.
  locked([](player::PlayerState& s) { return s.position = 3.5; });
  bridge.previous();
  ASSERT_TRUE(settle([](player::PlayerState& s) { return !s.pending_seek && s.position < 0.1; }));
  EXPECT_EQ(bridge.current_index(), 0);
  bridge.previous();
  ASSERT_TRUE(idle());
  EXPECT_EQ(bridge.current_index(), 2);
  EXPECT_TRUE(bridge.playing());
  locked([](player::PlayerState& s) { return s.position = 2.0; });
  bridge.previous();
  ASSERT_TRUE(idle());
  EXPECT_EQ(bridge.current_index(), 1);

  bridge.toggle_play();  // pauses and saves
  EXPECT_FALSE(bridge.playing());
  EXPECT_EQ(music::session::load_saved_track(home.root() / "music_session.json")->path,
            (folders.music_dir / "b.wav").string());
  bridge.next();
  ASSERT_TRUE(idle());
  EXPECT_EQ(bridge.current_index(), 2);

  bridge.toggle_repeat();
  bridge.toggle_shuffle();
  EXPECT_TRUE(bridge.repeat());
  EXPECT_TRUE(bridge.shuffle());
  bridge.toggle_repeat();
  bridge.toggle_shuffle();

  // No current track: play/pause starts the first.
  bridge.pause();
  locked([](player::PlayerState& s) {
    s.current.reset();
    return 0;
  });
  bridge.toggle_play();
  ASSERT_TRUE(idle());
  EXPECT_EQ(bridge.current_index(), 0);
  EXPECT_TRUE(bridge.playing());
  EXPECT_TRUE(music->state()->ticker.running());

  // The current row clicked again plays it again from the start.
  bridge.play_track(0);
  EXPECT_TRUE(bridge.loading());
  ASSERT_TRUE(idle());
  EXPECT_EQ(bridge.current_index(), 0);

  // A track of unknown length cannot be sought.
  locked([](player::PlayerState& s) { return s.duration = 0; });
  bridge.seek(0.5);
  EXPECT_FALSE(locked([](player::PlayerState& s) { return s.pending_seek.has_value(); }));
}

TEST_F(MusicController, ShuffleOfTwoAlternates) {
  clip(Clip::quiet_200, "a.wav");
  clip(Clip::short_03, "b.wav");
  ASSERT_TRUE(start());
  auto& bridge = MusicPlayerBridge::get();
  ASSERT_TRUE(idle());
  bridge.toggle_shuffle();
  for (int expected : {1, 0, 1, 0}) {
    bridge.next();
    ASSERT_TRUE(idle());
    EXPECT_EQ(bridge.current_index(), expected);
  }
}

TEST_F(MusicController, EmptyPlaylistDoesNothing) {
  ASSERT_TRUE(start());
  auto& bridge = MusicPlayerBridge::get();
  ASSERT_TRUE(idle());
  for (auto action :
       {&MusicPlayerBridge::toggle_play, &MusicPlayerBridge::next, &MusicPlayerBridge::previous}) {
    (bridge.*action)();
  }
  EXPECT_EQ(bridge.current_index(), -1);
  EXPECT_FALSE(bridge.playing());
  EXPECT_FALSE(bridge.loading());
  EXPECT_EQ(bridge.tracks().count(), 0);
  EXPECT_FALSE(std::filesystem::exists(home.root() / "music_session.json"));
}

// The handlers a controller registered do nothing once it ended, and a new
// one starts again in the same process.
TEST_F(MusicController, EndsWithItsOwnerAndStartsAgain) {
  clip(Clip::quiet_200, "a.wav");
  ASSERT_TRUE(start());
  auto& bridge = MusicPlayerBridge::get();
  ASSERT_TRUE(idle());
  bridge.set_playlist_open(false);
  music.reset();
  for (auto action : {&MusicPlayerBridge::toggle_play, &MusicPlayerBridge::next,
                      &MusicPlayerBridge::toggle_playlist}) {
    (bridge.*action)();
  }
  bridge.set_visualizer_bars(48);
  EXPECT_FALSE(bridge.playing());
  EXPECT_FALSE(bridge.playlist_open());
  EXPECT_FALSE(std::filesystem::exists(home.root() / "music_session.json"));

  ASSERT_TRUE(start());
  ASSERT_TRUE(idle());
  bridge.play();
  ASSERT_TRUE(settle([](player::PlayerState& s) { return s.playing; }));
  EXPECT_TRUE(bridge.playing());
  EXPECT_EQ(bridge.current_index(), 0);
}

// Focus changes ramp between the two volume settings; a settings change
// applies at once.
TEST_F(MusicController, VolumeFollowsFocusAndSettings) {
  ASSERT_TRUE(start());
  // Each ramp starts from the volume the output last played at; once the
  // output sleeps, that stays the starting 100 %.
  for (int i = 0; i < 2000 && !*host.asleep; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  ASSERT_TRUE(*host.asleep);
  auto volume = [&] {
    return locked([](player::PlayerState& s) {
      return std::make_tuple(s.target_volume, s.ramp_from, s.ramp_start.has_value());
    });
  };
  EXPECT_EQ(volume(), std::make_tuple(1.0f, 1.0f, false));
  music->focus_changed(false);
  EXPECT_EQ(volume(), std::make_tuple(0.25f, 1.0f, true));
  music->focus_changed(false);  // no change, no new ramp
  EXPECT_EQ(std::get<0>(volume()), 0.25f);
  stored.main_volumn_background = 10;
  music->settings_changed();
  EXPECT_EQ(volume(), std::make_tuple(0.10f, 0.10f, false));
  music->focus_changed(true);
  EXPECT_EQ(std::get<0>(volume()), 1.0f);
  EXPECT_TRUE(std::get<2>(volume()));
  stored.main_volumn = 140;  // 100 %, as applied: the ramp goes on
  music->settings_changed();
  EXPECT_EQ(volume(), std::make_tuple(1.0f, 1.0f, true));
  stored.main_volumn = 40;
  music->settings_changed();
  EXPECT_EQ(volume(), std::make_tuple(0.4f, 0.4f, false));
}

// While a track plays the bars come from the spectrum, one per bar the strip
// asked for, in the same list model.
TEST_F(MusicController, LevelsWhilePlaying) {
  clip(Clip::quiet_200, "a.wav");
  stored.enabled = true;
  ASSERT_TRUE(start());
  auto& bridge = MusicPlayerBridge::get();
  bridge.set_visualizer_bars(48);
  EXPECT_EQ(shared().analysis_size.load(), 512u);
  ASSERT_TRUE(idle());
  bridge.play();
  ASSERT_TRUE(settle([](player::PlayerState& s) { return s.playing && s.analyser.spectrum_time; }));
  EXPECT_TRUE(bridge.track_playing());
  auto* model = bridge.visualizer_levels_model();
  EXPECT_EQ(bridge.visualizer_levels().count(), 48);
  bridge.set_visualizer_bars(0);
  QCoreApplication::processEvents();  // the bridge follows the count in the next turn
  EXPECT_EQ(bridge.visualizer_levels().count(), 0);
  EXPECT_EQ(bridge.visualizer_levels_model(), model);
  stored.enabled = false;
  bridge.set_panel_open(true);
  music->settings_changed();
  EXPECT_FALSE(bridge.playing());
  EXPECT_FALSE(bridge.track_playing());
  EXPECT_FALSE(bridge.panel_open());
}

// The game has started: music pauses, and its place is saved, only when the
// launch asks for silence.
TEST_F(MusicController, GameStartPausesWhenTheLaunchAsks) {
  clip(Clip::quiet_200, "a.wav");
  ASSERT_TRUE(start());
  auto& bridge = MusicPlayerBridge::get();
  ASSERT_TRUE(idle());
  support::ui::RequestGeneration attempts;
  for (bool pause : {false, true}) {
    bridge.play();
    ASSERT_TRUE(settle([](player::PlayerState& s) { return s.playing; }));
    auto listener = ui::views::launch::make_listener({}, {}, &window, attempts.bump(), nullptr,
                                                     [&] { music->pause_for_game_launch(); });
    listener(usecases::launch::LaunchEvent{usecases::launch::LaunchEvent::Finished{false, pause}});
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(locked([](player::PlayerState& s) { return s.playing; }), !pause) << pause;
  }
  EXPECT_TRUE(std::filesystem::exists(home.root() / "music_session.json"));
}

}  // namespace music_player_test
