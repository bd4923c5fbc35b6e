#pragma once
// The background-music player: one shared record used by the UI thread (the
// control operations), the output thread (render_output) and the worker thread
// "pelmo-music" (run_worker), which decodes, resamples and keeps about two
// seconds of output buffered. One lock and one condition variable guard it all,
// the command channel included.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "music/analyser.hpp"
#include "music/error.hpp"
#include "music/source.hpp"
#include "music/track.hpp"

namespace music::player {

using Clock = std::chrono::steady_clock;

struct Start {
  std::optional<SavedTrack> saved;
  Playlist playlist;
  bool enabled = false;
  bool resume = false;
};
struct Play {
  std::size_t index = 0;
  bool start_playing = false;
};
using PlayerCommand = std::variant<Start, Play>;

// A double-ended queue of interleaved samples, kept in one circular block that
// grows when a push needs it and never shrinks: once it holds two seconds, the
// worker's pushes and the output's takes allocate nothing.
class SampleRing {
 public:
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  void clear() { head_ = size_ = 0; }
  void assign(std::size_t count, float value) {
    clear();
    reserve(count);
    for (std::size_t i = 0; i < count; ++i) block_[i] = value;
    size_ = count;
  }
  void assign(std::initializer_list<float> values) {
    clear();
    push(std::span<const float>(values.begin(), values.size()));
  }
  // Appends `samples` at the back.
  void push(std::span<const float> samples);
  // Room at the back for up to `count` samples that a writer fills in place,
  // growing the block when needed: contiguous, so shorter than `count` where
  // the block wraps. `grow_back` then appends what was written there.
  std::span<float> back_room(std::size_t count);
  void grow_back(std::size_t count);
  float back() const;  // the last sample; the ring must not be empty
  // Moves up to `out.size()` samples from the front into `out`; returns how many.
  std::size_t take(std::span<float> out);

 private:
  void reserve(std::size_t count);

  std::vector<float> block_;  // its size is the capacity, 0 or a power of two
  std::size_t head_ = 0;
  std::size_t size_ = 0;
};

struct PendingSeek {
  std::uint64_t id = 0;
  double target = 0;
};

struct PlayerState {
  std::optional<std::size_t> current;
  std::optional<PendingSeek> pending_seek;
  SampleRing ring;
  analyser::Analyser analyser;
  std::optional<std::string> last_error;
  std::optional<Clock::time_point> ramp_start;
  std::optional<Clock::time_point> last_saved;
  Playlist playlist = std::make_shared<const std::vector<Track>>();
  double position = 0;
  double duration = 0;
  double output_rate = 0;
  std::uint64_t output_channels = 0;
  std::uint64_t rng = 0x9E3779B97F4A7C15ULL;
  std::uint64_t seek_counter = 0;
  float target_volume = 1.0f;
  float current_volume = 1.0f;
  float ramp_from = 1.0f;
  float fill_sample = 0;
  int pending_loads = 0;
  bool loaded = false;
  bool playing = false;
  bool ended = false;
  bool stalled = false;
  bool shuffle = false;
  bool repeat = false;
  // The command channel: the UI's handle is its only sender.
  std::deque<PlayerCommand> commands;
  bool sender_closed = false;
  bool receiver_gone = false;
};

// How the worker opens files; tests put a counting or failing opener here.
using SourceOpener =
    std::function<std::expected<std::unique_ptr<AudioSource>, Error>(const std::filesystem::path&)>;

struct PlayerShared {
  std::mutex lock;
  std::condition_variable wake;  // every wake-up is a notify-all
  PlayerState state;
  std::atomic<std::size_t> analysis_size{2048};
  // Set while the UI shows spectrum bars; otherwise the output does no
  // analysis at all.
  std::atomic<bool> spectrum_wanted{false};
  std::filesystem::path session_file;  // music_session.json
  SourceOpener open = open_audio_file;
  // Session saves from the UI thread and the worker, one at a time.
  std::mutex save_lock;

  PlayerShared(double rate, std::uint64_t channels);
};

// Two seconds of interleaved output, and the one-second mark below which the
// output wakes the worker: (low_water, capacity).
std::pair<std::size_t, std::size_t> buffer_limits(std::uint64_t channels, double rate);

// Control operations (UI thread).
[[nodiscard]] bool send_command(PlayerShared& shared, PlayerCommand command);  // true: failed
void request_track(PlayerShared& shared, std::size_t index, bool start_playing);
void play_track(PlayerShared& shared, std::size_t index);
void resume(PlayerShared& shared);
void pause_and_save_session(PlayerShared& shared);
void seek(PlayerShared& shared, double seconds);
void set_volume(PlayerShared& shared, bool ramp, float volume,
                Clock::time_point now = Clock::now());
std::size_t random_index(PlayerShared& shared, std::size_t count,
                         std::optional<std::size_t> current);
// The same pick on a locked state.
std::size_t random_index_locked(PlayerState& state, std::size_t count,
                                std::optional<std::size_t> current);

// The worker's body: runs until the channel is closed.
void run_worker(std::shared_ptr<PlayerShared> shared);
// Closes the channel (the sender is dropped) and wakes the worker.
void close_channel(PlayerShared& shared);

// One output buffer: `out` is interleaved f32 of `channels`. Returns whether
// the player was playing (false: `out` is silence and nothing was consumed).
// The spectrum is fed only while `spectrum_wanted` is set; without it the
// history is dropped, so bars shown later start from fresh samples.
bool render_output(PlayerShared& shared, std::span<float> out, std::size_t channels,
                   Clock::time_point now);

}  // namespace music::player
