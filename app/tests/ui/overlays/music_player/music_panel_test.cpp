#include <gtest/gtest.h>

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <atomic>
#include <functional>
#include <thread>

#include "testing/audio.hpp"
#include "testing/fixtures.hpp"
#include "ui/globals/ui_globals.hpp"
#include "ui/main_window.hpp"
#include "ui/overlays/music_player/controller.hpp"
#include "ui/services/app_config/language.hpp"
#include "widget_gallery.hpp"

namespace {

namespace mp = ui::overlays::music_player;
namespace player = music::player;
using pelmo_testing::Clip;
using widget_gallery::Page;
using Globals = ui::globals::UiGlobals;

struct SilentDevice final : player::OutputDevice {
  std::expected<player::OutputConfig, player::Error> configure() override {
    return player::OutputConfig{.period_frames = 480, .buffer_frames = 1920};
  }
  std::expected<void, player::WriteFailure> write(const void*, std::size_t) override { return {}; }
  std::expected<void, std::string> recover() override { return {}; }
};
struct Host final : player::OutputHost {
  bool present = true;
  std::expected<std::unique_ptr<player::OutputDevice>, player::Error> default_device() override {
    if (!present) return std::unexpected(player::Error::no_device());
    return std::make_unique<SilentDevice>();
  }
};

class MusicPanelTest : public ::testing::Test {
 protected:
  pelmo_testing::TempHome home;
  Host host;
  mp::Folders folders{home.root() / "music", home.root()};
  std::unique_ptr<mp::MusicPlayerController> music;
  std::atomic<int> opened{0};
  std::unique_ptr<QQmlApplicationEngine> engine;
  std::unique_ptr<ui::MainWindow> main;

  void SetUp() override {
    widget_gallery::app();
    auto& g = Globals::require();
    g.navigation_state().set_current_view(QStringLiteral("game"));
    g.settings_bridge().set_palette_follow_system(false);
    g.settings_bridge().set_palette(QStringLiteral("Mocha"));
    g.settings_bridge().set_music_enabled(true);
    g.settings_bridge().set_show_visualizer(true);
    g.settings_bridge().set_resume_on_startup(true);
    g.music_player_bridge().set_panel_open(false);
    g.music_player_bridge().set_playlist_open(false);
    std::filesystem::create_directories(folders.music_dir);
    engine = std::make_unique<QQmlApplicationEngine>();
    auto created = ui::MainWindow::create(*engine);
    ASSERT_TRUE(created) << created.error();
    main = std::move(*created);
    main->set_is_linux(true);
    window()->resize(1000, 600);
    window()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window()));
    ASSERT_TRUE(widget_gallery::overlays_made(*window()));
  }
  void TearDown() override {
    Globals::require().settings_bridge().set_show_visualizer(true);
    music.reset();
    engine.reset();
    main.reset();
  }

  QQuickWindow* window() { return main->window(); }
  QQuickItem* find(const char* name) {
    return Page::find_in(window()->contentItem(), QString::fromLatin1(name));
  }
  bool start_player() {
    player::StartOptions options;
    options.open = [this](const std::filesystem::path& path) {
      ++opened;
      return player::open_audio_file(path);
    };
    // Music on and the last track resumed, as the settings set in SetUp say.
    const config::MusicConfig stored{.enabled = true, .resume_on_startup = true};
    music = std::make_unique<mp::MusicPlayerController>(
        window(), host, folders, [stored] { return stored; }, std::move(options));
    // The title bar's music button, as the window's own controller forwards it.
    main->on_toggle_music_panel([this] { music->toggle_panel(); });
    return music->state() != nullptr;
  }
  ui::globals::MusicPlayerBridge& bridge() { return Globals::require().music_player_bridge(); }
  template <class F>
  auto locked(F&& f) {
    auto& shared = music->state()->player.shared();
    std::lock_guard lock(shared.lock);
    return f(shared.state);
  }
  // The start-up command sets playback going just after its load is done.
  bool wait_playing() {
    return wait_until([](player::PlayerState& s) { return s.playing; });
  }
  bool wait_idle() {
    return wait_until(
        [](player::PlayerState& s) { return s.pending_loads == 0 && !s.pending_seek; });
  }
  bool wait_until(const std::function<bool(player::PlayerState&)>& done) {
    for (int i = 0; i < 2000; ++i) {
      QCoreApplication::processEvents();
      if (locked(done)) {
        music->refresh_view();
        settle();
        return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
  }
  void settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    window()->grabWindow();
  }
  // Waits, laying the window out meanwhile, until `done` holds.
  bool settle_until(const std::function<bool()>& done) {
    return QTest::qWaitFor(
        [&] {
          settle();
          return done();
        },
        10000);
  }
  // The panel's entrance or leave has run its course.
  bool panel_at_rest(bool open) {
    return settle_until([&] {
      QQuickItem* panel = find("musicPanel");
      return panel->property("music_panel_appear").toDouble() == (open ? 1.0 : 0.0) &&
             panel->property("music_panel_slide").toDouble() == (open ? 0.0 : -8.0) &&
             panel->isVisible() == open;
    });
  }
  void open_panel() {
    main->toggle_music_panel();
    if (!music || music->state() == nullptr) bridge().set_panel_open(!bridge().panel_open());
    ASSERT_TRUE(panel_at_rest(true));
  }
  void wait_fade() {
    ASSERT_TRUE(settle_until([] { return !Globals::require().theme().fading(); }));
  }
  QImage shot(const char* name) {
    QImage image = window()->grabWindow();
    EXPECT_TRUE(image.save(widget_gallery::screenshot_path(name)));
    return image;
  }
  QPoint centre(QQuickItem* item) {
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
  }
  QPoint at(QQuickItem* item, double fraction) {
    return item->mapToScene(QPointF(item->width() * fraction, 2)).toPoint();
  }
};

