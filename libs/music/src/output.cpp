/*
 * Plays the player's audio through ALSA and owns the threads that do it. start_player opens and
 * configures the device first, since the shared state needs its rate and channel count, and then
 * starts an output thread and a worker. The output thread renders one period at a time as float
 * samples, converts it to the device's format and writes it, sleeping while the player is paused.
 * Both threads work on the same PlayerShared, whose lock and wake condition also carry the request
 * to stop. Destroying Threads ends and joins them before the device is closed.
 */
#include "music/output.hpp"

#include <alsa/asoundlib.h>
#include <pthread.h>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>

#include "logging/log.hpp"

namespace music::player {

namespace {
constexpr std::string_view kTarget = "music::player";
}

const char* to_name(SampleFormat format) {
  switch (format) {
    case SampleFormat::f32:
      return "f32";
    case SampleFormat::i16:
      return "i16";
    case SampleFormat::u16:
      return "u16";
    case SampleFormat::i8:
      return "i8";
    case SampleFormat::i32:
      return "i32";
    case SampleFormat::i64:
      return "i64";
    case SampleFormat::u8:
      return "u8";
    case SampleFormat::u32:
      return "u32";
    case SampleFormat::u64:
      return "u64";
    case SampleFormat::f64:
      return "f64";
  }
  return "unknown";
}

// Resizes out to exactly the converted bytes, so one vector can serve every period. Formats
// without a case of their own get the float bytes unchanged, which is right for f32; configure
// accepts only f32, i16 and u16.
void convert_samples(std::span<const float> in, SampleFormat format, std::vector<std::byte>& out) {
  switch (format) {
    case SampleFormat::i16: {
      out.resize(in.size() * sizeof(std::int16_t));
      auto* target = reinterpret_cast<std::int16_t*>(out.data());
      for (std::size_t i = 0; i < in.size(); ++i) {
        // Scaling by 32767 maps 1 to 32767 and -1 to -32767; only input beyond full scale reaches
        // -32768. Clamping comes before the cast because an out-of-range float to integer
        // conversion is undefined.
        target[i] = static_cast<std::int16_t>(
            std::trunc(std::clamp(in[i] * 32767.0f, -32768.0f, 32767.0f)));
      }
      return;
    }
    case SampleFormat::u16: {
      out.resize(in.size() * sizeof(std::uint16_t));
      auto* target = reinterpret_cast<std::uint16_t*>(out.data());
      for (std::size_t i = 0; i < in.size(); ++i) {
        // Unsigned samples have their zero in the middle: -1 becomes 0, silence 32767 and 1
        // becomes 65535.
        target[i] = static_cast<std::uint16_t>(
            std::trunc(std::clamp((in[i] + 1.0f) * 0.5f * 65535.0f, 0.0f, 65535.0f)));
      }
      return;
    }
    default:
      out.resize(in.size_bytes());
      std::memcpy(out.data(), in.data(), in.size_bytes());
      return;
  }
}

// ---------------------------------------------------------------------------
// ALSA

namespace {

class AlsaDevice final : public OutputDevice {
 public:
  // Takes ownership of an open pcm handle, which the destructor closes.
  explicit AlsaDevice(snd_pcm_t* pcm) : pcm_(pcm) {}
  ~AlsaDevice() override { snd_pcm_close(pcm_); }

