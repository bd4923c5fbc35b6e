#pragma once
// How results of background work reach the UI: a closure posted to the Qt event
// loop, run on the UI thread only while the window still exists, and dropped
// when its request is no longer the current one or its task was stopped.

#include <QObject>
#include <QPointer>

#include <atomic>
#include <cstdint>
#include <functional>
#include <stop_token>

namespace support::ui {

// One per controller that can have a newer request make an older one stale.
class RequestCounter {
 public:
  std::uint64_t next() { return current_.fetch_add(1, std::memory_order_acq_rel) + 1; }
  std::uint64_t current() const { return current_.load(std::memory_order_acquire); }
  bool is_current(std::uint64_t request) const { return current() == request; }

 private:
  std::atomic<std::uint64_t> current_{0};
};

// Posts `job` to the UI event loop; it runs there only when `window` is alive.
// Callable from any thread. Returns false when there is no event loop to post to.
bool post(QPointer<QObject> window, std::function<void()> job);

// As `post`, and the job is also dropped when `request` is stale by the time it
// runs, or when `stop` was requested (a stopped task posts nothing).
bool post_result(QPointer<QObject> window, const RequestCounter& counter, std::uint64_t request,
                 std::function<void()> job, std::stop_token stop = {});

}  // namespace support::ui