TEST_F(MusicPanelTest, NoDeviceReadsNoMusic) {
  host.present = false;
  ASSERT_FALSE(start_player());
  open_panel();
  auto* title = find("musicTitle");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->property("text").toString(), QStringLiteral("No music"));
  EXPECT_EQ(find("musicPosition")->property("text").toString(), QStringLiteral("00:00"));
  EXPECT_EQ(find("musicDuration")->property("text").toString(), QStringLiteral("00:00"));
  QTest::mouseClick(window(), Qt::LeftButton, {}, centre(find("musicPlay")));
  settle();
  EXPECT_FALSE(bridge().playing());
  shot("music-panel-no-music.png");
}

TEST_F(MusicPanelTest, PlayingBusyAndLatte) {
  pelmo_testing::write_clip(folders.music_dir, Clip::quiet_200,
                            "A very long title of a track that will not fit the card.wav");
  // Long enough to play on however slowly the test goes: a track that ends
  // moves the player on to the next one.
  pelmo_testing::write_clip(folders.music_dir, Clip::quiet_200, "b long.wav");
  pelmo_testing::write_file(
      home.root() / "music_session.json",
      R"({"path":")" + (folders.music_dir / "b long.wav").string() + R"(","current_time":0.4})");
  ASSERT_TRUE(start_player());
  ASSERT_TRUE(wait_playing());
  open_panel();
  ASSERT_TRUE(bridge().playing());
  auto* card = find("musicCard");
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->mapToScene(QPointF(0, 0)), QPointF(1000 - 16 - 340, 44 + 16));
  EXPECT_EQ(card->size(), QSizeF(340, 125));
  EXPECT_EQ(find("musicTitle")->property("text").toString(), QStringLiteral("b long.wav"));
  EXPECT_EQ(find("musicPlay")->property("icon_name").toString(),
            QStringLiteral("pause-circle-outline"));
  // The nine cells: 34 px buttons and two 24 px gaps.
  EXPECT_EQ(find("musicShuffle")->mapToScene(QPointF(0, 0)).x(), 1000 - 16 - 340 + 16);
  EXPECT_EQ(find("musicPrevious")->mapToScene(QPointF(0, 0)).x(), 644 + 16 + 34 * 2 + 2 * 3 + 24);
  EXPECT_EQ(find("musicPlaylist")->mapToScene(QPointF(0, 0)).x(), 644 + 16 + 308 - 34);
  shot("music-panel-playing.png");
  bridge().pause();

  // A command in flight: the title and the fill dim.
  locked([](player::PlayerState& s) { return s.pending_loads = 1; });
  music->refresh_view();
  const QColor dimmed = Globals::require().theme().subtext0();
  EXPECT_TRUE(settle_until(
      [&] { return find("musicTitle")->property("color").value<QColor>() == dimmed; }));
  shot("music-panel-busy.png");
  locked([](player::PlayerState& s) { return s.pending_loads = 0; });

  Globals::require().settings_bridge().set_palette(QStringLiteral("Latte"));
  music->refresh_view();
  wait_fade();
  shot("music-panel-latte.png");
  Globals::require().settings_bridge().set_palette(QStringLiteral("Mocha"));
}