  // Must succeed before write is used. Each call narrows the set of configurations left in params,
  // so later choices depend on earlier ones, and snd_pcm_hw_params then installs the result.
  std::expected<OutputConfig, Error> configure() override {
    snd_pcm_hw_params_t* params = nullptr;
    snd_pcm_hw_params_alloca(&params);
    if (int rc = snd_pcm_hw_params_any(pcm_, params); rc < 0) return failed(rc);
    if (int rc = snd_pcm_hw_params_set_access(pcm_, params, SND_PCM_ACCESS_RW_INTERLEAVED);
        rc < 0) {
      return failed(rc);
    }
    OutputConfig config;
    // In order of preference: float needs no conversion, so it is tried first.
    const std::pair<SampleFormat, snd_pcm_format_t> accepted[] = {
        {SampleFormat::f32, SND_PCM_FORMAT_FLOAT_LE},
        {SampleFormat::i16, SND_PCM_FORMAT_S16_LE},
        {SampleFormat::u16, SND_PCM_FORMAT_U16_LE}};
    bool chosen = false;
    for (const auto& [format, alsa] : accepted) {
      if (snd_pcm_hw_params_test_format(pcm_, params, alsa) == 0) {
        if (int rc = snd_pcm_hw_params_set_format(pcm_, params, alsa); rc < 0) return failed(rc);
        config.format = format;
        chosen = true;
        break;
      }
    }
    if (!chosen) {
      // These are tested only to name the offending format in the error; none of them is ever
      // selected.
      const std::pair<SampleFormat, snd_pcm_format_t> others[] = {
          {SampleFormat::i8, SND_PCM_FORMAT_S8},
          {SampleFormat::i32, SND_PCM_FORMAT_S32_LE},
          {SampleFormat::u8, SND_PCM_FORMAT_U8},
          {SampleFormat::u32, SND_PCM_FORMAT_U32_LE},
          {SampleFormat::f64, SND_PCM_FORMAT_FLOAT64_LE}};
      for (const auto& [format, alsa] : others) {
        if (snd_pcm_hw_params_test_format(pcm_, params, alsa) == 0) {
          return std::unexpected(Error::output(std::string("the device only offers ") +
                                               to_name(format) +
                                               " output, which is not supported"));
        }
      }
      return std::unexpected(Error::output("the device offers no sample format"));
    }
    // The near calls treat these numbers as wishes and write back what the device grants, so the
    // returned config can differ from stereo at 48000 Hz.
    unsigned channels = 2;
    if (int rc = snd_pcm_hw_params_set_channels_near(pcm_, params, &channels); rc < 0)
      return failed(rc);
    unsigned rate = 48000;
    if (int rc = snd_pcm_hw_params_set_rate_near(pcm_, params, &rate, nullptr); rc < 0)
      return failed(rc);
    snd_pcm_uframes_t buffer = 4096;
    snd_pcm_hw_params_set_buffer_size_near(pcm_, params, &buffer);
    snd_pcm_uframes_t period = 1024;
    snd_pcm_hw_params_set_period_size_near(pcm_, params, &period, nullptr);
    if (int rc = snd_pcm_hw_params(pcm_, params); rc < 0) return failed(rc);
    // Read back after installation, as the granted sizes can differ from 1024 and 4096. The output
    // loop sizes its buffer and its pacing by them, hence the minimum of one frame and a buffer no
    // smaller than a period.
    snd_pcm_hw_params_get_period_size(params, &period, nullptr);
    snd_pcm_hw_params_get_buffer_size(params, &buffer);
    if (int rc = snd_pcm_prepare(pcm_); rc < 0) return failed(rc);
    config.channels = static_cast<std::uint16_t>(channels);
    config.rate = rate;
    config.period_frames = std::max<std::size_t>(period, 1);
    config.buffer_frames = std::max<std::size_t>(buffer, config.period_frames);
    return config;
  }

  // Returns only when all frames are accepted or an error occurs. The device may take part of a
  // request, so the pointer advances by the accepted frames: 600 of 1024 leaves 424 for the next
  // round.
  std::expected<void, WriteFailure> write(const void* data, std::size_t frames) override {
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    const auto frame_bytes = static_cast<std::size_t>(snd_pcm_frames_to_bytes(pcm_, 1));
    while (frames > 0) {
      const auto n = snd_pcm_writei(pcm_, bytes, frames);
      if (n == -EAGAIN || n == -EINTR) continue;
      // An underrun or a suspended stream is marked as recoverable, which makes run_output call
      // recover and try again; other errors are not.
      if (n == -EPIPE || n == -ESTRPIPE)
        return std::unexpected(WriteFailure{true, snd_strerror(static_cast<int>(n))});
      if (n < 0) return std::unexpected(WriteFailure{false, snd_strerror(static_cast<int>(n))});
      frames -= static_cast<std::size_t>(n);
      bytes += static_cast<std::size_t>(n) * frame_bytes;
    }
    return {};
  }

  std::expected<void, std::string> recover() override {
    if (int rc = snd_pcm_recover(pcm_, -EPIPE, 1); rc < 0) return std::unexpected(snd_strerror(rc));
    return {};
  }

  // Drop discards what is still queued and stops the stream; prepare then makes it ready to accept
  // the first write after the pause.
  void idle() override {
    snd_pcm_drop(pcm_);
    snd_pcm_prepare(pcm_);
  }

