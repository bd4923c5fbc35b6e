/*
 * Plays a playlist through three parties that meet in PlayerShared: callers change its state or
 * queue commands, a worker loop decodes, and render_output fills the output's blocks. Samples flow
 * from the AudioSource into the resampler's input, are interpolated to the output rate, land in
 * the SampleRing and leave it with the volume applied. The shared state is guarded by one lock,
 * and the wake condition tells the worker of commands, seeks, closing or a draining ring.
 * run_worker has to be running for queued commands and seeks to take effect. Once it returns,
 * send_command reports that the receiver is gone.
 */
#include "music/player.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "logging/log.hpp"
#include "music/session.hpp"

namespace music::player {

namespace {
constexpr std::string_view kPlayerTarget = "music::player";

// Converting a double outside the range of size_t is undefined, so both ends are cut off first.
// The negated test also sends NaN to 0.
std::size_t saturating(double value) {
  if (!(value > 0)) return 0;
  if (value >= static_cast<double>(std::numeric_limits<std::size_t>::max())) {
    return std::numeric_limits<std::size_t>::max();
  }
  return static_cast<std::size_t>(value);
}

// The caller holds the lock. The floor at zero keeps the count valid when no raise came before.
void take_back_pending(PlayerState& state) {
  state.pending_loads = std::max(state.pending_loads - 1, 0);
}
}  // namespace

// Capacity starts at 1024 and doubles, so the block size stays a power of two, which the index
// masks in the other methods rely on. Asking for 3000 samples gives 4096.
void SampleRing::reserve(std::size_t count) {
  if (count <= block_.size()) return;
  std::size_t capacity = std::max<std::size_t>(block_.size(), 1024);
  while (capacity < count) capacity *= 2;
  std::vector<float> grown(capacity);
  // The stored samples may wrap, so they are copied in two runs and start at index 0 afterwards.
  // With a block of 1024, head 1000 and 100 samples, 24 come from the end and 76 from the start.
  const std::size_t first = std::min(size_, block_.size() - head_);
  std::copy_n(block_.begin() + static_cast<std::ptrdiff_t>(head_), first, grown.begin());
  std::copy_n(block_.begin(), size_ - first, grown.begin() + static_cast<std::ptrdiff_t>(first));
  block_ = std::move(grown);
  head_ = 0;
}

void SampleRing::push(std::span<const float> samples) {
  reserve(size_ + samples.size());
  const std::size_t mask = block_.size() - 1;
  // Masking wraps the write position: head 1000 plus 100 stored samples in a block of 1024 gives
  // 1100 & 1023 = 76.
  const std::size_t tail = (head_ + size_) & mask;
  const std::size_t first = std::min(samples.size(), block_.size() - tail);
  std::copy_n(samples.begin(), first, block_.begin() + static_cast<std::ptrdiff_t>(tail));
  std::copy_n(samples.begin() + static_cast<std::ptrdiff_t>(first), samples.size() - first,
              block_.begin());
  size_ += samples.size();
}

// Gives one contiguous run of free space, which may be shorter than `count`. Nothing written there
// counts until grow_back is called, and another reserve may move the block, so the span must be
// used before that.
std::span<float> SampleRing::back_room(std::size_t count) {
  if (count == 0) return {};
  reserve(size_ + count);
  const std::size_t tail = (head_ + size_) & (block_.size() - 1);
  // After the reserve the ring is not full, so a tail below the head means the free space ends at
  // the head. Otherwise it runs to the end of the block.
  const std::size_t end = tail < head_ ? head_ : block_.size();
  return {block_.data() + tail, std::min(count, end - tail)};
}

// Second half of back_room: makes samples already written into its span part of the ring. The
// clamp keeps the size within the block.
void SampleRing::grow_back(std::size_t count) {
  size_ += std::min(count, block_.size() - size_);
}

// Needs at least one stored sample. resample_into_ring calls it only after it has added frames.
float SampleRing::back() const {
  return block_[(head_ + size_ - 1) & (block_.size() - 1)];
}

std::size_t SampleRing::take(std::span<float> out) {
  const std::size_t n = std::min(out.size(), size_);
  // Also covers a ring whose block was never allocated, where the mask below would mean nothing.
  if (n == 0) return 0;
  const std::size_t first = std::min(n, block_.size() - head_);
  std::copy_n(block_.begin() + static_cast<std::ptrdiff_t>(head_), first, out.begin());
  std::copy_n(block_.begin(), n - first, out.begin() + static_cast<std::ptrdiff_t>(first));
  head_ = (head_ + n) & (block_.size() - 1);
  size_ -= n;
  return n;
}

PlayerShared::PlayerShared(double rate, std::uint64_t channels) {
  state.output_rate = rate;
  state.output_channels = channels;
}

// Returns the low-water mark and the capacity, counted in samples over all channels. Stereo at
// 48000 gives 192000 for capacity, two seconds, and 96000 for the low mark. The floor of 1.0 keeps
// both above zero when there are no channels or no rate.
std::pair<std::size_t, std::size_t> buffer_limits(std::uint64_t channels, double rate) {
  const double frames = std::max(static_cast<double>(channels) * rate, 1.0);
  const std::size_t capacity = saturating(frames * 2);
  return {saturating(static_cast<double>(capacity) * 0.5), capacity};
}

// Returns true when the command was NOT queued because the worker has ended. The flag is read
// under the same lock in which run sets it and clears the queue, so no command can slip in after
// that.
bool send_command(PlayerShared& shared, PlayerCommand command) {
  bool gone = false;
  {
    std::lock_guard lock(shared.lock);
    gone = shared.state.receiver_gone;
    if (!gone) shared.state.commands.push_back(std::move(command));
  }
  if (gone) logging::debug(kPlayerTarget, "the music worker is gone; a command was dropped");
  shared.wake.notify_all();
  return gone;
}

// A worker with an open track stops at its next check, while an idle one first takes the commands
// still queued.
void close_channel(PlayerShared& shared) {
  {
    std::lock_guard lock(shared.lock);
    shared.state.sender_closed = true;
  }
  shared.wake.notify_all();
}

// Shows the new track in the state at once, before the worker has opened it. An index beyond the
// playlist changes nothing.
void request_track(PlayerShared& shared, std::size_t index, bool start_playing) {
  {
    std::lock_guard lock(shared.lock);
    auto& state = shared.state;
    if (index >= state.playlist->size()) return;
    state.current = index;
    state.position = state.duration = 0;
    state.last_error.reset();
    // Raised before the command is queued. Otherwise the worker could finish the load first, its
    // decrement would stop at zero, and the count would then stay one too high.
    state.pending_loads += 1;
  }
  if (send_command(shared, Play{.index = index, .start_playing = start_playing})) {
    std::lock_guard lock(shared.lock);
    take_back_pending(shared.state);
  }
}

void play_track(PlayerShared& shared, std::size_t index) {
  request_track(shared, index, true);
}

void resume(PlayerShared& shared) {
  std::unique_lock lock(shared.lock);
  auto& state = shared.state;
  if (!state.loaded && state.current) {
    const auto index = *state.current;
    // request_track takes this lock itself, so it must be released first; the index was copied
    // while it was held.
    lock.unlock();
    request_track(shared, index, false);
    return;
  }
  state.playing = true;
  state.ended = false;
  shared.wake.notify_all();
}

// The ring keeps its samples, so playback can go on from the sample where the output stopped. The
// lock is released before the session is saved.
void pause_and_save_session(PlayerShared& shared) {
  {
    std::lock_guard lock(shared.lock);
    shared.state.playing = false;
    shared.state.stalled = false;
  }
  session::save_session(shared);
}

// Only records the request; the worker moves the source in carry_out_seek. A newer request
// replaces one still waiting, and its higher id lets the worker tell them apart. Without a loaded
// track of known duration the call does nothing.
void seek(PlayerShared& shared, double seconds) {
  if (!std::isfinite(seconds)) return;
  {
    std::lock_guard lock(shared.lock);
    auto& state = shared.state;
    if (!(state.duration > 0) || !state.loaded) return;
    state.seek_counter += 1;
    state.pending_seek =
        PendingSeek{.id = state.seek_counter, .target = std::clamp(seconds, 0.0, state.duration)};
  }
  shared.wake.notify_all();
}

void set_volume(PlayerShared& shared, bool ramp, float volume, Clock::time_point now) {
  volume = std::clamp(volume, 0.0f, 1.0f);
  std::lock_guard lock(shared.lock);
  auto& state = shared.state;
  state.target_volume = volume;
  // A ramp starts from the volume render_output last computed, so a change in the middle of
  // another ramp makes no jump.
  if (ramp) {
    state.ramp_from = state.current_volume;
    state.ramp_start = now;
  } else {
    state.ramp_from = volume;
    state.ramp_start.reset();
  }
}

// The caller holds the lock. state.rng must not be zero: the shifts map zero to zero, the pick
// would always be 0, and the loop would not end with `current` at 0.
std::size_t random_index_locked(PlayerState& state, std::size_t count,
                                std::optional<std::size_t> current) {
  if (count < 2) return 0;
  std::size_t pick = current ? std::min(count - 1, *current) : count - 1;
  while (current && pick == *current) {
    std::uint64_t x = state.rng;
    x ^= x << 13;
    x ^= x >> 7;
    x ^= x << 17;
    state.rng = x;
    // The top 53 bits fit a double exactly, giving a value from 0 up to but not including 1. With
    // a count of 5, 0.5 becomes index 2.
    const double unit = static_cast<double>(x >> 11) * 0x1.0p-53;
    pick = static_cast<std::size_t>(unit * static_cast<double>(count)) % count;
  }
  return pick;
}

std::size_t random_index(PlayerShared& shared, std::size_t count,
                         std::optional<std::size_t> current) {
  if (count < 2) return 0;
  std::lock_guard lock(shared.lock);
  return random_index_locked(shared.state, count, current);
}

// Fills the whole of `out` on every path and returns false when that is silence. The volume is
// worked out before the pause check, so a ramp runs on by the clock while paused.
bool render_output(PlayerShared& shared, std::span<float> out, std::size_t channels,
                   Clock::time_point now) {
  const std::size_t analysis_size = shared.analysis_size.load(std::memory_order_relaxed);
  const bool analyse = shared.spectrum_wanted.load(std::memory_order_relaxed);
  std::unique_lock lock(shared.lock);
  auto& state = shared.state;
  if (!state.ramp_start) {
    state.current_volume = state.target_volume;
  } else {
    // The ramp may have been started with a later time than `now`, hence the floor at zero. It
    // lasts one second: from 0.2 to 0.6, 250 ms in, the volume is 0.3.
    const auto elapsed = std::max(now - *state.ramp_start, Clock::duration::zero());
    if (elapsed >= std::chrono::seconds(1)) {
      state.ramp_start.reset();
      state.current_volume = state.target_volume;
    } else {
      const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count();
      state.current_volume =
          state.ramp_from + (state.target_volume - state.ramp_from) *
                                static_cast<float>(static_cast<double>(ns) / 1e9);
    }
  }
  if (channels == 0 || !state.playing) {
    std::ranges::fill(out, 0.0f);
    return false;
  }
  const float gain = state.current_volume;
  // Read before take shrinks the ring, as the underrun test below compares the request with what
  // was there.
  const std::size_t available = state.ring.size();
  const std::size_t n = state.ring.take(out);
  if (gain != 1.0f) {
    for (float& x : out.first(n)) x *= gain;
  }
  // A shortfall is padded with the last sample the worker added rather than zero, which avoids a
  // sudden jump. It gets the same gain as the samples before it.
  std::fill(out.begin() + static_cast<std::ptrdiff_t>(n), out.end(), state.fill_sample * gain);
  if (analyse) {
    state.analyser.feed(out, channels, analysis_size, now);
  } else {
    // Dropping the history keeps old samples from being joined to new ones when analysis is
    // switched on again.
    state.analyser.history.clear();
  }
  const bool underrun = out.size() > available;
  bool notify = underrun;
  if (underrun) {
    state.stalled = true;
  } else {
    // The worker sleeps once the ring is full, so it is woken when less than half is left: below
    // 96000 samples for stereo at 48000.
    notify = state.ring.size() < buffer_limits(state.output_channels, state.output_rate).first;
  }
  // Unlocked before the notify, so the woken worker does not run straight into a held lock.
  lock.unlock();
  if (notify) shared.wake.notify_all();
  return true;
}

// ---------------------------------------------------------------------------
// The worker

namespace {

// The most channels the worker decodes to.
constexpr std::uint64_t kMostChannels = 64;

// Positions between input frames are 32.32 fixed point: the whole frame in the
// high half, the fraction in the low one.
constexpr int kFractionBits = 32;
// Must stay two to the power of kFractionBits: the step is scaled by this one, and positions are
// shifted by the other.
constexpr double kFixedOne = 0x1p32;

// The number of positions from `pos` on, `step` apart, that lie before the
// last of `frames` frames (each still has a next frame to interpolate to).
std::size_t positions_before_last(std::size_t frames, std::uint64_t pos, std::uint64_t step) {
  if (frames < 2) return 0;
  const std::uint64_t last = static_cast<std::uint64_t>(frames - 1) << kFractionBits;
  // Division rounded up; `step` must not be zero. Five frames with a step of 1.5 put the last
  // frame at 4, so positions 0, 1.5 and 3 count: 3.
  return pos < last ? static_cast<std::size_t>((last - pos + step - 1) / step) : 0;
}

// Linear interpolation between neighbouring frames of `in`: `count` frames
// from `pos` on, into `out`. Each position is the exact sum of the steps
// before it, so nothing is rounded along a track but the step itself, and the
// integer position costs no conversion per frame. `Fixed` channels (0:
// `channels`) let the common layouts run without the inner loop.
template <std::size_t Fixed>
void interpolate(const float* in, std::size_t count, std::size_t channels, std::uint64_t& pos,
                 std::uint64_t step, float* out) {
  const std::size_t n = Fixed != 0 ? Fixed : channels;
  std::uint64_t at = pos;
  for (std::size_t k = 0; k < count; ++k, at += step) {
    const float* a = in + (at >> kFractionBits) * n;
    // The cast to 32 bits drops the whole frame and leaves the fraction, scaled here to between 0
    // and 1.
    const float t = static_cast<float>(static_cast<std::uint32_t>(at)) * 0x1p-32f;
    // Reads the frame after `a` as well, so `count` must come from positions_before_last or the
    // read runs past the input.
    for (std::size_t c = 0; c < n; ++c) out[c] = a[c] + (a[n + c] - a[c]) * t;
    out += n;
  }
  pos = at;
}

void interpolate_frames(const float* in, std::size_t count, std::size_t channels,
                        std::uint64_t& pos, std::uint64_t step, float* out) {
  if (channels == 2) {
    interpolate<2>(in, count, channels, pos, step, out);
  } else if (channels == 1) {
    interpolate<1>(in, count, channels, pos, step, out);
  } else {
    interpolate<0>(in, count, channels, pos, step, out);
  }
}

// Holds source frames, interleaved, that later output may still need. `layout` is the channel
// count they were decoded with, and `pos` counts from the first of them.
struct Resampler {
  std::vector<float> input;
  std::uint64_t pos = 0;  // fixed point, in frames of `input`
  std::uint16_t layout = 0;
  void reset() {
    input.clear();
    pos = 0;
    layout = 0;
  }
};

// Runs on the thread that calls run. Its own fields are used there without the lock; whatever lies
// in shared_->state needs it.
class Worker {
 public:
  explicit Worker(std::shared_ptr<PlayerShared> shared) : shared_(std::move(shared)) {}