TEST_F(MusicPanelTest, SeekDragPausesSeeksAndResumes) {
  pelmo_testing::write_clip(folders.music_dir, Clip::quiet_200, "long.wav");
  ASSERT_TRUE(start_player());
  ASSERT_TRUE(wait_idle());
  bridge().play();
  open_panel();
  auto* bar = find("musicProgressArea");
  ASSERT_NE(bar, nullptr);
  QTest::mousePress(window(), Qt::LeftButton, {}, at(bar, 0.25));
  settle();
  EXPECT_FALSE(bridge().playing());
  const auto seeks = locked([](player::PlayerState& s) { return s.seek_counter; });
  QTest::mouseMove(window(), at(bar, 0.5));
  settle();
  // The move may reach the bar with a later frame; its seek follows it.
  ASSERT_TRUE(wait_until([seeks](player::PlayerState& s) {
    return s.seek_counter > seeks && s.pending_loads == 0 && !s.pending_seek;
  }));
  // The panel shows the player's position with its next refresh.
  EXPECT_TRUE(settle_until([&] { return std::abs(bridge().position() - 100) <= 1.5; }))
      << bridge().position();
  QTest::mouseRelease(window(), Qt::LeftButton, {}, at(bar, 0.5));
  settle();
  EXPECT_TRUE(bridge().playing());

  // Closing the panel mid-drag: the drag ends when the 150 ms leave phase
  // does, and the playback it paused resumes.
  QTest::mousePress(window(), Qt::LeftButton, {}, at(bar, 0.1));
  settle();
  EXPECT_FALSE(bridge().playing());
  auto* machine = find("musicPanel")->property("machine").value<QObject*>();
  QString resumed_in;
  QObject::connect(&bridge(), &ui::globals::MusicPlayerBridge::playingChanged, machine, [&] {
    if (bridge().playing()) resumed_in = machine->property("state").toString();
  });
  bridge().close_panel();
  EXPECT_EQ(machine->property("state").toString(), QStringLiteral("leaving"));
  EXPECT_FALSE(bridge().playing());
  ASSERT_TRUE(settle_until([&] { return bridge().playing(); }));
  EXPECT_EQ(resumed_in, QStringLiteral("closed"));
  EXPECT_EQ(find("musicPanel")->property("visible").toBool(), false);
  QTest::mouseRelease(window(), Qt::LeftButton, {}, at(bar, 0.1));
}

// While the panel fades out it takes no clicks: neither its buttons nor the
// backdrop answer, and a new open makes them answer again.
TEST_F(MusicPanelTest, AClosingPanelTakesNoClicks) {
  ASSERT_TRUE(start_player());
  ASSERT_TRUE(wait_idle());
  open_panel();
  auto* machine = find("musicPanel")->property("machine").value<QObject*>();
  const bool shuffle = bridge().shuffle();
  bridge().close_panel();
  ASSERT_EQ(machine->property("state").toString(), QStringLiteral("leaving"));
  EXPECT_FALSE(find("musicPanel")->isEnabled());
  QTest::mouseClick(window(), Qt::LeftButton, {}, centre(find("musicShuffle")));
  settle();
  EXPECT_EQ(bridge().shuffle(), shuffle);
  ASSERT_TRUE(panel_at_rest(false));

  open_panel();
  EXPECT_TRUE(find("musicPanel")->isEnabled());
  QTest::mouseClick(window(), Qt::LeftButton, {}, centre(find("musicShuffle")));
  ASSERT_TRUE(settle_until([&] { return bridge().shuffle() != shuffle; }));
  bridge().toggle_shuffle();
}

