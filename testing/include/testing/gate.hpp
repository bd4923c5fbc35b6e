#pragma once
// Holds fake-service handlers until the test lets them go, and lets the test
// wait until a number of requests have arrived: synchronisation without sleeps.
// Declare it before the FakeService whose handlers use it, so it outlives them;
// one that goes first still waits for the handlers it holds to leave it.

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace pelmo_testing {

class Gate {
 public:
  // Called inside a handler: counts the arrival and waits until `release`.
  void hold() {
    std::unique_lock lock(mutex_);
    ++arrived_;
    ++inside_;
    changed_.notify_all();
    changed_.wait_for(lock, kPatience, [&] { return open_; });
    --inside_;
    changed_.notify_all();
  }
  // Waits until `n` handlers have arrived (or the patience runs out).
  bool wait_arrivals(int n) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, kPatience, [&] { return arrived_ >= n; });
  }
  void release() {
    std::lock_guard lock(mutex_);
    open_ = true;
    changed_.notify_all();
  }
  int arrived() const {
    std::lock_guard lock(mutex_);
    return arrived_;
  }
  // A handler released but not yet woken still reads the gate: the gate waits
  // for it to leave (a busy machine may wake it long after the release).
  ~Gate() {
    std::unique_lock lock(mutex_);
    open_ = true;
    changed_.notify_all();
    changed_.wait(lock, [&] { return inside_ == 0; });
  }

 private:
  static constexpr std::chrono::seconds kPatience{30};
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  int arrived_ = 0;
  int inside_ = 0;
  bool open_ = false;
};

}  // namespace pelmo_testing