  // Alternates between waiting for a command while no track is open and decoding while one is.
  void run() {
    for (;;) {
      if (!source_) {
        auto command = receive_blocking();
        if (!command) break;
        handle_command(std::move(*command));
        continue;
      }
      if (!run_session()) break;
    }
    std::lock_guard lock(shared_->lock);
    // Flag and queue change under one lock: a sender either sees the flag or has its command
    // cleared here.
    shared_->state.receiver_gone = true;
    shared_->state.commands.clear();
  }

 private:
  std::optional<PlayerCommand> receive_blocking() {
    std::unique_lock lock(shared_->lock);
    auto& state = shared_->state;
    shared_->wake.wait(lock, [&] { return !state.commands.empty() || state.sender_closed; });
    // Queued commands are handed out before the closed channel counts, so this is reached only
    // when closed and empty.
    if (state.commands.empty()) return std::nullopt;
    auto command = std::move(state.commands.front());
    state.commands.pop_front();
    return command;
  }

  // What stops a wait: a command, a seek request, or the closed channel.
  static bool has_news(const PlayerState& state) {
    return !state.commands.empty() || state.pending_seek || state.sender_closed;
  }

  // Decodes while a track is open; false when the channel closed.
  bool run_session() {
    // `empty_rounds` counts batches in a row without a whole frame though the stream has not
    // ended. `waiting` means the source is finished and the ring is still playing out.
    int empty_rounds = 0;
    bool waiting = false;
    const auto [low_water, capacity] = [&] {
      std::lock_guard lock(shared_->lock);
      return buffer_limits(shared_->state.output_channels, shared_->state.output_rate);
    }();
    (void)low_water;
    while (source_) {
      std::optional<PlayerCommand> command;
      std::optional<PendingSeek> seek_request;
      {
        std::lock_guard lock(shared_->lock);
        auto& state = shared_->state;
        if (state.sender_closed) return false;
        if (!state.commands.empty()) {
          command = std::move(state.commands.front());
          state.commands.pop_front();
        } else {
          seek_request = std::exchange(state.pending_seek, std::nullopt);
        }
      }
      if (command) {
        handle_command(std::move(*command));
        // The command may have replaced or closed the source, so run starts a new session, which
        // also reads the buffer limits again.
        return true;
      }
      if (seek_request) {
        carry_out_seek(*seek_request);
        // The stream goes on from the target, so a drained ring is no end.
        waiting = false;
        continue;
      }
      if (waiting) {
        std::unique_lock lock(shared_->lock);
        auto& state = shared_->state;
        if (!state.ring.empty()) {
          // Checked under the lock the wait releases, so news that came before is not slept
          // through. The loop tests everything again after a wake, including a spurious one.
          if (!has_news(state)) shared_->wake.wait(lock);
          continue;
        }
        // Set before end_of_track, which may start the next track and set `playing` again.
        state.playing = false;
        state.ended = true;
        lock.unlock();
        end_of_track();
        return true;
      }
      {
        std::unique_lock lock(shared_->lock);
        auto& state = shared_->state;
        if (state.ring.size() >= capacity) {
          if (!has_news(state)) shared_->wake.wait(lock);
          waiting = false;
          continue;
        }
      }
      if (!decode_batch()) {
        end_of_track();
        return true;
      }
      const std::size_t frame = std::max<std::size_t>(delivered_channels_, 1);
      auto& input = resampler_.input;
      // Cuts an incomplete frame off the batch, or the channels would shift from there on. With
      // two channels, 2049 new samples become 2048.
      input.resize(batch_start_ + (input.size() - batch_start_) / frame * frame);
      if (input.size() == batch_start_) {
        if (end_of_stream_) {
          empty_rounds = 0;
          waiting = true;
        } else if (++empty_rounds >= 64) {
          {
            std::lock_guard lock(shared_->lock);
            shared_->state.playing = false;
            shared_->state.ended = true;
          }
          end_of_track();
          return true;
        }
        continue;
      }
      if (!resample_into_ring()) {
        empty_rounds = 1;
        waiting = false;
        continue;
      }
      empty_rounds = 0;
      waiting = false;
    }
    return true;
  }

