#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <thread>

#include "harness.hpp"
#include "music/output.hpp"
#include "testing/audio.hpp"
#include "testing/fixtures.hpp"
#include "testing/log_capture.hpp"
#include "testing/wait.hpp"

namespace {

using namespace music::player;
using music_test::frequency;
using music_test::peak;
using pelmo_testing::Clip;

// A device that offers what a test says and keeps what it is given.
struct FakeDevice final : OutputDevice {
  std::vector<SampleFormat> offered;
  std::shared_ptr<std::vector<std::byte>> written = std::make_shared<std::vector<std::byte>>();
  std::shared_ptr<std::mutex> lock = std::make_shared<std::mutex>();
  SampleFormat format = SampleFormat::f32;

  std::expected<OutputConfig, Error> configure() override {
    for (auto f : {SampleFormat::f32, SampleFormat::i16, SampleFormat::u16}) {
      if (std::ranges::find(offered, f) != offered.end()) {
        format = f;
        return OutputConfig{
            .channels = 2, .rate = 48000, .format = f, .period_frames = 480, .buffer_frames = 1920};
      }
    }
    return std::unexpected(Error::output(std::string("the device only offers ") +
                                         to_name(offered.front()) +
                                         " output, which is not supported"));
  }
  std::expected<void, WriteFailure> write(const void* data, std::size_t frames) override {
    const std::size_t size = format == SampleFormat::f32 ? 4 : 2;
    std::lock_guard guard(*lock);
    const auto* bytes = static_cast<const std::byte*>(data);
    written->insert(written->end(), bytes, bytes + frames * 2 * size);
    return {};
  }
  std::expected<void, std::string> recover() override { return {}; }
};

struct FakeHost final : OutputHost {
  std::optional<std::vector<SampleFormat>> formats;
  std::shared_ptr<std::vector<std::byte>> written;
  std::shared_ptr<std::mutex> lock;
  std::expected<std::unique_ptr<OutputDevice>, Error> default_device() override {
    if (!formats) return std::unexpected(Error::no_device());
    auto device = std::make_unique<FakeDevice>();
    device->offered = *formats;
    written = device->written;
    lock = device->lock;
    return device;
  }
  // The 16-bit samples written so far.
  std::vector<std::uint16_t> samples() const {
    std::lock_guard guard(*lock);
    std::vector<std::uint16_t> out(written->size() / 2);
    if (!out.empty()) std::memcpy(out.data(), written->data(), out.size() * 2);
    return out;
  }
};

TEST(StartPlayer, RefusesMissingDevicesAndUnsupportedFormats) {
  FakeHost none;
  auto missing = start_player(none, {});
  ASSERT_FALSE(missing.has_value());
  EXPECT_EQ(missing.error().text(), "no audio output device is available");

  FakeHost i32;
  i32.formats = {{SampleFormat::i32}};
  auto refused = start_player(i32, {});
  ASSERT_FALSE(refused.has_value());
  EXPECT_EQ(refused.error().text(),
            "audio output failed: the device only offers i32 output, which is not supported");
}

TEST(StartPlayer, AMissingCardIsNoDevice) {
  pelmo_testing::TempHome home;
  pelmo_testing::asoundrc_missing_card(home.home());
  auto host = alsa_host();
  auto player = start_player(*host, {});
  ASSERT_FALSE(player.has_value());
  EXPECT_EQ(player.error().kind(), Error::Kind::NoDevice);
}

// Without a device the sound library's complaints go into the error, which the
// program logs once; nothing reaches the terminal.
TEST(StartPlayer, AnUnknownDeviceIsNoDeviceToldInTheErrorNotOnTheTerminal) {
  pelmo_testing::TempHome home;
  // A device of a kind the library has no module for, which it complains of.
  pelmo_testing::write_file(home.home() / ".asoundrc", "pcm.!default {\n  type pelmo_nowhere\n}\n");
  auto host = alsa_host();
  const auto terminal = home.tmp() / "stderr.txt";
  std::fflush(stderr);
  const int kept = ::dup(STDERR_FILENO);
  const int file = ::open(terminal.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ASSERT_GE(kept, 0);
  ASSERT_GE(file, 0);
  ::dup2(file, STDERR_FILENO);
  auto player = start_player(*host, {});
  auto again = start_player(*host, {});
  std::fflush(stderr);
  ::dup2(kept, STDERR_FILENO);
  ::close(kept);
  ::close(file);
  ASSERT_FALSE(player.has_value());
  EXPECT_EQ(player.error().kind(), Error::Kind::NoDevice);
  EXPECT_TRUE(player.error().text().starts_with("no audio output device is available: "))
      << player.error().text();
  ASSERT_FALSE(again.has_value());
  EXPECT_EQ(again.error().text(), player.error().text());
  EXPECT_EQ(pelmo_testing::read_file(terminal), "");
}

TEST(ConvertSamples, SixteenBitFormats) {
  const std::vector<float> in{-1.5f, -1.0f, -0.5f, 0.0f, 0.5f, 1.0f, 1.5f};
  std::vector<std::byte> out;
  convert_samples(in, SampleFormat::i16, out);
  std::vector<std::int16_t> i16(in.size());
  std::memcpy(i16.data(), out.data(), out.size());
  EXPECT_EQ(i16, (std::vector<std::int16_t>{-32768, -32767, -16383, 0, 16383, 32767, 32767}));
  convert_samples(in, SampleFormat::u16, out);
  std::vector<std::uint16_t> u16(in.size());
  std::memcpy(u16.data(), out.data(), out.size());
  EXPECT_EQ(u16, (std::vector<std::uint16_t>{0, 0, 16383, 32767, 49151, 65535, 65535}));
}

// The output thread feeds the device in its own format.
TEST(StartPlayer, SixteenBitDevicesGetConvertedSamples) {
  for (auto format : {SampleFormat::i16, SampleFormat::u16}) {
    FakeHost host;
    host.formats = {{SampleFormat::i32, format}};
    auto player = start_player(host, {});
    ASSERT_TRUE(player.has_value());
    EXPECT_EQ(player->config().format, format);
    auto& shared = player->shared();
    {
      std::lock_guard lock(shared.lock);
      shared.state.playing = true;
      shared.state.ring.assign(1920 * 2, 0.5f);
      shared.state.fill_sample = 0.5f;
    }
    // The output may already sleep on its silence.
    shared.wake.notify_all();
    const std::uint16_t expected = format == SampleFormat::i16
                                       ? 16383
                                       : 49151;  // trunc(0.5 x 32767), trunc(1.5 x 0.5 x 65535)
    ASSERT_TRUE(pelmo_testing::wait_until([&] {
      const auto written = host.samples();
      return !written.empty() && written.back() == expected;
    }));
    player = std::unexpected(Error::no_device());  // stops the threads
    const auto samples = host.samples();
    ASSERT_GT(samples.size(), 4u);
    // Silence until the test set the player playing, then the ring's 0.5.
    const std::uint16_t silence = format == SampleFormat::i16 ? 0 : 32767;
    EXPECT_EQ(samples.back(), expected);
    for (auto sample : samples) EXPECT_TRUE(sample == expected || sample == silence) << sample;
  }
}

// Dropping the player at any moment of its life (opening a file, decoding
// ahead, playing, sleeping while paused, in the middle of a seek or a track
// change) ends both threads; nothing of theirs outlives the handle.
TEST(StartPlayer, StopsAtAnyMomentOfItsWork) {
  pelmo_testing::TempHome home;
  const auto a = pelmo_testing::write_clip(home.tmp(), Clip::short_03, "a.wav");
  const auto b = pelmo_testing::write_clip(home.tmp(), Clip::tone_440_stereo, "b.wav");
  auto playlist = std::make_shared<std::vector<music::Track>>(
      std::vector<music::Track>{{"a.wav", a.string()}, {"b.wav", b.string()}});
  for (int round = 0; round < 30; ++round) {
    SCOPED_TRACE(round);
    FakeHost host;
    host.formats = {{SampleFormat::f32}};
    auto player = start_player(host, {.session_file = home.root() / "music_session.json"});
    ASSERT_TRUE(player.has_value());
    auto& shared = player->shared();
    const std::weak_ptr<PlayerShared> record = player->shared_ptr();
    {
      // As the program starts it: the playlist is known before the worker
      // has taken the start command.
      std::lock_guard lock(shared.lock);
      shared.state.playlist = playlist;
    }
    ASSERT_FALSE(send_command(shared, Start{std::nullopt, playlist, true, false}));
    const int moment = round % 6;
    if (moment > 0) play_track(shared, static_cast<std::size_t>(round) % 2);
    const auto until = [&](auto done) {
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
      while (std::chrono::steady_clock::now() < deadline) {
        {
          std::lock_guard lock(shared.lock);
          if (done(shared.state)) return true;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
      }
      return false;
    };
    const auto playing = [](const PlayerState& s) {
      return s.pending_loads == 0 && s.playing && !s.ring.empty();
    };
    switch (moment) {
      case 0:
      case 1:  // still opening
        break;
      case 2:  // decoding and playing
        ASSERT_TRUE(until(playing));
        break;
      case 3:  // paused: the output sleeps until it plays again
        ASSERT_TRUE(until(playing));
        pause_and_save_session(shared);
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
        break;
      case 4:  // a seek on its way
        ASSERT_TRUE(until(playing));
        seek(shared, 0.2);
        break;
      case 5:  // the short track ends and the next one opens
        play_track(shared, 0);
        ASSERT_TRUE(until([&](const PlayerState& s) { return playing(s) && s.current == 0u; }));
        seek(shared, 0.29);
        ASSERT_TRUE(until([](const PlayerState& s) { return s.current == 1u; }));
        break;
    }
    player = std::unexpected(Error::no_device());
    // Both threads are gone: the shared record has no other owner left.
    EXPECT_TRUE(record.expired());
  }
}

// Through ALSA's file plugin over its null device: what the program would
// send to a sound card.
struct AlsaSink : ::testing::Test {
  pelmo_testing::TempHome home;
  std::filesystem::path capture;
  AlsaSink() {
    capture = home.root() / "capture.raw";
    pelmo_testing::asoundrc_file_sink(home.home(), capture);
  }
  std::vector<float> captured() {
    const auto bytes = pelmo_testing::read_file(capture);
    std::vector<float> out(bytes.size() / 4);
    if (!out.empty()) std::memcpy(out.data(), bytes.data(), out.size() * 4);
    return out;
  }
};

TEST_F(AlsaSink, PlaysEachFormatAtItsPitchAndVolume) {
  const auto wav = pelmo_testing::write_clip(home.tmp(), Clip::tone_1k, "tone.wav");
  struct Case {
    const char* name;
    float volume;
  } cases[] = {{"tone.mp3", 1.0f}, {"tone.flac", 1.0f}, {"tone.ogg", 1.0f}, {"tone.mp3", 0.25f}};
  std::vector<float> peaks;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.volume));
    const auto file = home.tmp() / c.name;
    if (!std::filesystem::exists(file))
      pelmo_testing::encode(wav, file, file.extension() == ".mp3");
    std::filesystem::remove(capture);
    auto host = alsa_host();
    const auto started = std::chrono::steady_clock::now();
    auto player = start_player(*host, {.session_file = home.root() / "music_session.json"});
    ASSERT_TRUE(player.has_value()) << player.error().text();
    EXPECT_EQ(player->config().format, SampleFormat::f32);
    EXPECT_EQ(player->config().rate, 48000u);
    auto& shared = player->shared();
    set_volume(shared, false, c.volume);
    auto playlist = std::make_shared<std::vector<music::Track>>(
        std::vector<music::Track>{{c.name, file.string()}});
    ASSERT_FALSE(
        send_command(shared, Start{music::SavedTrack{file.string(), 0}, playlist, true, true}));
    // Skip the start (the first buffers may be silence while the file opens).
    const auto first_sound = [](const std::vector<float>& samples) {
      std::size_t first = 0;
      while (first < samples.size() && samples[first] == 0.0f) ++first;
      return first;
    };
    // Plays until 0.8 s of the track have reached the file.
    ASSERT_TRUE(pelmo_testing::wait_until([&] {
      if (!std::filesystem::exists(capture)) return false;
      const auto samples = captured();
      return samples.size() >= first_sound(samples) + 2 * 38400;
    }));
    const auto buffer = player->config().buffer_frames + player->config().period_frames;
    player = std::unexpected(Error::no_device());
    const auto elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - started);
    const auto samples = captured();
    const std::size_t first = first_sound(samples);
    // Paced like a sound card: never more than a buffer ahead of the clock.
    // The silence before the first sound does not count: when the file takes
    // a while to open, the output writes a buffer of it, drops it as it goes
    // idle and starts its clock afresh, and the file plugin keeps what was
    // dropped.
    EXPECT_LE((samples.size() - first) / 2, elapsed.count() * 48000 + buffer + 2048);
    // 0.3 s to 0.7 s into the track, clear of the start-up.
    ASSERT_GT(samples.size(), first + 2 * 33600);
    const auto tone = std::span(samples).subspan(first + 2 * 14400, 2 * 19200);
    EXPECT_NEAR(frequency(tone, 0, 48000), 1000, 1);
    EXPECT_NEAR(frequency(tone, 1, 48000), 1000, 1);
    peaks.push_back(peak(tone));
    EXPECT_NEAR(peaks.back(), 0.5f * c.volume, 0.05f * c.volume);  // lossy coding moves it a little
  }
  ASSERT_EQ(peaks.size(), 4u);
  EXPECT_NEAR(peaks[3] / peaks[0], 0.25f, 0.005f);
}

