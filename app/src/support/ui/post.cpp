#include "support/ui/post.hpp"

#include <QCoreApplication>
#include <QMetaObject>

namespace support::ui {

bool post(QPointer<QObject> window, std::function<void()> job) {
  QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr) return false;
  return QMetaObject::invokeMethod(
      app,
      [window = std::move(window), job = std::move(job)] {
        if (window.isNull()) return;  // the window is gone
        job();
      },
      Qt::QueuedConnection);
}

bool post_result(QPointer<QObject> window, const RequestCounter& counter, std::uint64_t request,
                 std::function<void()> job, std::stop_token stop) {
  if (stop.stop_requested()) return false;
  return post(std::move(window), [&counter, request, job = std::move(job), stop] {
    if (stop.stop_requested() || !counter.is_current(request)) return;
    job();
  });
}

}  // namespace support::ui
