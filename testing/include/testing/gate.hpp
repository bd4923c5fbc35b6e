#pragma once
// Holds fake-service handlers until the test lets them go, and lets the test
// wait until a number of requests have arrived: synchronisation without sleeps.
// Declare it before the FakeService whose handlers use it, so it outlives them.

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
    changed_.notify_all();
    changed_.wait_for(lock, kPatience, [&] { return open_; });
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
  ~Gate() { release(); }

 private:
  static constexpr std::chrono::seconds kPatience{30};
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  int arrived_ = 0;
  bool open_ = false;
};

}  // namespace pelmo_testing