// Thread CPU time in clock ticks, by thread name.
long thread_ticks(const std::string& name) {
  long total = 0;
  for (const auto& thread : pelmo_testing::threads()) {
    if (thread.name == name) total += thread.cpu_ticks;
  }
  return total;
}

// ALSA's default device, telling when the output has sent it to sleep.
struct WatchedDevice final : OutputDevice {
  std::unique_ptr<OutputDevice> device;
  std::shared_ptr<std::atomic<int>> idles;
  std::expected<OutputConfig, Error> configure() override { return device->configure(); }
  std::expected<void, WriteFailure> write(const void* data, std::size_t frames) override {
    return device->write(data, frames);
  }
  std::expected<void, std::string> recover() override { return device->recover(); }
  void idle() override {
    device->idle();
    ++*idles;
  }
};
struct WatchedHost final : OutputHost {
  std::unique_ptr<OutputHost> host = alsa_host();
  std::shared_ptr<std::atomic<int>> idles = std::make_shared<std::atomic<int>>(0);
  std::expected<std::unique_ptr<OutputDevice>, Error> default_device() override {
    auto device = host->default_device();
    if (!device) return std::unexpected(device.error());
    auto watched = std::make_unique<WatchedDevice>();
    watched->device = std::move(*device);
    watched->idles = idles;
    return watched;
  }
};

