#pragma once
// A reporter shared by the steps of one long task that passes each value on
// to one listener only when it differs from the value passed on last.

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace shared {

template <class Value>
class ChangeReporter {
 public:
  using Listener = std::function<void(Value)>;

  // Shared by the task, its download listeners and its watchers.
  static std::shared_ptr<ChangeReporter> create(Listener listener) {
    return std::shared_ptr<ChangeReporter>(new ChangeReporter(std::move(listener)));
  }

  // Callable from any thread. The listener runs under the reporter's lock, so
  // it must return promptly and must not report to this reporter. A listener
  // that throws silences the reporter for good; nothing reaches the caller.
  void report(Value value) {
    std::lock_guard lock(mutex_);
    if (broken_ || last_ == value) return;
    last_ = value;
    try {
      listener_(std::move(value));
    } catch (...) {
      broken_ = true;
    }
  }

 private:
  explicit ChangeReporter(Listener listener) : listener_(std::move(listener)) {}

  Listener listener_;
  std::mutex mutex_;
  std::optional<Value> last_;
  bool broken_ = false;
};

}  // namespace shared