 private:
  static std::unexpected<Error> failed(int rc) {
    return std::unexpected(Error::output(snd_strerror(rc)));
  }
  snd_pcm_t* pcm_;
};

// The sound library prints its complaints on the terminal unless told
// otherwise, several lines at every start on a machine without a sound card.
// They are kept instead: the first one since the thread last asked, which
// names the cause (the later ones follow from it), goes into the log with the
// failure it explains.
thread_local std::string t_alsa_complaint;

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
// Called by the sound library in place of its own printing. Text beyond 511 characters is cut off
// by vsnprintf, and a nonzero err adds the system's wording in brackets.
__attribute__((format(printf, 5, 6))) void keep_alsa_complaint(const char* /*file*/, int /*line*/,
                                                               const char* /*function*/, int err,
                                                               const char* format, ...) {
  if (!t_alsa_complaint.empty()) return;
  char text[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  t_alsa_complaint = text;
  if (err != 0) t_alsa_complaint += std::string(" (") + snd_strerror(err) + ")";
}
#pragma GCC diagnostic pop

void keep_alsa_quiet() {
  static std::once_flag once;
  std::call_once(once, [] { snd_lib_error_set_handler(&keep_alsa_complaint); });
}

class AlsaHost final : public OutputHost {
 public:
  std::expected<std::unique_ptr<OutputDevice>, Error> default_device() override {
    keep_alsa_quiet();
    // Cleared before opening so that an older complaint is not blamed for this failure, and again
    // on both ways out.
    t_alsa_complaint.clear();
    snd_pcm_t* pcm = nullptr;
    const int rc = snd_pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, 0);
    if (rc < 0 || pcm == nullptr) {
      std::string cause = t_alsa_complaint.empty() && rc < 0 ? snd_strerror(rc) : t_alsa_complaint;
      t_alsa_complaint.clear();
      return std::unexpected(Error::no_device(cause));
    }
    t_alsa_complaint.clear();
    return std::make_unique<AlsaDevice>(pcm);
  }
};

// Nanoseconds since the epoch with the lowest bit set, so the seed is never zero: 3 s and 4 ns
// give 3000000005. A clock set before the epoch gives a fixed seed instead.
std::uint64_t wall_clock_seed() {
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  if (since.count() < 0) return 0x9E3779B97F4A7C15ULL;
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(since);
  const auto nanos = std::chrono::duration_cast<std::chrono::nanoseconds>(since - seconds);
  return (static_cast<std::uint64_t>(seconds.count()) * 1'000'000'000ULL +
          static_cast<std::uint64_t>(nanos.count())) |
         1ULL;
}

}  // namespace

std::unique_ptr<OutputHost> alsa_host() {
  return std::make_unique<AlsaHost>();
}

// ---------------------------------------------------------------------------
// The output thread and the worker

struct MusicPlayer::Threads {
  std::shared_ptr<PlayerShared> shared;
  std::unique_ptr<OutputDevice> device;
  OutputConfig config;
  std::function<Clock::time_point()> now;
  std::atomic<bool> stopping{false};
  std::thread output;
  std::thread worker;

  // The flag is set under the lock so that a thread between testing its wait condition and falling
  // asleep can't miss the wake-up. The output thread is joined before the channel is closed and
  // the worker joined. The members, device included, are destroyed only after this body, when
  // neither thread runs any more.
  ~Threads() {
    {
      std::lock_guard lock(shared->lock);
      stopping = true;
    }
    shared->wake.notify_all();
    if (output.joinable()) output.join();
    close_channel(*shared);
    if (worker.joinable()) worker.join();
  }

