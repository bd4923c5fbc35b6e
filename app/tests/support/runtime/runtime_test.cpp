#include "support/runtime/runtime.hpp"

#include <gtest/gtest.h>
#include <pthread.h>
#include <sched.h>

#include <QCoreApplication>
#include <QObject>
#include <QTimer>

#include <barrier>
#include <set>

#include "support/ui/post.hpp"
#include "testing/wait.hpp"

using namespace std::chrono_literals;
namespace rt = support::runtime;

namespace {

std::string thread_name() {
  char name[32] = {};
  pthread_getname_np(pthread_self(), name, sizeof name);
  return name;
}

// Runs the Qt event loop until `done` or a generous limit.
void pump_until(const std::function<bool()>& done) {
  for (int i = 0; i < 500 && !done(); ++i) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    std::this_thread::sleep_for(2ms);
  }
  QCoreApplication::processEvents();
}

}  // namespace

TEST(Runtime, ConcurrentFirstCallersShareOneRuntime) {
  constexpr int kCallers = 8;
  std::barrier start(kCallers);
  std::vector<rt::Runtime*> seen(kCallers);
  std::vector<std::thread> threads;
  for (int i = 0; i < kCallers; ++i) {
    threads.emplace_back([&, i] {
      start.arrive_and_wait();
      seen[i] = &rt::runtime();
    });
  }
  for (auto& t : threads) t.join();
  for (auto* r : seen) EXPECT_EQ(r, seen[0]);
  EXPECT_EQ(&rt::runtime(), seen[0]);
  EXPECT_GE(rt::runtime().worker_count(), 1u);
  EXPECT_EQ(rt::runtime().blocking_ceiling(), 512u + rt::runtime().worker_count());
}

TEST(Runtime, WorkerAndBlockingThreadsAreNamed) {
  std::promise<std::string> worker_name;
  rt::spawn([&](std::stop_token) { worker_name.set_value(thread_name()); });
  EXPECT_EQ(worker_name.get_future().get(), "pelmo-worker");

  auto blocking = rt::spawn_blocking([] {
    return std::pair{thread_name(), rt::on_blocking_thread()};
  });
  auto [name, on_pool] = blocking.get();
  EXPECT_EQ(name, "pelmo-worker");
  EXPECT_TRUE(on_pool);
  EXPECT_FALSE(rt::on_blocking_thread());
}

TEST(Runtime, WorkersStartWhenTasksFindNoneFreeUpToTheSetsSize) {
  rt::Runtime runtime(3);
  EXPECT_EQ(runtime.worker_threads(), 0u);  // an idle program holds no worker
  // One task starts one worker.
  runtime.spawn([](std::stop_token) {}).wait();
  EXPECT_EQ(runtime.worker_threads(), 1u);
  // Three at once need three workers; a fourth waits for one of them.
  std::barrier all(3);
  std::atomic<int> ran{0};
  std::vector<rt::TaskHandle> tasks;
  for (int i = 0; i < 4; ++i) {
    tasks.push_back(runtime.spawn([&](std::stop_token) {
      if (ran.fetch_add(1) < 3) all.arrive_and_wait();
    }));
  }
  for (auto& task : tasks) task.wait();
  EXPECT_EQ(ran.load(), 4);
  EXPECT_EQ(runtime.worker_threads(), 3u);
  EXPECT_EQ(runtime.worker_count(), 3u);
}

TEST(Runtime, BlockingPoolGrowsOnDemandAndBlockOnWaitsInside) {
  rt::Runtime runtime(1);
  runtime.set_blocking_keep_alive(50ms);
  std::barrier all(4);
  std::vector<std::future<int>> results;
  for (int i = 0; i < 4; ++i) {
    results.push_back(runtime.spawn_blocking([&, i] {
      all.arrive_and_wait();  // needs four threads at once
      return i;
    }));
  }
  int sum = 0;
  for (auto& f : results) sum += f.get();
  EXPECT_EQ(sum, 6);

  // A nested wait inside blocking work completes, using timers of its own.
  auto nested = runtime.spawn_blocking([&runtime] {
    auto inner = runtime.spawn_blocking([] {
      std::this_thread::sleep_for(5ms);
      return 42;
    });
    return rt::block_on(std::move(inner));
  });
  EXPECT_EQ(nested.get(), 42);

  for (int i = 0; i < 200 && runtime.blocking_threads() > 0; ++i) std::this_thread::sleep_for(10ms);
  EXPECT_EQ(runtime.blocking_threads(), 0u);  // idle threads end after the keep-alive
}

TEST(Runtime, AFailingTaskEndsAloneAndStopIsSeen) {
  rt::Runtime runtime(2);
  auto failing = runtime.spawn([](std::stop_token) { throw std::runtime_error("boom"); });
  failing.wait();
  EXPECT_TRUE(failing.finished());

  std::atomic<bool> saw_stop = false;
  std::promise<void> started;
  auto long_task = runtime.spawn([&](std::stop_token stop) {
    started.set_value();
    while (!stop.stop_requested()) std::this_thread::sleep_for(1ms);
    saw_stop = true;
  });
  started.get_future().wait();
  long_task.stop();
  long_task.wait();
  EXPECT_TRUE(saw_stop);

  std::promise<int> after;
  runtime.spawn([&](std::stop_token) { after.set_value(1); });
  EXPECT_EQ(after.get_future().get(), 1);
}

