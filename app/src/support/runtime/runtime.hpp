#pragma once
// The process-wide task runtime: a set of worker threads for tasks and an
// elastic pool for blocking work, every thread named "pelmo-worker". A worker
// starts when a task finds none free, up to the set's size, and then stays:
// a window that has run a few tasks holds a few threads, not one per core.
//
// A task is a callable taking a std::stop_token. Stopping a task through its
// handle asks it to end at its next check of the token; whatever it has not
// posted to the UI by then is never posted (see support/ui/post.hpp).
//
// A task holds its thread until it ends, so the workers are for short tasks
// only: anything long or blocking (downloads, installs, the Play flow, waiting
// on a child process) goes to the blocking pool through spawn_blocking_task.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>
#include <type_traits>
#include <vector>

namespace support::runtime {

inline constexpr const char* kThreadName = "pelmo-worker";
inline constexpr std::size_t kBlockingCeilingExtra = 512;

// Handle of a spawned task. Dropping it leaves the task running (detached).
class TaskHandle {
 public:
  TaskHandle() = default;
  void stop();  // request the task to end
  bool stop_requested() const;
  bool finished() const;
  void wait() const;  // never on the UI thread

 private:
  friend class Runtime;
  struct State;
  std::shared_ptr<State> state_;
};

class Runtime {
 public:
  using Job = std::function<void()>;

  explicit Runtime(std::size_t workers);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // A short task, on a worker.
  TaskHandle spawn(std::function<void(std::stop_token)> task);
  // A long or blocking task, on the blocking pool: it never holds a worker.
  TaskHandle spawn_blocking_task(std::function<void(std::stop_token)> task);

  // Runs blocking work on the blocking pool; the future carries its result
  // (or the exception it threw).
  template <typename F>
  auto spawn_blocking(F&& work) -> std::future<std::invoke_result_t<std::decay_t<F>>> {
    using R = std::invoke_result_t<std::decay_t<F>>;
    auto task = std::make_shared<std::packaged_task<R()>>(std::forward<F>(work));
    auto future = task->get_future();
    submit_blocking([task] { (*task)(); });
    return future;
  }

  // The size of the worker set (the most that run at once).
  std::size_t worker_count() const { return worker_limit_; }
  std::size_t blocking_ceiling() const { return kBlockingCeilingExtra + worker_limit_; }
  std::size_t worker_threads() const;    // started so far
  std::size_t blocking_threads() const;  // currently alive
  // Tasks and blocking work handed over and not yet ended, on both pools.
  std::size_t in_flight() const { return in_flight_.load(std::memory_order_acquire); }

  // The keep-alive of idle blocking threads (shortened by tests).
  void set_blocking_keep_alive(std::chrono::milliseconds keep_alive);

 private:
  void worker_loop();
  void blocking_loop();
  void submit_blocking(Job job);
  static Job task_job(TaskHandle& handle, std::function<void(std::stop_token)> task);
  void ended() { in_flight_.fetch_sub(1, std::memory_order_acq_rel); }

  std::atomic<std::size_t> in_flight_{0};

  std::size_t worker_limit_ = 1;
  mutable std::mutex mutex_;
  std::condition_variable work_ready_;
  std::deque<Job> tasks_;
  std::vector<std::jthread> workers_;
  std::size_t idle_workers_ = 0;

  mutable std::mutex blocking_mutex_;
  std::condition_variable blocking_ready_;
  std::deque<Job> blocking_jobs_;
  std::size_t blocking_alive_ = 0;
  std::size_t blocking_idle_ = 0;
  std::chrono::milliseconds keep_alive_{10'000};
  bool stopping_ = false;
};

// One worker per processor this process may run on (its affinity mask, which
// a container or `taskset` narrows), at least one.
std::size_t default_worker_count();

// Builds the runtime on first use (default_worker_count() workers);
// concurrent first callers wait for the one build. Lives until exit.
Runtime& runtime();

TaskHandle spawn(std::function<void(std::stop_token)> task);
TaskHandle spawn_blocking_task(std::function<void(std::stop_token)> task);

template <typename F>
auto spawn_blocking(F&& work) {
  return runtime().spawn_blocking(std::forward<F>(work));
}

// True on a thread of the blocking pool.
bool on_blocking_thread();

// Ends the program unless called on a blocking-pool thread.
void require_blocking_context();

// Waits for a future inside blocking-pool work. Any other thread (the UI thread,
// a worker driving tasks) ends the program: such a wait would stall it.
template <typename T>
T block_on(std::future<T> future) {
  require_blocking_context();
  return future.get();
}

}  // namespace support::runtime
