/*
 * Runs callables on two thread pools and reports on them through TaskHandle. Both kinds of task
 * are wrapped by task_job, which ties them to the handle's shared State, and queued; worker_loop
 * or blocking_loop takes them from the front, runs them and counts them out with ended(). mutex_
 * guards the worker queue and blocking_mutex_ the blocking queue with its counts, and neither is
 * held while a job runs, so a job may itself spawn. Workers stay until shutdown, while blocking
 * threads leave after an idle spell. The free functions share one instance that is never
 * destroyed.
 */
#include "support/runtime/runtime.hpp"

#include <pthread.h>
#include <sched.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "logging/log.hpp"
#include "support/runtime/origin.hpp"

namespace support::runtime {
namespace {

thread_local bool t_blocking_thread = false;

// Linux takes at most 15 characters here and leaves the name unchanged if given more; the 12 of
// kThreadName fit.
void name_this_thread() {
  pthread_setname_np(pthread_self(), kThreadName);
}

[[noreturn]] void fatal(const char* what, const char* cause) {
  std::fprintf(stderr, "%s: %s\n", what, cause);
  std::fflush(stderr);
  std::abort();
}

}  // namespace

// Shared by the handle and the queued job, so either may go first.
struct TaskHandle::State {
  std::stop_source stop;
  std::mutex mutex;
  std::condition_variable done_cv;
  bool done = false;
};

void TaskHandle::stop() {
  if (state_) state_->stop.request_stop();
}

bool TaskHandle::stop_requested() const {
  return state_ && state_->stop.stop_requested();
}

// An empty handle counts as finished. For a real one, true comes slightly before in_flight()
// drops, because the loop calls ended() only after the job has returned.
bool TaskHandle::finished() const {
  if (!state_) return true;
  std::lock_guard lock(state_->mutex);
  return state_->done;
}

void TaskHandle::wait() const {
  if (!state_) return;
  std::unique_lock lock(state_->mutex);
  state_->done_cv.wait(lock, [&] { return state_->done; });
}

Runtime::Runtime(std::size_t workers) : worker_limit_(workers == 0 ? 1 : workers) {
  workers_.reserve(worker_limit_);
}

// Queued tasks still run: a loop leaves only when its queue is empty. Workers go first, since
// their tasks may still hand work to the blocking pool.
Runtime::~Runtime() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  work_ready_.notify_all();
  // Joins; no task starts a worker any more.
  std::vector<std::jthread> workers;
  {
    std::lock_guard lock(mutex_);
    // Joining under mutex_ would deadlock, as a worker needs that mutex to see stopping_ and
    // return.
    workers.swap(workers_);
  }
  workers.clear();
  std::unique_lock lock(blocking_mutex_);
  blocking_ready_.notify_all();
  // Blocking threads are detached and cannot be joined, so their count reaching zero stands in for
  // a join.
  blocking_ready_.wait(lock, [&] { return blocking_alive_ == 0; });
}

void Runtime::worker_loop() {
  name_this_thread();
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      ++idle_workers_;
      work_ready_.wait(lock, [&] { return stopping_ || !tasks_.empty(); });
      --idle_workers_;
      // Empty after the wait means stopping_ is set; with tasks left, the worker keeps draining
      // them.
      if (tasks_.empty()) return;
      job = std::move(tasks_.front());
      tasks_.pop_front();
    }
    job();
    job = nullptr;  // what the task captured goes before it counts as ended
    ended();
  }
}

Runtime::Job Runtime::task_job(TaskHandle& handle, std::function<void(std::stop_token)> task) {
  handle.state_ = std::make_shared<TaskHandle::State>();
  return [state = handle.state_, task = std::move(task)] {
    // A task stopped while still queued is never called, but it is marked done all the same, so
    // wait() returns.
    if (!state->stop.stop_requested()) {
      try {
        task(state->stop.get_token());
      } catch (const std::exception& e) {
        // A failing task ends alone; the runtime and other tasks go on.
        logging::error("support::runtime", "task failed: {}", e.what());
      } catch (...) {
        logging::error("support::runtime", "task failed");
      }
    }
    {
      // Setting done under the mutex keeps a waiter from missing the notify between its check and
      // its sleep.
      std::lock_guard lock(state->mutex);
      state->done = true;
    }
    state->done_cv.notify_all();
  };
}

