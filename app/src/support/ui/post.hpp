#pragma once
// How results of background work reach the UI: a job posted to the Qt event
// loop (`post_to_ui`), run on the UI thread; a job that belongs to a window does
// nothing once the window is gone, and one that carries a request ticket drops
// its result when a newer request of the same kind has started.

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <stop_token>

namespace support::ui {

class RequestTicket;

// Counts the requests of one kind (launch attempts, installs, ...). Copies share
// one counter; tasks hold it only through their tickets.
class RequestGeneration {
 public:
  RequestGeneration() : counter_(std::make_shared<std::atomic<std::uint64_t>>(0)) {}

  // Starts a new request: every earlier ticket stops being current.
  RequestTicket bump();
  // Retires the current request without starting another one.
  void retire() { counter_->fetch_add(1, std::memory_order_acq_rel); }
  std::uint64_t current() const { return counter_->load(std::memory_order_acquire); }

 private:
  std::shared_ptr<std::atomic<std::uint64_t>> counter_;
};

// What a request carries: its counter and the generation it was given.
class RequestTicket {
 public:
  bool is_current() const { return counter_->load(std::memory_order_acquire) == generation_; }
  std::uint64_t generation() const { return generation_; }

 private:
  friend class RequestGeneration;
  RequestTicket(std::shared_ptr<std::atomic<std::uint64_t>> counter, std::uint64_t generation)
      : counter_(std::move(counter)), generation_(generation) {}
  std::shared_ptr<std::atomic<std::uint64_t>> counter_;
  std::uint64_t generation_;
};

inline RequestTicket RequestGeneration::bump() {
  return RequestTicket(counter_, counter_->fetch_add(1, std::memory_order_acq_rel) + 1);
}

// Hands `job` to the UI event loop; callable from any thread. When there is no
// event loop (none yet, or it has ended) the job is dropped without running and
// false is returned; a job still queued when the loop ends never runs either.
bool post_to_ui(std::function<void()> job);

// As `post_to_ui`, and the job runs only while `window` still exists.
bool post(QPointer<QObject> window, std::function<void()> job);

// As `post`, and the job is also dropped when `ticket` is no longer current by
// the time it runs, or when `stop` was requested (a stopped task posts nothing).
bool post_result(QPointer<QObject> window, RequestTicket ticket, std::function<void()> job,
                 std::stop_token stop = {});

// How many results `post_result` has dropped for a ticket that was no longer
// current, since the program started: lets a test wait for a late reply to be
// turned away instead of waiting for a while.
std::uint64_t dropped_results();

// A periodic view refresh on the UI thread, every 16 ms while started: each
// tick calls `refresh` when the window still exists. Starting a running ticker
// or stopping a stopped one changes nothing; after `stop` no tick runs.
class ViewTicker {
 public:
  static constexpr int kPeriodMs = 16;

  ViewTicker(QPointer<QObject> window, std::function<void()> refresh);
  void start();
  void stop();
  bool running() const { return timer_.isActive(); }

 private:
  QPointer<QObject> window_;
  std::function<void()> refresh_;
  QTimer timer_;
};

}  // namespace support::ui