TEST_F(MusicPanelTest, PlaylistOpensBelowTheCardAndPlaysRows) {
  for (const char* name : {"one.wav", "two.wav"}) {
    pelmo_testing::write_clip(folders.music_dir, Clip::short_03, name);
  }
  ASSERT_TRUE(start_player());
  ASSERT_TRUE(wait_idle());
  open_panel();
  QTest::mouseClick(window(), Qt::LeftButton, {}, centre(find("musicPlaylist")));
  ASSERT_TRUE(settle_until([&] {
    QQuickItem* panel = find("musicPanel");
    return panel->property("playlist_appear").toDouble() == 1.0 &&
           panel->property("playlist_slide").toDouble() == 0.0;
  }));
  auto* popover = find("playlistPopover");
  ASSERT_NE(popover, nullptr);
  EXPECT_EQ(popover->mapToScene(QPointF(0, 0)), QPointF(644, 44 + 16 + 125 + 12));
  EXPECT_EQ(popover->height(), 26 * 2 + 28);
  const auto rows = Page::find_all(popover, QStringLiteral("playlistRow"));
  ASSERT_EQ(rows.size(), 2);
  // The current row clicked plays it again.
  const int before = opened;
  QTest::mouseClick(window(), Qt::LeftButton, {}, centre(rows[0]));
  ASSERT_TRUE(wait_idle());
  EXPECT_EQ(opened, before + 1);
  EXPECT_EQ(bridge().current_index(), 0);
  EXPECT_TRUE(bridge().playing());
  bridge().pause();
  settle();
  // Closing and opening the panel keeps the playlist open with it.
  bridge().close_panel();
  ASSERT_TRUE(panel_at_rest(false));
  EXPECT_EQ(find("playlistPopover"), nullptr);
  open_panel();
  EXPECT_NE(find("playlistPopover"), nullptr);
}

// The popover on its own: empty, one track, a scrolled long list.
TEST(MusicPages, PlaylistHeights) {
  widget_gallery::app();
  auto& bridge = Globals::require().music_player_bridge();
  struct Case {
    int rows;
    double available;
    double height;
    const char* shot;
  } cases[] = {{0, 556, 64, "playlist-empty.png"},
               {1, 556, 54, "playlist-one.png"},
               {11, 556, 314, nullptr},
               {30, 556, 320, "playlist-scroll.png"},
               {30, 356, 187, nullptr}};
  for (const auto& c : cases) {
    std::vector<ui::models::MusicTrackRow> rows;
    for (int i = 0; i < c.rows; ++i) {
      rows.push_back({QStringLiteral("Track %1 of the music folder.mp3").arg(i + 1), {}});
    }
    bridge.tracks().set_rows(rows);
    bridge.set_current_index(c.rows > 2 ? 2 : 0);
    Page page(QStringLiteral("MusicPages.qml"),
              {{"show_strip", false}, {"available_height", c.available}});
    ASSERT_TRUE(page.errors().isEmpty()) << page.errors().toStdString();
    ASSERT_TRUE(page.show());
    page.settle();
    auto* popover = page.find("playlistPopover");
    ASSERT_NE(popover, nullptr);
    EXPECT_EQ(popover->height(), c.height) << c.rows;
    EXPECT_EQ(page.find("playlistEmpty")->isVisible(), c.rows == 0);
    EXPECT_EQ(page.find("playlistScrollbar")->isVisible(), c.rows > 11);
    if (c.rows == 30) {
      auto* scroller = popover->property("scroller").value<QObject*>();
      QMetaObject::invokeMethod(scroller, "jump_to", Q_ARG(double, 120.0));
      page.settle();
      EXPECT_EQ(page.find("playlistContent")->y(), -120);
    }
    if (c.shot != nullptr) {
      EXPECT_TRUE(page.grab().save(widget_gallery::screenshot_path(c.shot)));
    }
  }
  bridge.tracks().set_rows({});
}

