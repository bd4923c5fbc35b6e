#pragma once
// The progress record that a download fills and its readers: snapshots, a
// notifier that passes on only changed snapshots, the speed sampler, and
// `track_progress`, which reports a running download every 100 ms.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>

namespace download {

using Counter = std::shared_ptr<std::atomic<std::uint64_t>>;
Counter make_counter(std::uint64_t value = 0);

struct ProgressSnapshot {
  std::uint64_t downloaded_bytes = 0;
  std::uint64_t total_bytes = 0;
  bool downloading = true;  // false while existing files are being checked

  bool operator==(const ProgressSnapshot&) const = default;
};

// A handle: copies share every cell, and so does a copy of a single cell.
class Progress {
 public:
  Progress();  // every counter 0, `downloading` true

  Counter completed_files;  // checked files while verifying, finished files while downloading
  Counter total_files;      // files to download (0 while verifying)
  Counter downloaded_bytes;
  Counter total_bytes;
  Counter speed;  // bytes received during the sampler's window

  void set_downloading(bool downloading) const;
  bool downloading() const;
  // Zeroes the five counters; `downloading` stays as it is.
  void reset() const;
  ProgressSnapshot snapshot() const;

 private:
  struct Flag {
    mutable std::mutex mutex;
    bool downloading = true;
  };
  std::shared_ptr<Flag> flag_;
};

using DownloadProgressListener = std::function<void(const ProgressSnapshot&)>;

// Passes a snapshot to the listener only when it differs from the last one
// passed on (the first always passes). The listener runs under the notifier's
// lock, so it must not call `update` on the same notifier.
class ProgressNotifier {
 public:
  explicit ProgressNotifier(DownloadProgressListener listener);
  void update(const ProgressSnapshot& snapshot);

 private:
  std::mutex mutex_;
  DownloadProgressListener listener_;
  std::optional<ProgressSnapshot> last_;
};

// The sampler's arithmetic: the sum of the last 20 samples.
class SpeedWindow {
 public:
  static constexpr std::size_t kSamples = 20;
  std::uint64_t push(std::uint64_t sample);

 private:
  std::deque<std::uint64_t> samples_;
  std::uint64_t sum_ = 0;
};

inline constexpr std::chrono::seconds kSpeedSamplePeriod{2};

// Stops its sampler thread when dropped.
class SpeedSampler {
 public:
  struct State;
  explicit SpeedSampler(std::shared_ptr<State> state);
  SpeedSampler(SpeedSampler&&) noexcept = default;
  SpeedSampler& operator=(SpeedSampler&&) noexcept;
  ~SpeedSampler();

 private:
  std::shared_ptr<State> state_;
};

// Every 2 s, empties `bytes` and stores the bytes of the last 20 samples
// (40 s) into `speed`. The first sample is taken at once.
SpeedSampler spawn_speed_sampler(Counter bytes, Counter speed);

inline constexpr std::chrono::milliseconds kProgressTick{100};

// Runs `operation` on its own thread and meanwhile calls `report` on this
// thread with the record's snapshot: at once, then at least 100 ms apart while
// it runs, and once more when it has finished. Returns its result unchanged.
template <typename Operation>
std::invoke_result_t<Operation&> track_progress(
    Operation operation, const Progress& progress,
    const std::function<void(const ProgressSnapshot&)>& report) {
  auto future = std::async(std::launch::async, std::move(operation));
  auto next = std::chrono::steady_clock::now();
  while (future.wait_until(next) != std::future_status::ready) {
    next = std::chrono::steady_clock::now() + kProgressTick;
    report(progress.snapshot());
  }
  report(progress.snapshot());
  return future.get();
}

}  // namespace download