  void handle_command(PlayerCommand command) {
    // A command starts a fresh count, so silent tracks before it cannot stop the player early.
    silent_tracks_ = 0;
    if (auto* play = std::get_if<Play>(&command)) {
      load_track(play->index, play->start_playing);
      return;
    }
    auto& start = std::get<Start>(command);
    std::size_t index = 0;
    bool found = false;
    {
      std::lock_guard lock(shared_->lock);
      auto& state = shared_->state;
      // A missing playlist becomes an empty one, so code that dereferences the pointer still finds
      // a list.
      state.playlist =
          start.playlist ? start.playlist : std::make_shared<const std::vector<Track>>();
      if (state.playlist->empty()) {
        take_back_pending(state);
        return;
      }
      if (start.saved) {
        const auto& tracks = *state.playlist;
        const auto it = std::ranges::find(tracks, start.saved->path, &Track::path);
        if (it != tracks.end()) {
          index = static_cast<std::size_t>(it - tracks.begin());
          found = true;
        }
      }
    }
    load_track(index, false);
    {
      std::lock_guard lock(shared_->lock);
      auto& state = shared_->state;
      // Placed after load_track, which resets the position, and queued like any other seek, so
      // run_session carries it out before it decodes from the start of the track.
      if (found && start.saved->current_time > 0) {
        state.seek_counter += 1;
        state.pending_seek =
            PendingSeek{.id = state.seek_counter, .target = start.saved->current_time};
      }
      if (start.enabled && start.resume && found) state.playing = true;
    }
    shared_->wake.notify_all();
  }

