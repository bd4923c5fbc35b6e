#include "support/ui/post.hpp"

#include <QCoreApplication>
#include <QMetaObject>

#include <atomic>
#include <mutex>

#include "support/runtime/origin.hpp"

namespace support::ui {

namespace {

// Whether the current application's event loop has ended. Tracked per
// application object: the first post to a new application starts watching it.
struct LoopState {
  std::mutex mutex;
  QCoreApplication* app = nullptr;
  bool ended = false;
};

LoopState& loop_state() {
  static LoopState state;
  return state;
}

bool loop_ended(QCoreApplication* app) {
  auto& state = loop_state();
  std::lock_guard lock(state.mutex);
  if (state.app != app) {
    state.app = app;
    state.ended = false;
    QObject::connect(app, &QCoreApplication::aboutToQuit, app, [app] {
      auto& s = loop_state();
      std::lock_guard inner(s.mutex);
      if (s.app == app) s.ended = true;
    });
  }
  return state.ended;
}

// Watch every application from its construction on, so that a loop that ended
// before the first post is known too.
void watch_new_application() {
  (void)loop_ended(QCoreApplication::instance());
}

std::atomic<std::uint64_t>& dropped_counter() {
  static std::atomic<std::uint64_t> counter{0};
  return counter;
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(watch_new_application)

bool post_to_ui(std::function<void()> job) {
  QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr || loop_ended(app)) return false;
  // The job runs as the code that posted it.
  return QMetaObject::invokeMethod(
      app,
      [app, job = support::runtime::with_origin(std::move(job))]() mutable {
        if (loop_ended(app)) return;  // queued before the loop ended, run after it
        job();
      },
      Qt::QueuedConnection);
}

bool post(QPointer<QObject> window, std::function<void()> job) {
  return post_to_ui([window = std::move(window), job = std::move(job)] {
    if (window.isNull()) return;  // the window is gone
    job();
  });
}

bool post_result(QPointer<QObject> window, RequestTicket ticket, std::function<void()> job,
                 std::stop_token stop) {
  if (stop.stop_requested()) return false;
  return post(std::move(window),
              [ticket = std::move(ticket), job = std::move(job), stop = std::move(stop)] {
                if (stop.stop_requested()) return;
                if (!ticket.is_current()) {
                  dropped_counter().fetch_add(1, std::memory_order_relaxed);
                  return;
                }
                job();
              });
}

std::uint64_t dropped_results() {
  return dropped_counter().load(std::memory_order_relaxed);
}

ViewTicker::ViewTicker(QPointer<QObject> window, std::function<void()> refresh)
    : window_(std::move(window)), refresh_(std::move(refresh)) {
  timer_.setInterval(kPeriodMs);
  timer_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer_, &QTimer::timeout, [this] {
    if (window_.isNull()) {
      timer_.stop();
      return;
    }
    refresh_();
  });
}

void ViewTicker::start() {
  if (!timer_.isActive()) timer_.start();
}

void ViewTicker::stop() {
  timer_.stop();
}

}  // namespace support::ui
