#pragma once
// Follows the game's standard output on a thread of its own: every line goes
// to the log, a few well-known lines become launch steps, and the launch learns
// when the game has started or has already ended.

#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string_view>
#include <vector>

#include "launch/progress.hpp"
#include "launch/step.hpp"

namespace launch {

// Shared by the launch, which waits on it, and the watcher, which alone sets it.
class GameStart {
 public:
  enum class Outcome { Started, Exited, TimedOut, Stopped };
  struct WaitResult {
    Outcome outcome = Outcome::TimedOut;
    std::optional<int> status;  // the raw wait status of an exited game, when known
  };

  void mark_started();
  void mark_exited(std::optional<int> status);
  bool started() const { return started_.load(); }

  // Returns as soon as the game has started or ended, or `stop` is requested,
  // else after `limit`.
  WaitResult wait(std::chrono::steady_clock::duration limit, std::stop_token stop = {});

  // Blocks until the watcher has collected the game's exit; the raw wait
  // status, or nothing when it could not be had.
  std::optional<int> wait_for_exit();

 private:
  std::atomic<bool> started_{false};
  std::mutex mutex_;
  std::condition_variable_any changed_;
  bool exited_ = false;
  std::optional<int> status_;
};

// The steps one line of the game's output stands for, in report order.
std::vector<LaunchStep> steps_for_line(std::string_view line);

struct WatcherState {
  int stdout_fd = -1;  // closed by the watcher
  std::shared_ptr<ProgressReporter> reporter;
  std::shared_ptr<GameStart> start;
  pid_t pid = -1;
};

// The thread body: reads until the output ends, then waits for the process.
void watch_game_output(WatcherState state);

}  // namespace launch
