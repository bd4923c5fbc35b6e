#pragma once
// The one running Microsoft sign-in: a slot that holds it, so that a second
// sign-in is refused while one runs, and its cancellation.

#include <cstdint>
#include <expected>
#include <functional>
#include <mutex>
#include <optional>
#include <stop_token>

#include "account/error.hpp"
#include "account/login_task.hpp"
#include "account/records.hpp"

namespace account::microsoft_task {

class TaskSlot {
 public:
  using Task = std::function<std::expected<MicrosoftAccount, Error>(std::stop_token)>;

  // Runs `task` on the calling thread unless a task holds the slot
  // (AnotherTaskRunning). The slot is reserved and tested in one step, and a
  // finished task clears only its own entry. A task that was cancelled, or
  // that threw, ends with TaskJoin and the warning "Microsoft login cancelled".
  // `outer` (the caller's own task token) cancels it too.
  [[nodiscard]] std::expected<MicrosoftAccount, Error> run(const Task& task,
                                                           std::stop_token outer = {});

  // Cancels the running task, if any: its entry leaves the slot at once and
  // the task ends at its next wait.
  void cancel();

  bool busy() const;

 private:
  struct Entry {
    std::uint64_t id;
    std::stop_source stop;
  };

  mutable std::mutex mutex_;
  std::optional<Entry> running_;
  std::uint64_t next_id_ = 0;
};

// The application's slot.
TaskSlot& task_slot();

// Starts a sign-in through the slot and waits for its result.
[[nodiscard]] std::expected<MicrosoftAccount, Error> start(
    TaskSlot& slot, const microsoft::Services& services, MicrosoftLoginMethod method,
    LoginStepListener listener, std::stop_token outer = {},
    login_task::PollClock& clock = login_task::steady_poll_clock());

// Cancels the slot's running sign-in; "Cancelling Microsoft login!" when there was one.
void cancel(TaskSlot& slot);

}  // namespace account::microsoft_task