  void clear_buffers_locked(PlayerState& state) {
    state.ring.clear();
    state.analyser.history.clear();
    // An underrun after a seek or track change is then padded with silence, not with a sample of
    // the old audio.
    state.fill_sample = 0;
  }

  void load_track(std::size_t index, bool start_playing) {
    std::optional<Track> track;
    {
      std::lock_guard lock(shared_->lock);
      const auto& tracks = *shared_->state.playlist;
      if (index < tracks.size()) track = tracks[index];
    }
    if (track) {
      // Opened without the lock, on a copy of the track, so a slow open does not hold up
      // render_output.
      auto opened = shared_->open(track->path);
      std::lock_guard lock(shared_->lock);
      auto& state = shared_->state;
      state.current = index;
      clear_buffers_locked(state);
      state.ended = state.stalled = false;
      state.position = 0;
      if (opened) {
        source_ = std::move(*opened);
        decoded_time_ = 0;
        end_of_stream_ = false;
        resampler_.reset();
        // Decoded straight to the output's channels; the rate is ours to change.
        delivered_channels_ =
            static_cast<std::uint16_t>(std::min(state.output_channels, kMostChannels));
        if (delivered_channels_ > 0) source_->deliver_channels(delivered_channels_);
        state.loaded = true;
        state.duration = source_->duration();
        state.last_error.reset();
        if (start_playing) state.playing = true;
      } else {
        logging::error(kPlayerTarget, "failed to play '{}': {}", track->path,
                       opened.error().text());
        source_.reset();
        state.duration = 0;
        state.loaded = state.playing = false;
        state.last_error = opened.error().text();
      }
    }
    {
      std::lock_guard lock(shared_->lock);
      // Reached whether the track opened, failed or did not exist, so the raise in request_track
      // is matched each time.
      take_back_pending(shared_->state);
    }
    shared_->wake.notify_all();
    if (track && start_playing) session::save_session(*shared_);
  }

