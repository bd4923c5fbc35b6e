#include <gtest/gtest.h>

#include <atomic>

#include "harness.hpp"
#include "music/session.hpp"
#include "testing/audio.hpp"
#include "testing/fixtures.hpp"
#include "testing/log_capture.hpp"

namespace {

using namespace music_test;
using music::Track;
using pelmo_testing::Clip;

music::Playlist playlist_of(const std::vector<std::filesystem::path>& files) {
  auto tracks = std::make_shared<std::vector<Track>>();
  for (const auto& f : files) tracks->push_back({f.filename().string(), f.string()});
  return tracks;
}

struct PlayerTest : ::testing::Test {
  pelmo_testing::TempHome home;
  Harness h;
  void SetUp() override { h.shared->session_file = home.root() / "music_session.json"; }
  void start_with(music::Playlist playlist, std::optional<music::SavedTrack> saved = {},
                  bool enabled = true, bool resume = true) {
    h.start();
    h.locked([](PlayerState& s) { return s.pending_loads += 1; });
    ASSERT_FALSE(send_command(*h.shared, Start{saved, std::move(playlist), enabled, resume}));
    ASSERT_TRUE(h.wait_for([](PlayerState& s) { return s.pending_loads == 0; }));
  }
};

// A mono 44.1 kHz file comes out resampled on both channels of a 48 kHz output.
TEST_F(PlayerTest, PlaysMonoOnBothChannelsAtTheOutputRate) {
  const auto wav = pelmo_testing::write_clip(home.tmp(), Clip::tone_1k, "tone.wav");
  const auto mp3 = home.tmp() / "tone.mp3";
  pelmo_testing::encode(wav, mp3, true);
  start_with(playlist_of({mp3}), music::SavedTrack{mp3.string(), 0});
  EXPECT_TRUE(h.wait_for([](PlayerState& s) { return s.playing && s.loaded; }));
  const auto out = h.play(24000);
  for (int channel : {0, 1}) {
    EXPECT_NEAR(frequency(std::span(out).subspan(4800, 38400), channel, 48000), 1000, 1);
  }
  EXPECT_NEAR(peak(std::span(out).subspan(4800, 38400)), 0.5, 0.03);
}

// Three channels at 48 kHz: the frames straddle the end of the ring's block
// as it wraps, and each still comes out whole, in order, on every channel.
TEST_F(PlayerTest, PlaysFramesWholeAcrossTheRingsWrap) {
  const auto wav = home.tmp() / "five.wav";
  pelmo_testing::write_wav(wav, 44100, 1, pelmo_testing::sine(1000, 5.0, 44100, 1, 0.5));
  Harness three(48000, 3);
  three.shared->session_file = home.root() / "music_session.json";
  three.start();
  three.locked([](PlayerState& s) { return s.pending_loads += 1; });
  ASSERT_FALSE(send_command(
      *three.shared, Start{music::SavedTrack{wav.string(), 0}, playlist_of({wav}), true, true}));
  ASSERT_TRUE(three.wait_for([](PlayerState& s) { return s.playing && s.loaded; }));
  std::vector<float> buffer(480 * 3);
  auto now = Clock::now();
  float last = 0;
  for (int period = 0; period < 400; ++period) {  // 4 s
    ASSERT_TRUE(three.wait_for([&](PlayerState& s) { return s.ring.size() >= buffer.size(); }));
    render_output(*three.shared, buffer, 3, now);
    now += std::chrono::milliseconds(10);
    for (std::size_t i = 0; i < buffer.size(); i += 3) {
      ASSERT_EQ(buffer[i], buffer[i + 1]) << period << " " << i;
      ASSERT_EQ(buffer[i], buffer[i + 2]) << period << " " << i;
      // A 1 kHz sine of half scale moves at most 0.066 from one frame to the next.
      if (period > 0 || i > 0) {
        ASSERT_LT(std::fabs(buffer[i] - last), 0.07f) << period << " " << i;
      }
      last = buffer[i];
    }
  }
}

TEST(Seek, ClampsAndNeedsAKnownDuration) {
  PlayerShared shared(48000, 2);
  shared.state.loaded = true;
  shared.state.duration = 1.0;
  struct Case {
    double request;
    double target;
  } cases[] = {{-5, 0}, {0.5, 0.5}, {30, 1.0}};
  for (const auto& c : cases) {
    seek(shared, c.request);
    ASSERT_TRUE(shared.state.pending_seek);
    EXPECT_DOUBLE_EQ(shared.state.pending_seek->target, c.target);
  }
  EXPECT_EQ(shared.state.pending_seek->id, 3u);
  shared.state.pending_seek.reset();
  seek(shared, std::nan(""));
  EXPECT_FALSE(shared.state.pending_seek);
  shared.state.duration = 0;
  seek(shared, 0.5);
  EXPECT_FALSE(shared.state.pending_seek);
}

// The worker carries a seek out: the ring restarts at the target.
TEST_F(PlayerTest, SeekRestartsTheOutputAtTheTarget) {
  const auto wav = pelmo_testing::write_clip(home.tmp(), Clip::tone_440_stereo, "a.wav");
  start_with(playlist_of({wav}), {}, false, false);
  // After the whole file is buffered (the stream has ended), too.
  ASSERT_TRUE(h.wait_for([](PlayerState& s) { return s.ring.size() >= 95998; }));
  seek(*h.shared, 0.75);
  ASSERT_TRUE(
      h.wait_for([](PlayerState& s) { return s.position > 0.7 && s.ring.size() >= 23990; }));
  // A quarter second is left: 12,000 frames.
  EXPECT_NEAR(h.locked([](PlayerState& s) { return static_cast<double>(s.ring.size()); }), 24000,
              2);
  EXPECT_NEAR(h.locked([](PlayerState& s) { return s.position; }), 0.75, 1e-3);
}

// The saved position comes back by a seek, whether or not playback resumes.
TEST_F(PlayerTest, StartResumesTheSavedTrackAndPosition) {
  const auto a = pelmo_testing::write_clip(home.tmp(), Clip::tone_1k, "a.wav");
  const auto b = pelmo_testing::write_clip(home.tmp(), Clip::tone_440_stereo, "b.wav");
  start_with(playlist_of({a, b}), music::SavedTrack{b.string(), 0.5}, true, false);
  ASSERT_TRUE(h.wait_for(
      [](PlayerState& s) { return !s.pending_seek && s.ring.size() > 0 && s.position > 0.45; }));
  EXPECT_EQ(h.locked([](PlayerState& s) { return s.current; }), std::optional<std::size_t>(1));
  EXPECT_FALSE(h.locked([](PlayerState& s) { return s.playing; }));
  EXPECT_NEAR(h.locked([](PlayerState& s) { return s.position; }), 0.5, 0.05);
}

TEST_F(PlayerTest, AFileWithoutAudioFailsAndNothingPlays) {
  pelmo_testing::LogCapture log;
  const auto text = home.tmp() / "x.flac";
  pelmo_testing::write_file(text, "not audio at all\n");
  const auto good = pelmo_testing::write_clip(home.tmp(), Clip::tone_1k, "y.wav");
  start_with(playlist_of({text, good}), {}, true, true);
  play_track(*h.shared, 0);
  ASSERT_TRUE(h.wait_for([](PlayerState& s) { return s.pending_loads == 0; }));
  const std::string reason =
      "could not decode '" + text.string() + "': the file holds no decodable audio track";
  EXPECT_TRUE(log.contains("music::player", "failed to play '" + text.string() + "': " + reason));
  h.locked([&](PlayerState& s) {
    EXPECT_EQ(s.last_error, reason);
    EXPECT_FALSE(s.loaded || s.playing);
    EXPECT_EQ(s.current, std::optional<std::size_t>(0));  // no skip to the next track
    return 0;
  });
  // Resuming opens it again, without starting.
  resume(*h.shared);
  ASSERT_TRUE(h.wait_for([](PlayerState& s) { return s.pending_loads == 0; }));
  EXPECT_EQ(log.count("music::player", "failed to play"), 3u);  // start, play, resume
  EXPECT_FALSE(h.locked([](PlayerState& s) { return s.playing; }));
}

// Ends of tracks: the next one, wrapping to the first; repeat replays; shuffle
// never picks the current track.
TEST_F(PlayerTest, EndOfTrackAdvancesRepeatsAndShuffles) {
  const auto a = pelmo_testing::write_clip(home.tmp(), Clip::short_03, "a.wav");
  const auto b = pelmo_testing::write_clip(home.tmp(), Clip::short_03, "b.wav");
  std::atomic<int> opened = 0;
  h.shared->open = [&](const std::filesystem::path& path) {
    ++opened;
    return open_audio_file(path);
  };
  start_with(playlist_of({a, b}), {}, false, false);
  play_track(*h.shared, 1);
  ASSERT_TRUE(h.wait_for([](PlayerState& s) { return s.pending_loads == 0 && s.playing; }));
  // 0.3 s plays out, then the wrap to the first track.
  ASSERT_TRUE(h.play_until([&](PlayerState& s) { return s.current == 0u && s.playing; }));

  // Repeat: the open track starts again from 0, over and over.
  h.locked([](PlayerState& s) { return s.repeat = true; });
  const int opened_before = opened;
  h.play(48000);  // three times its length
  EXPECT_EQ(opened.load(), opened_before);
  EXPECT_EQ(h.locked([](PlayerState& s) { return s.current; }), std::optional<std::size_t>(0));
  EXPECT_TRUE(h.locked([](PlayerState& s) { return s.playing; }));

  h.locked([](PlayerState& s) {
    s.repeat = false;
    return s.shuffle = true;
  });
  for (std::size_t expected : {1u, 0u, 1u}) {
    ASSERT_TRUE(h.play_until([&](PlayerState& s) { return s.current == expected && s.playing; }));
  }
}

TEST(RandomIndex, NeverTheCurrentTrack) {
  PlayerShared shared(48000, 2);
  EXPECT_EQ(random_index(shared, 1, 0), 0u);
  EXPECT_EQ(random_index(shared, 5, std::nullopt), 4u);  // no draw
  for (std::size_t current = 0; current < 5; ++current) {
    for (int i = 0; i < 50; ++i) {
      const auto pick = random_index(shared, 5, current);
      EXPECT_LT(pick, 5u);
      EXPECT_NE(pick, current);
    }
  }
  EXPECT_EQ(random_index(shared, 2, 1), 0u);
}

// Tracks that end without a single sample stop the player after one round
// instead of cycling for ever.
TEST_F(PlayerTest, EmptyTracksStopAfterARound) {
  // Sources that end before their first sample.
  struct Empty final : AudioSource {
    std::uint32_t source_rate() const override { return 44100; }
    std::uint16_t source_channels() const override { return 1; }
    double duration() const override { return 0; }
    void deliver_channels(std::uint16_t) override {}
    std::expected<ReadResult, Error> read_packet(std::vector<float>&) override {
      return ReadResult::EndOfStream;
    }
    std::expected<void, Error> seek(double) override { return {}; }
  };
  std::atomic<int> opened = 0;
  h.shared->open =
      [&](const std::filesystem::path&) -> std::expected<std::unique_ptr<AudioSource>, Error> {
    ++opened;
    return std::make_unique<Empty>();
  };
  start_with(playlist_of({"/m/a.mp3", "/m/b.mp3", "/m/c.mp3"}), {}, false, false);
  opened = 0;
  play_track(*h.shared, 0);
  ASSERT_TRUE(h.wait_for(
      [](PlayerState& s) { return s.pending_loads == 0 && !s.playing && s.ended && !s.loaded; }));
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(opened.load(), 3);

  // With repeat, one such track is the round.
  h.locked([](PlayerState& s) { return s.repeat = true; });
  opened = 0;
  play_track(*h.shared, 1);
  ASSERT_TRUE(h.wait_for([](PlayerState& s) { return s.pending_loads == 0 && !s.loaded; }));
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(opened.load(), 1);
}

// The ring hands samples out in the order they came, pushed or written in
// place, across its wrap and while it grows with samples still in it.
TEST(SampleRing, KeepsOrderAcrossTheWrapAndGrowth) {
  SampleRing ring;
  float next_in = 0, next_out = 0;
  bool in_place = false;
  // Every other push writes in place, piece by piece where the block wraps.
  auto push = [&](std::size_t n) {
    in_place = !in_place;
    if (in_place) {
      for (std::size_t left = n; left > 0;) {
        const auto room = ring.back_room(left);
        ASSERT_FALSE(room.empty());
        for (auto& x : room) x = next_in++;
        ring.grow_back(room.size());
        left -= room.size();
        EXPECT_EQ(ring.back(), next_in - 1);
      }
      return;
    }
    std::vector<float> samples(n);
    for (auto& x : samples) x = next_in++;
    ring.push(samples);
  };
  auto take = [&](std::size_t n) {
    std::vector<float> out(n, -1.0f);
    const std::size_t got = ring.take(out);
    for (std::size_t i = 0; i < got; ++i) EXPECT_EQ(out[i], next_out++) << i;
    return got;
  };
  // The steps are chosen to wrap the first block, then to grow it while it wraps.
  for (const auto& [in, out] : {std::pair<std::size_t, std::size_t>{1000, 700},
                                {600, 800},
                                {500, 0},
                                {3000, 10},
                                {7000, 5000},
                                {0, 9000}}) {
    push(in);
    const std::size_t expected = std::min(out, ring.size());
    EXPECT_EQ(take(out), expected);
    EXPECT_EQ(ring.size(), static_cast<std::size_t>(next_in - next_out));
  }
  EXPECT_TRUE(ring.empty());
  ring.assign({1.0f, 2.0f});
  std::vector<float> three(3, 0.0f);
  EXPECT_EQ(ring.take(three), 2u);
  EXPECT_EQ(three, (std::vector<float>{1.0f, 2.0f, 0.0f}));
}

// The output: the gain ramps linearly over a second, an underrun repeats the
// last sample and marks the player stalled, a pause writes silence and keeps
// the ring.
TEST(RenderOutput, RampUnderrunAndPause) {
  PlayerShared shared(48000, 2);
  const auto t0 = Clock::now();
  std::vector<float> out(4);
  {
    std::lock_guard lock(shared.lock);
    shared.state.playing = true;
    shared.state.ring.assign(100, 1.0f);
    shared.state.fill_sample = 1.0f;
  }
  set_volume(shared, true, 0.0f, t0);
  struct Step {
    int ms;
    float gain;
  } steps[] = {{0, 1.0f}, {250, 0.75f}, {500, 0.5f}, {999, 0.001f}, {1000, 0.0f}, {1500, 0.0f}};
  for (const auto& step : steps) {
    ASSERT_TRUE(render_output(shared, out, 2, t0 + std::chrono::milliseconds(step.ms)));
    EXPECT_NEAR(out[0], step.gain, 1e-4) << step.ms;
  }
  set_volume(shared, false, 0.25f, t0);
  render_output(shared, out, 2, t0 + std::chrono::seconds(2));
  EXPECT_FLOAT_EQ(out[3], 0.25f);

  {
    std::lock_guard lock(shared.lock);
    shared.state.ring.assign({0.5f, -0.5f});
    shared.state.fill_sample = -0.5f;
  }
  render_output(shared, out, 2, t0 + std::chrono::seconds(3));
  EXPECT_EQ(out, (std::vector<float>{0.125f, -0.125f, -0.125f, -0.125f}));
  EXPECT_TRUE(shared.state.stalled);

  {
    std::lock_guard lock(shared.lock);
    shared.state.ring.assign({0.5f, 0.5f, 0.5f, 0.5f});
  }
  pause_and_save_session(shared);  // no current track: nothing is written
  EXPECT_FALSE(render_output(shared, out, 2, t0 + std::chrono::seconds(4)));
  EXPECT_EQ(out, std::vector<float>(4, 0.0f));
  EXPECT_EQ(shared.state.ring.size(), 4u);
  EXPECT_FALSE(shared.state.stalled);
}

// The output analyses what it plays only while bars are wanted; without them
// it keeps no history, so bars shown later start from fresh samples.
TEST(RenderOutput, AnalysesOnlyWhileBarsAreWanted) {
  PlayerShared shared(48000, 2);
  const auto t0 = Clock::now();
  std::vector<float> out(64, 0.5f);
  {
    std::lock_guard lock(shared.lock);
    shared.state.playing = true;
    shared.state.ring.assign(1000, 0.5f);
    shared.state.analyser.history.assign(10, 0.25f);
  }
  ASSERT_TRUE(render_output(shared, out, 2, t0));
  EXPECT_TRUE(shared.state.analyser.history.empty());
  EXPECT_FALSE(shared.state.analyser.spectrum_time);

  shared.spectrum_wanted = true;
  ASSERT_TRUE(render_output(shared, out, 2, t0 + std::chrono::milliseconds(20)));
  EXPECT_EQ(shared.state.analyser.history.size(), 32u);
  EXPECT_EQ(shared.state.analyser.spectrum_time, t0 + std::chrono::milliseconds(20));

  shared.spectrum_wanted = false;
  ASSERT_TRUE(render_output(shared, out, 2, t0 + std::chrono::milliseconds(40)));
  EXPECT_TRUE(shared.state.analyser.history.empty());
  EXPECT_EQ(shared.state.analyser.spectrum_time, t0 + std::chrono::milliseconds(20));
}

TEST(BufferLimits, TwoSecondsAndOne) {
  EXPECT_EQ(buffer_limits(2, 48000), (std::pair<std::size_t, std::size_t>{96000, 192000}));
  EXPECT_EQ(buffer_limits(0, 0), (std::pair<std::size_t, std::size_t>{1, 2}));
}

TEST(SendCommand, AGoneWorkerDropsTheCommand) {
  pelmo_testing::LogCapture log;
  Harness h;
  h.start();
  h.stop();
  EXPECT_TRUE(send_command(*h.shared, Play{}));
  EXPECT_TRUE(log.contains("music::player", "the music worker is gone; a command was dropped"));
  h.locked([](PlayerState& s) {
    s.playlist = std::make_shared<std::vector<Track>>(std::vector<Track>{{"a", "/a"}});
    return 0;
  });
  request_track(*h.shared, 0, true);
  EXPECT_EQ(h.locked([](PlayerState& s) { return s.pending_loads; }), 0);
}

}  // namespace