TEST(MusicPages, SpectrumStrip) {
  widget_gallery::app();
  auto& bridge = Globals::require().music_player_bridge();
  std::vector<int> asked;
  bridge.on_set_visualizer_bars([&](int count) { asked.push_back(count); });
  struct Case {
    double width;
    int bars;
  } cases[] = {{200, 32}, {1000, 100}, {4000, 256}};
  for (const auto& c : cases) {
    asked.clear();
    Page page(QStringLiteral("MusicPages.qml"), {{"strip_width", c.width}});
    ASSERT_TRUE(page.errors().isEmpty()) << page.errors().toStdString();
    ASSERT_TRUE(page.show());
    page.settle();
    EXPECT_EQ(asked, std::vector<int>{c.bars});
    auto* strip = page.find("spectrumVisualizer");
    EXPECT_EQ(strip->property("bar_count").toInt(), c.bars);
    EXPECT_EQ(Page::find_all(page.find("spectrumDashes"), QStringLiteral("spectrumDash")).size(),
              c.bars);
    if (c.width == 1000) {
      EXPECT_TRUE(page.grab().save(widget_gallery::screenshot_path("visualizer-idle.png")));
      // A window resize asks again.
      page.root()->setProperty("strip_width", 400.0);
      page.settle();
      EXPECT_EQ(asked, (std::vector<int>{100, 40}));
    }
  }
  bridge.on_set_visualizer_bars(nullptr);
}

// Live bars through the real player: a 1 kHz tone.
TEST_F(MusicPanelTest, VisualizerLive) {
  pelmo_testing::write_clip(folders.music_dir, Clip::quiet_200, "a.wav");
  std::vector<std::int16_t> tone = pelmo_testing::sine(1000, 10, 44100, 1, 0.5);
  pelmo_testing::write_wav(folders.music_dir / "b.wav", 44100, 1, tone);
  pelmo_testing::write_file(home.root() / "music_session.json",
                            R"({"path":")" + (folders.music_dir / "b.wav").string() + R"("})");
  ASSERT_TRUE(start_player());
  ASSERT_TRUE(wait_idle());
  ASSERT_TRUE(wait_playing());
  // The strip is made while the bridge still says nothing plays (its next
  // refresh is due): it follows the playback without a binding loop.
  bridge().set_track_playing(false);
  Page page(QStringLiteral("MusicPages.qml"), {{"strip_width", 1000.0}});
  ASSERT_TRUE(page.errors().isEmpty()) << page.errors().toStdString();
  ASSERT_TRUE(page.show());
  EXPECT_EQ(music->state()->bar_state.bar_count, 100u);
  // The spectrum settles within a second or so of playback; a loaded
  // machine may take longer.
  QList<QQuickItem*> bars;
  double tallest = 0;
  for (int i = 0; i < 300 && tallest <= 40; ++i) {
    QTest::qWait(20);
    music->refresh_view();
    page.settle();
    bars = Page::find_all(page.find("spectrumBars"), QStringLiteral("spectrumBar"));
    for (auto* bar : bars) tallest = std::max(tallest, bar->height());
  }
  EXPECT_EQ(bridge().visualizer_levels().count(), 100);
  EXPECT_EQ(bars.size(), 100);
  EXPECT_GT(tallest, 40);
  EXPECT_TRUE(page.grab().save(widget_gallery::screenshot_path("visualizer-live.png")));
}