  // False when a read failed and the track ended.
  // The samples go straight behind what the resampler kept of the last batch.
  bool decode_batch() {
    auto& input = resampler_.input;
    // Frames kept from another channel count cannot be interpolated with the new ones, so they go.
    if (delivered_channels_ != resampler_.layout) {
      input.clear();
      resampler_.pos = 0;
      resampler_.layout = delivered_channels_;
    }
    batch_start_ = input.size();
    const std::uint16_t channels = source_->source_channels();
    const std::uint32_t rate = source_->source_rate();
    // Reads packets until at least 2048 new samples are there, not counting what was kept. A
    // source with zero channels is not read at all, and the batch stays empty.
    while (channels != 0 && input.size() - batch_start_ <= 2047) {
      const std::size_t before = input.size();
      auto read = source_->read_packet(input);
      if (!read) {
        end_of_stream_ = true;
        input.resize(before);
        logging::error(kPlayerTarget, "{}", read.error().text());
        std::lock_guard lock(shared_->lock);
        auto& state = shared_->state;
        state.last_error = read.error().text();
        state.playing = false;
        state.ended = true;
        return false;
      }
      if (*read == ReadResult::EndOfStream) {
        end_of_stream_ = true;
        break;
      }
      if (rate == 0) {
        // Without a rate the packet has no length in time, so it is dropped and reading goes on to
        // the end of the stream.
        input.resize(before);
        continue;
      }
      const std::size_t frame = std::max<std::size_t>(delivered_channels_, 1);
      decoded_time_ += static_cast<double>((input.size() - before) / frame) / rate;
    }
    return true;
  }