TEST_F(AlsaSink, APausedPlayerSleeps) {
  const auto wav = pelmo_testing::write_clip(home.tmp(), Clip::tone_1k, "tone.wav");
  WatchedHost watched;
  auto player = start_player(watched, {.session_file = home.root() / "music_session.json"});
  ASSERT_TRUE(player.has_value()) << player.error().text();
  auto playlist = std::make_shared<std::vector<music::Track>>(
      std::vector<music::Track>{{"tone.wav", wav.string()}});
  ASSERT_FALSE(send_command(player->shared(), Start{std::nullopt, playlist, false, false}));
  // The worker has filled the ring and rests; the output has played out its
  // silence and sent the device to sleep.
  ASSERT_TRUE(pelmo_testing::wait_until([&] {
    std::lock_guard lock(player->shared().lock);
    return player->shared().state.ring.size() >= 96000 - 10;
  }));
  ASSERT_TRUE(pelmo_testing::wait_until([&] { return *watched.idles > 0; }));
  const long before = thread_ticks("pelmo-music") + thread_ticks("pelmo-audio");
  std::this_thread::sleep_for(std::chrono::seconds(1));
  const long after = thread_ticks("pelmo-music") + thread_ticks("pelmo-audio");
  EXPECT_LE(after - before, 1);
  std::lock_guard lock(player->shared().lock);
  EXPECT_NEAR(static_cast<double>(player->shared().state.ring.size()), 96000, 10);  // all buffered
}

}  // namespace
