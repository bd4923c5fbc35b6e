/*
 * Carries download progress between threads: shared counters and a flag, a notifier that drops
 * repeats, and a background sampler that turns received bytes into a speed. The counters sit
 * behind shared pointers, which is why const methods can change them. The sampler runs until its
 * SpeedSampler handle is destroyed or assigned over.
 */
#include "download/progress.hpp"

#include <condition_variable>
#include <thread>

namespace download {

Counter make_counter(std::uint64_t value) {
  return std::make_shared<std::atomic<std::uint64_t>>(value);
}

Progress::Progress()
    : completed_files(make_counter()),
      total_files(make_counter()),
      downloaded_bytes(make_counter()),
      total_bytes(make_counter()),
      speed(make_counter()),
      flag_(std::make_shared<Flag>()) {}

void Progress::set_downloading(bool downloading) const {
  std::lock_guard lock(flag_->mutex);
  flag_->downloading = downloading;
}

bool Progress::downloading() const {
  std::lock_guard lock(flag_->mutex);
  return flag_->downloading;
}

// Zeroes the counters one after another, so a reader may see some already cleared; the downloading
// flag stays as it was.
void Progress::reset() const {
  for (const auto& cell : {completed_files, total_files, downloaded_bytes, total_bytes, speed}) {
    cell->exchange(0);
  }
}

ProgressSnapshot Progress::snapshot() const {
  std::lock_guard lock(flag_->mutex);
  return {downloaded_bytes->load(), total_bytes->load(), flag_->downloading};
}

ProgressNotifier::ProgressNotifier(DownloadProgressListener listener)
    : listener_(std::move(listener)) {}

void ProgressNotifier::update(const ProgressSnapshot& snapshot) {
  std::lock_guard lock(mutex_);
  // The listener hears only changes, and it runs under the lock, so snapshots reach it one at a
  // time and in order.
  if (last_ && *last_ == snapshot) return;
  last_ = snapshot;
  if (listener_) listener_(snapshot);
}

// Returns the sum of the latest samples, not their average. If kSamples were 3, pushing 5, 1, 2, 4
// would return 5, 6, 8, 7.
std::uint64_t SpeedWindow::push(std::uint64_t sample) {
  samples_.push_back(sample);
  sum_ += sample;
  while (samples_.size() > kSamples) {
    sum_ -= samples_.front();
    samples_.pop_front();
  }
  return sum_;
}

struct SpeedSampler::State {
  std::mutex mutex;
  std::condition_variable wake;
  bool stop = false;
};

SpeedSampler::SpeedSampler(std::shared_ptr<State> state) : state_(std::move(state)) {}

SpeedSampler& SpeedSampler::operator=(SpeedSampler&& other) noexcept {
  if (this != &other) {
    // Takes over the current state so that its destructor stops the sampler being replaced.
    SpeedSampler old(std::move(*this));
    state_ = std::move(other.state_);
  }
  return *this;
}

SpeedSampler::~SpeedSampler() {
  if (!state_) return;
  {
    // Setting stop under the lock keeps the thread from missing the wake-up between testing stop
    // and going to sleep.
    std::lock_guard lock(state_->mutex);
    state_->stop = true;
  }
  state_->wake.notify_all();
}

SpeedSampler spawn_speed_sampler(Counter bytes, Counter speed) {
  auto state = std::make_shared<SpeedSampler::State>();
  std::thread([state, bytes = std::move(bytes), speed = std::move(speed)] {
    SpeedWindow window;
    std::unique_lock lock(state->mutex);
    while (!state->stop) {
      // exchange empties the counter, so each sample holds just the bytes since the previous one.
      speed->store(window.push(bytes->exchange(0)));
      // Woken early by the handle's drop, so a finished run leaves no sleeper behind.
      state->wake.wait_for(lock, kSpeedSamplePeriod, [&] { return state->stop; });
    }
  }).detach();
  return SpeedSampler(std::move(state));
}

}  // namespace download
