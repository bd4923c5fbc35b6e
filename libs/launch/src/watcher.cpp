/*
 * Follows a running game through its output and tells others when it has started or exited. The
 * watching side reads lines, reports the steps found in them and marks the shared `GameStart`;
 * other threads block on that object until the start, the exit, a stop request or a time limit.
 * The started flag is atomic, while the exit flag and status are guarded by the mutex.
 */
#include "launch/watcher.hpp"

#include <unistd.h>

#include <string>

#include "logging/log.hpp"
#include "shared/process.hpp"
#include "shared/text.hpp"
#include "shared/utf8.hpp"

namespace launch {
namespace {

constexpr std::string_view kWatcherTarget = "launch";

bool contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// `raw` is UTF-8 already (bad bytes replaced) and at most 64 KiB.
void handle_line(std::string_view raw, const WatcherState& state) {
  const std::string_view line = shared::utf8::trim(raw);
  logging::debug(kWatcherTarget, "[{}] {}", state.pid, line);
  for (const auto& step : steps_for_line(line)) {
    if (step.kind() == LaunchStep::Kind::LwjglFound) {
      logging::info(kWatcherTarget,
                    "Found LWJGL version, the game seems to have started successfully.");
    }
    // Reported before the mark, so a thread woken by the start finds the step already delivered.
    state.reporter->report(step);
    // The user line comes too early to prove a start; any other step counts as one.
    if (step.kind() != LaunchStep::Kind::UserSet) state.start->mark_started();
  }
}

}  // namespace

void GameStart::mark_started() {
  started_.store(true);
  // The flag is set outside the lock, but taking the mutex before notifying closes the gap between
  // a waiter's check and its sleep, where the wake-up would be lost.
  std::lock_guard lock(mutex_);
  changed_.notify_all();
}

void GameStart::mark_exited(std::optional<int> status) {
  std::lock_guard lock(mutex_);
  exited_ = true;
  status_ = status;
  changed_.notify_all();
}

GameStart::WaitResult GameStart::wait(std::chrono::steady_clock::duration limit,
                                      std::stop_token stop) {
  std::unique_lock lock(mutex_);
  changed_.wait_for(lock, stop, limit, [this] { return started_.load() || exited_; });
  // A start outranks an exit: a game that started and ended before the waiter woke still counts as
  // started.
  if (started_.load()) return {Outcome::Started, std::nullopt};
  if (exited_) return {Outcome::Exited, status_};
  if (stop.stop_requested()) return {Outcome::Stopped, std::nullopt};
  return {Outcome::TimedOut, std::nullopt};
}

// Has no time limit, so it relies on `mark_exited` being called on every path. An empty result
// means the status couldn't be read.
std::optional<int> GameStart::wait_for_exit() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return exited_; });
  return status_;
}

// One line may yield several steps, in the order of the checks. Only the LWJGL check ignores case.
// A line holding "Created", "textures" and "-atlas" anywhere, in any order, counts as the game
// having started.
std::vector<LaunchStep> steps_for_line(std::string_view line) {
  std::vector<LaunchStep> steps;
  if (contains(line, "Setting user:")) steps.push_back(LaunchStep::user_set());
  if (contains(shared::text::ascii_lower(line), "lwjgl version"))
    steps.push_back(LaunchStep::lwjgl_found());
  if (contains(line, "OpenAL initialized")) steps.push_back(LaunchStep::open_al_ready());
  if ((contains(line, "Created") && contains(line, "textures") && contains(line, "-atlas")) ||
      contains(line, "Found animation info")) {
    steps.push_back(LaunchStep::game_started());
  }
  return steps;
}

// Takes over the descriptor and the pid: it closes the one and reaps the other. The output is
// drained before the wait, because a child blocked on a full pipe would never exit.
void watch_game_output(WatcherState state) {
  // A read failure ends the output like its end does.
  (void)shared::process::read_lines(state.stdout_fd,
                                    [&](std::string_view line) { handle_line(line, state); });
  ::close(state.stdout_fd);

  auto status = shared::process::wait(state.pid);
  if (!status) {
    logging::error(kWatcherTarget, "Could not get Minecrafr exit code");
    // Still marked as exited, or `wait_for_exit` would block forever.
    state.start->mark_exited(std::nullopt);
    return;
  }
  if (status->success()) {
    logging::info(kWatcherTarget, "Minecraft exits with error code {}",
                  shared::process::describe(*status));
  } else {
    logging::error(kWatcherTarget, "Minecraft exits with error code {}",
                   shared::process::describe(*status));
  }
  state.start->mark_exited(status->raw);
}

}  // namespace launch
