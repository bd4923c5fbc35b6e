#pragma once
// The one order of the steps on instance files that the instance areas start
// (the settings form's reads and saves, the removal dialog's reads, deletions
// and resets): each waits for those decided before it, whatever thread it
// runs on, so a deletion waits for the saves before it, a read sees the save
// before it, and the newest save is the one the file keeps. Shared by those
// areas; the tasks in flight hold it too.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <utility>

namespace ui::services {

class InstanceFileQueue {
 public:
  // Taken when the step is decided, on the UI thread.
  std::uint64_t take();
  // Waits for the steps taken before, then runs `step`. The steps after it
  // go on also when `step` throws (the exception goes on to the caller).
  template <class F>
  void run(std::uint64_t ticket, F&& step) {
    {
      std::unique_lock lock(mutex_);
      changed_.wait(lock, [&] { return served_ == ticket; });
    }
    struct Served {
      InstanceFileQueue& queue;
      ~Served() { queue.served(); }
    } served{*this};
    std::forward<F>(step)();
  }
  // Whether every step taken has run, waiting up to `limit`.
  bool wait_idle(std::chrono::milliseconds limit);

 private:
  // The step of the served ticket has ended: the next one may run.
  void served();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::uint64_t next_ = 0;
  std::uint64_t served_ = 0;
};

}  // namespace ui::services