  void run_output() {
    pthread_setname_np(pthread_self(), "pelmo-audio");
    const std::size_t channels = config.channels;
    std::vector<float> buffer(config.period_frames * channels);
    std::vector<std::byte> bytes;
    const auto period =
        std::chrono::duration<double>(static_cast<double>(config.period_frames) / config.rate);
    const auto ahead_limit =
        std::chrono::duration<double>(static_cast<double>(config.buffer_frames) / config.rate);
    auto started = Clock::now();
    double written = 0;  // seconds of audio handed to the device since `started`
    std::size_t silent_frames = 0;
    while (!stopping) {
      const bool playing = render_output(*shared, buffer, channels, now());
      if (playing) {
        // With a buffer of 4096 and a period of 1024, five silent periods are written and the
        // sixth goes over 5120, so the whole buffer holds silence before the device is stopped.
        silent_frames = 0;
      } else if ((silent_frames += config.period_frames) >
                 config.buffer_frames + config.period_frames) {
        // Paused and the device has played out its silence: sleep until the
        // player plays again, so a paused player costs nothing.
        device->idle();
        std::unique_lock lock(shared->lock);
        shared->wake.wait(lock, [&] { return stopping.load() || shared->state.playing; });
        lock.unlock();
        silent_frames = 0;
        // The pacing clock starts afresh; otherwise the time spent paused would count as elapsed
        // and leave written far behind it, switching the pacing off for a device that does not
        // block.
        started = Clock::now();
        written = 0;
        continue;
      }
      convert_samples(buffer, config.format, bytes);
      auto sent = device->write(bytes.data(), config.period_frames);
      if (!sent && sent.error().underrun) {
        // The same period is sent once more after a recovery, so it isn't lost to the underrun. If
        // recovery fails, its text replaces the underrun's in the log.
        if (auto recovered = device->recover(); recovered) {
          sent = device->write(bytes.data(), config.period_frames);
        } else {
          sent = std::unexpected(WriteFailure{false, recovered.error()});
        }
      }
      if (!sent) {
        logging::error(kTarget, "audio output failed: {}", sent.error().text);
        // Without this sleep a device that fails at once would make the loop spin and flood the
        // log. The period still counts as written, so playback moves on in step with the clock.
        std::this_thread::sleep_for(period);
      }
      // A device that does not block (a null sink) is paced like a sound card:
      // never more than one buffer ahead of the clock.
      written += period.count();
      const auto elapsed = std::chrono::duration<double>(Clock::now() - started);
      const auto ahead = std::chrono::duration<double>(written) - elapsed;
      if (ahead > ahead_limit) {
        std::unique_lock lock(shared->lock);
        // The wait ends early only for stopping, so shutdown isn't held up. At 48000 Hz a buffer
        // of 4096 frames allows a lead of about 85 ms.
        shared->wake.wait_for(lock, ahead - ahead_limit, [&] { return stopping.load(); });
      }
    }
  }
};

MusicPlayer::MusicPlayer(std::shared_ptr<PlayerShared> shared, std::shared_ptr<Threads> threads)
    : shared_(std::move(shared)), threads_(std::move(threads)) {}

// When the last owner of threads_ goes, ~Threads runs and joins both threads, so this can block
// until a device write in progress returns.
MusicPlayer::~MusicPlayer() = default;

// The reference is valid as long as threads_ lives. The config is set before the threads start and
// not changed here afterwards, so it is read without the lock.
const OutputConfig& MusicPlayer::config() const {
  return threads_->config;
}

std::expected<MusicPlayer, Error> start_player(OutputHost& host, StartOptions options) {
  auto device = host.default_device();
  if (!device) return std::unexpected(device.error());
  auto config = (*device)->configure();
  if (!config) return std::unexpected(config.error());
  auto shared = std::make_shared<PlayerShared>(static_cast<double>(config->rate), config->channels);
  shared->state.rng = wall_clock_seed();
  shared->session_file = std::move(options.session_file);
  shared->open = std::move(options.open);
  auto threads = std::make_shared<MusicPlayer::Threads>();
  threads->shared = shared;
  threads->device = std::move(*device);
  threads->config = *config;
  threads->now = std::move(options.now);
  // The output thread gets a plain pointer: a shared one would keep Threads alive from inside its
  // own thread, and the destructor that stops it would never run. All fields it uses are filled in
  // before it starts.
  MusicPlayer::Threads* raw = threads.get();
  threads->output = std::thread([raw] { raw->run_output(); });
  try {
    // The worker holds its own reference to the shared state and doesn't touch Threads.
    // std::thread reports a failed start by throwing, which ends the process here instead of
    // returning an Error.
    threads->worker = std::thread([shared] {
      pthread_setname_np(pthread_self(), "pelmo-music");
      run_worker(shared);
    });
  } catch (...) {
    std::fputs("failed to start the music worker\n", stderr);
    std::abort();
  }
  return MusicPlayer(std::move(shared), std::move(threads));
}

}  // namespace music::player
