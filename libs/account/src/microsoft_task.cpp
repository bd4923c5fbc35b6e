/*
 * Lets one Microsoft sign-in at a time hold a slot and lets another thread cancel it. start passes
 * the login to the slot, which runs it on the caller's thread and returns its result. The mutex
 * covers the running entry and the id counter but not the task, so cancel and busy need not wait
 * for a login to end.
 */
#include "account/microsoft_task.hpp"

#include <exception>

#include "logging/log.hpp"
#include "microsoft_http.hpp"

namespace account::microsoft_task {
namespace {

constexpr std::string_view kTarget = "account::microsoft_task";

}  // namespace

std::expected<MicrosoftAccount, Error> TaskSlot::run(const Task& task, std::stop_token outer) {
  std::uint64_t id = 0;
  std::stop_source source;
  {
    std::lock_guard lock(mutex_);
    if (running_) return std::unexpected(Error(Error::Kind::AnotherTaskRunning));
    id = ++next_id_;
    running_.emplace(Entry{id, source});
  }
  // The caller's own cancellation reaches the task through the slot's source.
  std::stop_callback forward(outer, [source]() mutable { source.request_stop(); });
  const std::stop_token stop = source.get_token();

  std::expected<MicrosoftAccount, Error> result = std::unexpected(Error(Error::Kind::TaskJoin));
  try {
    result = task(stop);
    // Only a failure becomes a cancellation; a login that succeeded despite a late stop keeps its
    // account.
    if (!result && stop.stop_requested()) {
      logging::warn(kTarget, "Microsoft login cancelled");
      result = std::unexpected(microsoft::detail::cancelled());
    }
  } catch (const std::exception& e) {
    logging::warn(kTarget, "Microsoft login cancelled");
    result = std::unexpected(
        Error(Error::Kind::TaskJoin, std::string("the sign-in task failed: ") + e.what()));
  }

  std::lock_guard lock(mutex_);
  // cancel frees the slot at once, so login 2 may hold it while login 1 is still ending. The id
  // keeps login 1 from clearing that entry.
  if (running_ && running_->id == id) running_.reset();
  return result;
}

void TaskSlot::cancel() {
  std::optional<Entry> taken;
  {
    std::lock_guard lock(mutex_);
    taken.swap(running_);
  }
  if (!taken) return;
  // Called outside the lock because stop callbacks run within this call.
  taken->stop.request_stop();
  logging::warn(kTarget, "Cancelling Microsoft login!");
}

bool TaskSlot::busy() const {
  std::lock_guard lock(mutex_);
  return running_.has_value();
}

TaskSlot& task_slot() {
  static TaskSlot slot;
  return slot;
}

std::expected<MicrosoftAccount, Error> start(TaskSlot& slot, const microsoft::Services& services,
                                             MicrosoftLoginMethod method,
                                             LoginStepListener listener, std::stop_token outer,
                                             login_task::PollClock& clock) {
  return slot.run(
      [&](std::stop_token stop) {
        return login_task::run(services, method, listener, stop, clock);
      },
      outer);
}

void cancel(TaskSlot& slot) {
  slot.cancel();
}

}  // namespace account::microsoft_task