  // Resamples the batch straight into the ring (under the lock, as the output
  // takes from the same block) and moves the position on; false when it made
  // no frame.
  bool resample_into_ring() {
    std::lock_guard lock(shared_->lock);
    auto& state = shared_->state;
    const double rate = state.output_rate;
    const std::uint32_t source_rate = source_->source_rate();
    // The source already delivers the output's channels (a mono file on every
    // one, extra ones dropped).
    const std::size_t channels = delivered_channels_;
    auto& input = resampler_.input;
    // Source frames per output frame: 44100 to 48000 gives 0.91875, or 3946001203 in fixed point.
    const double step = source_rate / rate;
    // A step of 2^31 frames or more (a rate below a 2^31th of the source's) has no fixed form.
    if (rate <= 0 || state.output_channels == 0 || source_rate == 0 ||
        channels != state.output_channels || !(step > 0) || !(step < 0x1p31)) {
      input.resize(batch_start_);  // the batch is dropped
      return false;
    }
    const auto fixed_step =
        std::max<std::uint64_t>(static_cast<std::uint64_t>(std::llround(step * kFixedOne)), 1);
    const std::size_t frames = input.size() / channels;
    if (frames < 1) return false;
    std::uint64_t& pos = resampler_.pos;
    const std::size_t count = positions_before_last(frames, pos, fixed_step);
    for (std::size_t left = count; left > 0;) {
      // Written where the ring keeps them; a frame that would straddle the end
      // of its block goes the long way.
      const auto room = state.ring.back_room(left * channels);
      // Only whole frames are written in place. With 6 channels and 1024 free samples up to the
      // end of the block, 170 frames take 1020, and the 4 left are too few for another.
      const std::size_t fit = std::min(left, room.size() / channels);
      if (fit == 0) {
        float frame[kMostChannels];
        interpolate_frames(input.data(), 1, channels, pos, fixed_step, frame);
        state.ring.push(std::span<const float>(frame, channels));
        left -= 1;
        continue;
      }
      interpolate_frames(input.data(), fit, channels, pos, fixed_step, room.data());
      state.ring.grow_back(fit * channels);
      left -= fit;
    }
    // `pos` may pass the end of the input. Ten frames with a step of 4 yield output at 0, 4 and 8
    // and leave `pos` at 12: all ten are erased, and the remaining 2 skips two frames of the next
    // batch.
    const auto consumed = std::min<std::size_t>(frames, pos >> kFractionBits);
    if (consumed > 0) {
      input.erase(input.begin(), input.begin() + static_cast<std::ptrdiff_t>(consumed * channels));
      pos -= static_cast<std::uint64_t>(consumed) << kFractionBits;
    }
    if (count == 0) return false;
    state.fill_sample = state.ring.back();
    const double per_second = static_cast<double>(state.output_channels) * rate;
    // What was decoded minus what still waits in the ring is about what has been heard. Stereo at
    // 48000 with 10 s decoded and 144000 samples waiting gives 8.5 s.
    state.position =
        std::max(0.0, decoded_time_ - static_cast<double>(state.ring.size()) / per_second);
    if (state.duration > 0) state.position = std::min(state.position, state.duration);
    track_had_samples_ = true;
    return true;
  }