TaskHandle Runtime::spawn(std::function<void(std::stop_token)> task) {
  TaskHandle handle;
  // A task runs as the code that started it.
  Job job = with_origin(task_job(handle, std::move(task)));
  in_flight_.fetch_add(1, std::memory_order_acq_rel);
  {
    std::lock_guard lock(mutex_);
    // An idle worker is uncounted under the same lock that takes its task, so the two numbers
    // compare fairly. With one idle worker, one queued task starts nothing; a second one queued
    // before the first is taken gives 2 > 1 and starts a worker.
    tasks_.push_back(std::move(job));
    // Each waiting task is one a free worker will take; past those, and
    // below the set's size, one more worker starts.
    if (!stopping_ && tasks_.size() > idle_workers_ && workers_.size() < worker_limit_) {
      try {
        workers_.emplace_back([this] { worker_loop(); });
      } catch (const std::system_error& e) {
        fatal("failed to start a worker of the async runtime", e.what());
      }
    }
  }
  work_ready_.notify_one();
  return handle;
}

std::size_t Runtime::worker_threads() const {
  std::lock_guard lock(mutex_);
  return workers_.size();
}

TaskHandle Runtime::spawn_blocking_task(std::function<void(std::stop_token)> task) {
  TaskHandle handle;
  submit_blocking(task_job(handle, std::move(task)));
  return handle;
}

void Runtime::submit_blocking(Job job) {
  in_flight_.fetch_add(1, std::memory_order_acq_rel);
  std::unique_lock lock(blocking_mutex_);
  blocking_jobs_.push_back(with_origin(std::move(job)));
  // With two idle threads a third queued job gives 2 >= 3, false, so a thread is started. At the
  // ceiling (520 for 8 workers) the job waits in the queue instead.
  if (blocking_idle_ >= blocking_jobs_.size() || blocking_alive_ >= blocking_ceiling()) {
    lock.unlock();
    blocking_ready_.notify_one();
    return;
  }
  // Counted before the thread exists, so other submitters and the destructor already see it.
  ++blocking_alive_;
  lock.unlock();
  try {
    std::thread([this] { blocking_loop(); }).detach();
  } catch (const std::system_error& e) {
    fatal("failed to spawn a blocking thread", e.what());
  }
}

void Runtime::blocking_loop() {
  name_this_thread();
  t_blocking_thread = true;
  std::unique_lock lock(blocking_mutex_);
  for (;;) {
    if (blocking_jobs_.empty()) {
      ++blocking_idle_;
      bool woke = blocking_ready_.wait_for(lock, keep_alive_,
                                           [&] { return stopping_ || !blocking_jobs_.empty(); });
      --blocking_idle_;
      // wait_for gives the predicate's value, so a job that arrives right at the timeout is still
      // taken.
      if (!woke || blocking_jobs_.empty()) break;  // idle past the keep-alive, or shutting down
    }
    Job job = std::move(blocking_jobs_.front());
    blocking_jobs_.pop_front();
    lock.unlock();
    job();  // a packaged_task: exceptions land in its future
    // Captures are destroyed without the lock, so their destructors may submit work, and before
    // ended() lowers the count.
    job = nullptr;
    ended();
    lock.lock();
  }
  --blocking_alive_;
  // The lock is still held, so the destructor cannot see zero and free the condition variable
  // during this call.
  blocking_ready_.notify_all();
}

std::size_t Runtime::blocking_threads() const {
  std::lock_guard lock(blocking_mutex_);
  return blocking_alive_;
}

void Runtime::set_blocking_keep_alive(std::chrono::milliseconds keep_alive) {
  std::lock_guard lock(blocking_mutex_);
  // Takes effect at a thread's next wait; one already waiting keeps its old deadline.
  keep_alive_ = keep_alive;
}

std::size_t default_worker_count() {
  cpu_set_t set;
  CPU_ZERO(&set);
  // Restricted to 2 of 8 processors, this gives 2. If the call fails, the hardware count is used,
  // which may be 0, hence the minimum of one.
  if (sched_getaffinity(0, sizeof set, &set) == 0) {
    const int count = CPU_COUNT(&set);
    if (count > 0) return static_cast<std::size_t>(count);
  }
  return std::max(1u, std::thread::hardware_concurrency());
}

Runtime& runtime() {
  // A function-local static is built exactly once; concurrent first callers wait.
  // Deliberately never destroyed: tasks still running at exit are abandoned.
  static Runtime* instance = new Runtime(default_worker_count());
  return *instance;
}

TaskHandle spawn(std::function<void(std::stop_token)> task) {
  return runtime().spawn(std::move(task));
}

TaskHandle spawn_blocking_task(std::function<void(std::stop_token)> task) {
  return runtime().spawn_blocking_task(std::move(task));
}

bool on_blocking_thread() {
  return t_blocking_thread;
}

void require_blocking_context() {
  if (!t_blocking_thread) {
    fatal("block_on", "called outside blocking-pool work; it would stall the calling thread");
  }
}

}  // namespace support::runtime