// Long tasks on the blocking pool leave the workers to short ones, even when
// there are more long tasks than workers.
TEST(Runtime, LongTasksLeaveTheWorkersFree) {
  rt::Runtime runtime(1);
  std::vector<rt::TaskHandle> long_tasks;
  std::atomic<int> running = 0;
  for (int i = 0; i < 3; ++i) {
    long_tasks.push_back(runtime.spawn_blocking_task([&](std::stop_token stop) {
      EXPECT_TRUE(rt::on_blocking_thread());
      ++running;
      while (!stop.stop_requested()) std::this_thread::sleep_for(1ms);
    }));
  }
  while (running < 3) std::this_thread::sleep_for(1ms);
  std::promise<int> short_task;
  runtime.spawn([&](std::stop_token) { short_task.set_value(7); });
  EXPECT_EQ(short_task.get_future().get(), 7);
  for (auto& task : long_tasks) task.stop();
  for (auto& task : long_tasks) {
    task.wait();
    EXPECT_TRUE(task.finished());
  }

  // A throwing long task ends alone, like a short one.
  auto failing =
      runtime.spawn_blocking_task([](std::stop_token) { throw std::runtime_error("x"); });
  failing.wait();
  EXPECT_TRUE(failing.finished());
}

// Work counts as in flight from its hand-over until it has ended and dropped
// what it captured, queued or running, on either pool: a drained runtime can
// no longer touch what its tasks were given.
TEST(Runtime, InFlightCountsWorkUntilItHasEndedOnBothPools) {
  rt::Runtime runtime(1);
  EXPECT_EQ(runtime.in_flight(), 0u);
  std::promise<void> go;
  const std::shared_future<void> released = go.get_future().share();
  auto running = runtime.spawn([released](std::stop_token) { released.wait(); });
  auto captured = std::make_shared<int>(1);
  const std::weak_ptr<int> watch = captured;
  // Queued behind the first on the one worker.
  auto queued = runtime.spawn([held = std::move(captured)](std::stop_token) {});
  auto long_task = runtime.spawn_blocking_task([released](std::stop_token) { released.wait(); });
  auto result = runtime.spawn_blocking([released] {
    released.wait();
    return 3;
  });
  EXPECT_EQ(runtime.in_flight(), 4u);
  go.set_value();
  EXPECT_EQ(result.get(), 3);
  ASSERT_TRUE(pelmo_testing::wait_until([&] { return runtime.in_flight() == 0; }));
  EXPECT_TRUE(running.finished() && queued.finished() && long_task.finished());
  EXPECT_TRUE(watch.expired());
}

// The workers follow the processors this process may use, not all of them.
TEST(Runtime, WorkerCountFollowsTheAffinityMask) {
  cpu_set_t saved;
  ASSERT_EQ(sched_getaffinity(0, sizeof saved, &saved), 0);
  int first = 0;
  while (!CPU_ISSET(first, &saved)) ++first;
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(first, &one);
  ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
  const std::size_t count = rt::default_worker_count();
  ASSERT_EQ(sched_setaffinity(0, sizeof saved, &saved), 0);
  EXPECT_EQ(count, 1u);
  EXPECT_EQ(rt::default_worker_count(), static_cast<std::size_t>(CPU_COUNT(&saved)));
}

TEST(UiPost, StoppedTaskAndStaleRequestPostNothing) {
  auto window = std::make_unique<QObject>();
  QPointer<QObject> weak(window.get());
  support::ui::RequestGeneration counter;
  std::vector<std::string> delivered;

  auto old_request = counter.bump();
  auto new_request = counter.bump();
  auto stopped = rt::spawn([&, weak](std::stop_token stop) {
    while (!stop.stop_requested()) std::this_thread::sleep_for(1ms);
    support::ui::post_result(
        weak, new_request, [&] { delivered.push_back("stopped"); }, stop);
  });
  stopped.stop();
  stopped.wait();

  rt::spawn([&, weak](std::stop_token stop) {
    support::ui::post_result(
        weak, old_request, [&] { delivered.push_back("stale"); }, stop);
    support::ui::post_result(
        weak, new_request, [&] { delivered.push_back("current"); }, stop);
  }).wait();
  pump_until([&] { return !delivered.empty(); });
  EXPECT_EQ(delivered, std::vector<std::string>{"current"});
}

TEST(UiPost, ResultForAClosedWindowIsDropped) {
  auto window = std::make_unique<QObject>();
  QPointer<QObject> weak(window.get());
  std::atomic<bool> ran = false;
  std::promise<void> posted;
  rt::spawn([&, weak](std::stop_token) {
    support::ui::post(weak, [&] { ran = true; });
    posted.set_value();
  });
  posted.get_future().wait();
  window.reset();  // the window closes before the loop runs the job
  pump_until([] { return false; });
  EXPECT_FALSE(ran);

  auto alive = std::make_unique<QObject>();
  support::ui::post(QPointer<QObject>(alive.get()), [&] { ran = true; });
  pump_until([&] { return ran.load(); });
  EXPECT_TRUE(ran);
}