// The strip along the game view's bottom edge, fed by the real player: live
// bars while a tone plays, dashes while paused, and with the setting off no
// strip and no analysis, though the music plays on.
TEST_F(MusicPanelTest, GameViewStripFollowsPlaybackAndTheSetting) {
  std::vector<std::int16_t> tone = pelmo_testing::sine(1000, 30, 44100, 1, 0.5);
  pelmo_testing::write_wav(folders.music_dir / "tone.wav", 44100, 1, tone);
  pelmo_testing::write_file(home.root() / "music_session.json",
                            R"({"path":")" + (folders.music_dir / "tone.wav").string() + R"("})");
  // As at start-up: the window is made, the player wired, then the window
  // shown; only a shown window has the strip.
  window()->hide();
  // A strip still being made when the window hides goes once its loader has
  // dropped it, which may take a turn of the event loop.
  EXPECT_TRUE(settle_until([&] { return find("spectrumVisualizer") == nullptr; }));
  ASSERT_TRUE(start_player());
  window()->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window()));
  ASSERT_TRUE(wait_idle());
  ASSERT_TRUE(wait_playing());
  auto& shared = music->state()->player.shared();
  auto* strip = find("spectrumVisualizer");
  ASSERT_NE(strip, nullptr);
  // The bar rectangle's first child, as wide as the view, on its bottom edge.
  auto* bar = find("actionBar");
  ASSERT_TRUE(settle_until(
      [&] { return strip->mapToScene(QPointF(0, 56)) == bar->mapToScene(QPointF(0, 56)); }));
  EXPECT_EQ(strip->width(), find("gameView")->width());
  EXPECT_EQ(strip->property("bar_count").toInt(), 100);
  EXPECT_EQ(music->state()->bar_state.bar_count, 100u);
  EXPECT_TRUE(shared.spectrum_wanted);

  auto bars = [&] { return Page::find_all(find("spectrumBars"), QStringLiteral("spectrumBar")); };
  auto dashes = [&] {
    return Page::find_all(find("spectrumDashes"), QStringLiteral("spectrumDash"));
  };
  auto tallest = [&] {
    double most = 0;
    for (auto* b : bars()) most = std::max(most, b->height());
    return most;
  };
  // The ticker refreshes the bars while music plays; the spectrum settles
  // within a second or so.
  ASSERT_TRUE(settle_until([&] { return bars().size() == 100 && tallest() > 40; }));
  EXPECT_TRUE(dashes().isEmpty());
  EXPECT_NE(find("frameClock"), nullptr);
  shot("game-view-visualizer-playing.png");
  // The language changes while the bars move: every binding of the strip
  // holds (a loop would print its warning and fail the test).
  for (const char* language : {"de_DE", "ja_JP", "zh_CN", "ko_KR", "ru_RU", "en_US", ""}) {
    ui::services::app_config::apply_language(language);
    ASSERT_TRUE(settle_until([&] { return bars().size() == 100 && dashes().isEmpty(); }));
  }
  ui::services::app_config::reset_language_for_tests();

  bridge().pause();
  ASSERT_TRUE(settle_until([&] { return dashes().size() == 100; }));
  EXPECT_TRUE(bars().isEmpty());
  EXPECT_EQ(find("frameClock"), nullptr);
  shot("game-view-visualizer-paused.png");

  bridge().play();
  ASSERT_TRUE(wait_playing());
  Globals::require().settings_bridge().set_show_visualizer(false);
  settle();
  EXPECT_EQ(find("spectrumVisualizer"), nullptr);
  EXPECT_EQ(music->state()->bar_state.bar_count, 0u);
  EXPECT_FALSE(shared.spectrum_wanted);
  // Half a second of music later the analysis has not moved.
  const auto spectrum_time =
      locked([](player::PlayerState& s) { return s.analyser.spectrum_time; });
  const double position = locked([](player::PlayerState& s) { return s.position; });
  ASSERT_TRUE(wait_until([&](player::PlayerState& s) { return s.position > position + 0.5; }));
  locked([&](player::PlayerState& s) {
    EXPECT_EQ(s.analyser.spectrum_time, spectrum_time);
    EXPECT_TRUE(s.analyser.history.empty());
    return 0;
  });
  EXPECT_EQ(bridge().visualizer_levels().count(), 0);
  EXPECT_TRUE(bridge().track_playing());
  shot("game-view-visualizer-off.png");

  // Back on: the strip tells its count again and the bars return.
  Globals::require().settings_bridge().set_show_visualizer(true);
  ASSERT_TRUE(settle_until([&] { return bars().size() == 100; }));
  EXPECT_TRUE(shared.spectrum_wanted);
}

}  // namespace
