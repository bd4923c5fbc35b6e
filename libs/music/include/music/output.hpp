#pragma once
// The audio output: a device behind a small interface (ALSA in the program, a
// fake in tests), the output thread that feeds it from the player, and the
// player's start-up.

#include <cstddef>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "music/player.hpp"

namespace music::player {

enum class SampleFormat { f32, i16, u16, i8, i32, i64, u8, u32, u64, f64 };
const char* to_name(SampleFormat format);

struct OutputConfig {
  std::uint16_t channels = 2;
  std::uint32_t rate = 48000;
  SampleFormat format = SampleFormat::f32;
  std::size_t period_frames = 1024;  // frames per write
  std::size_t buffer_frames = 4096;  // frames the device holds
};

// Why a write did not go through.
struct WriteFailure {
  bool underrun = false;  // recoverable: recover() and write again
  std::string text;
};

class OutputDevice {
 public:
  virtual ~OutputDevice() = default;
  // Settles on 2 channels and the rate nearest 48 kHz, in the first of f32,
  // i16 and u16 the device takes; none of them: Output "the device only
  // offers {} output, which is not supported".
  [[nodiscard]] virtual std::expected<OutputConfig, Error> configure() = 0;
  // Writes whole frames of the configured format; may block like a sound card.
  [[nodiscard]] virtual std::expected<void, WriteFailure> write(const void* data,
                                                                std::size_t frames) = 0;
  [[nodiscard]] virtual std::expected<void, std::string> recover() = 0;
  // Playback stops until the next write (the player is paused).
  virtual void idle() {}
};

class OutputHost {
 public:
  virtual ~OutputHost() = default;
  // Nothing: NoDevice.
  [[nodiscard]] virtual std::expected<std::unique_ptr<OutputDevice>, Error> default_device() = 0;
};

// ALSA's "default" device.
std::unique_ptr<OutputHost> alsa_host();

// The device's samples for `in` (f32, interleaved) in `format`: f32 as is,
// i16 trunc(clamp(x * 32767)), u16 trunc(clamp((x + 1) * 0.5 * 65535)).
void convert_samples(std::span<const float> in, SampleFormat format, std::vector<std::byte>& out);

struct StartOptions {
  std::filesystem::path session_file;
  // The time the volume ramp and the spectrum follow; tests inject their own.
  std::function<Clock::time_point()> now = [] { return Clock::now(); };
  SourceOpener open = open_audio_file;
};

// The running player: dropping the last handle stops the output thread, closes
// the command channel and waits for the worker to end.
class MusicPlayer {
 public:
  struct Threads;
  MusicPlayer(std::shared_ptr<PlayerShared> shared, std::shared_ptr<Threads> threads);
  MusicPlayer(MusicPlayer&&) noexcept = default;
  MusicPlayer& operator=(MusicPlayer&&) noexcept = default;
  ~MusicPlayer();

  PlayerShared& shared() const { return *shared_; }
  const std::shared_ptr<PlayerShared>& shared_ptr() const { return shared_; }
  const OutputConfig& config() const;

 private:
  std::shared_ptr<PlayerShared> shared_;
  std::shared_ptr<Threads> threads_;
};

[[nodiscard]] std::expected<MusicPlayer, Error> start_player(OutputHost& host,
                                                             StartOptions options);

}  // namespace music::player