  void carry_out_seek(const PendingSeek& request) {
    std::optional<Error> failure;
    if (std::isfinite(request.target) && request.target >= 0) {
      double target = request.target;
      if (source_->duration() > 0) target = std::min(target, source_->duration());
      if (auto sought = source_->seek(target); sought) {
        decoded_time_ = target;
        end_of_stream_ = false;
      } else {
        failure = sought.error();
      }
    }
    // The kept frames belong to the old place and must not be blended into the new one.
    resampler_.reset();
    {
      std::lock_guard lock(shared_->lock);
      auto& state = shared_->state;
      // When a newer seek already waits, the ring and position are left alone, as the next round
      // of run_session sets them for that one.
      if (!state.pending_seek || state.pending_seek->id == request.id) {
        clear_buffers_locked(state);
        state.position = request.target;
        state.ended = state.stalled = false;
      }
      if (failure) state.last_error = failure->text();
    }
    if (failure) {
      logging::warn(kPlayerTarget, "could not seek to {}s: {}", request.target, failure->text());
    }
    shared_->wake.notify_all();
  }

  // Decides what follows a finished track: stop after too many silent ones, rewind the same source
  // on repeat, or load another. Settings are copied under the lock, since load_track and
  // random_index take it themselves.
  void end_of_track() {
    bool repeat, shuffle;
    std::size_t length;
    std::optional<std::size_t> current;
    {
      std::lock_guard lock(shared_->lock);
      const auto& state = shared_->state;
      repeat = state.repeat;
      shuffle = state.shuffle;
      length = state.playlist->size();
      current = state.current;
    }
    if (length == 0) return;
    // A round of tracks that ended without a single sample (one track with
    // repeat) stops the player instead of cycling through them for ever.
    silent_tracks_ = track_had_samples_ ? 0 : silent_tracks_ + 1;
    track_had_samples_ = false;
    if (silent_tracks_ >= (repeat ? std::size_t{1} : length)) {
      // Without a source, run goes back to waiting for a command.
      source_.reset();
      std::lock_guard lock(shared_->lock);
      auto& state = shared_->state;
      state.loaded = state.playing = false;
      state.ended = true;
      return;
    }
    if (repeat && source_) {
      // If the rewind fails, control falls through and another track is chosen even with repeat
      // on.
      if (source_->seek(0)) {
        decoded_time_ = 0;
        end_of_stream_ = false;
        resampler_.reset();
        {
          std::lock_guard lock(shared_->lock);
          auto& state = shared_->state;
          clear_buffers_locked(state);
          state.position = 0;
          state.stalled = false;
          state.playing = true;
          state.ended = false;
        }
        shared_->wake.notify_all();
        return;
      }
    }
    std::size_t next = 0;
    if (shuffle) {
      next = random_index(*shared_, length, current);
    } else if (current) {
      // Wraps at the end of the list: after index 4 of five tracks comes 0.
      next = (*current + 1) % length;
    }
    const auto silent = silent_tracks_;
    load_track(next, true);
    silent_tracks_ = silent;
  }

  std::shared_ptr<PlayerShared> shared_;
  std::unique_ptr<AudioSource> source_;
  // Seconds into the track up to which the source has been decoded, ahead of what is heard by the
  // content of the ring.
  double decoded_time_ = 0;
  bool end_of_stream_ = false;
  std::size_t batch_start_ = 0;  // where the last batch starts in the resampler's input
  std::uint16_t delivered_channels_ = 0;
  Resampler resampler_;
  // Carries over from one track to the next; a command or a track with samples sets it back to
  // zero.
  std::size_t silent_tracks_ = 0;
  bool track_had_samples_ = false;
};

}  // namespace

// Blocks until the channel is closed. The worker shares ownership, so the shared state lives at
// least as long as the loop.
void run_worker(std::shared_ptr<PlayerShared> shared) {
  Worker(std::move(shared)).run();
}

}  // namespace music::player
