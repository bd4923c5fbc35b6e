/*
 * Checks how work done on runtime threads reaches the Qt event loop, and when it is dropped
 * instead. A ticket taken from a RequestGeneration travels with each task into post_result, and a
 * posted job is delivered while the test pumps events. Tests that end the loop or need no
 * application run their bodies in a process of their own.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

#include <barrier>
#include <future>

#include "support/runtime/runtime.hpp"
#include "support/ui/post.hpp"
#include "test_process.hpp"

using namespace std::chrono_literals;
namespace rt = support::runtime;
using support::ui::RequestGeneration;

namespace {

// Each of up to 500 passes sleeps 2 ms, so a predicate that stays false costs at least a second.
// Callers use that to give an unwanted job time to show up.
void pump_until(const std::function<bool()>& done) {
  for (int i = 0; i < 500 && !done(); ++i) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    std::this_thread::sleep_for(2ms);
  }
  QCoreApplication::processEvents();
}

}  // namespace

TEST(RequestGeneration, TicketsAreCurrentUntilTheNextBumpOrRetire) {
  RequestGeneration generation;
  EXPECT_EQ(generation.current(), 0u);
  auto first = generation.bump();
  EXPECT_EQ(first.generation(), 1u);
  EXPECT_TRUE(first.is_current());
  RequestGeneration shared = generation;  // copies share one counter
  auto second = shared.bump();
  EXPECT_FALSE(first.is_current());
  EXPECT_TRUE(second.is_current());
  generation.retire();  // cancelled without a new request
  EXPECT_FALSE(second.is_current());
  // The count goes to 1 by the first bump, 2 by the bump through the copy and 3 by retire.
  EXPECT_EQ(generation.current(), 3u);
}

// Two requests whose tasks finish in reverse order: only the later one's
// result reaches the UI.
TEST(UiPost, OnlyTheLaterOfTwoRequestsIsApplied) {
  QObject window;
  QPointer<QObject> weak(&window);
  RequestGeneration generation;
  std::vector<std::string> applied;
  std::promise<void> second_posted;
  auto second_done = second_posted.get_future().share();

  // The ticket is taken here rather than in the task, so the calls to bump fix which request is
  // later, whatever order the threads run in.
  auto first = generation.bump();
  rt::spawn([&, weak, first, second_done](std::stop_token stop) {
    second_done.wait();  // the first request finishes last
    support::ui::post_result(
        weak, first, [&] { applied.push_back("first"); }, stop);
  });
  auto second = generation.bump();
  rt::spawn([&, weak, second](std::stop_token stop) {
    support::ui::post_result(
        weak, second, [&] { applied.push_back("second"); }, stop);
    second_posted.set_value();
  });
  pump_until([&] { return false; });
  EXPECT_EQ(applied, std::vector<std::string>{"second"});
}

// The loop's end lasts as long as its application, which the other tests share.
TEST(UiPost, AJobPostedAfterTheLoopEndedNeverRuns) {
  if (!test_process::in_own_process()) return;
  bool late_ran = false;
  // The timer fires once exec is running; a quit made before exec would not end it.
  QTimer::singleShot(0, qApp, [] { QCoreApplication::quit(); });
  QCoreApplication::exec();
  EXPECT_FALSE(support::ui::post_to_ui([&] { late_ran = true; }));
  std::promise<bool> from_worker;
  rt::spawn([&](std::stop_token) {
    from_worker.set_value(support::ui::post_to_ui([&] { late_ran = true; }));
  });
  EXPECT_FALSE(from_worker.get_future().get());
  // Both calls flush what might still be queued, so a false flag means the job is gone, not merely
  // waiting.
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents();
  EXPECT_FALSE(late_ran);
}

// Every other test shares the process's application.
TEST(UiPost, NothingIsPostedWithoutAnApplication) {
  if (!test_process::in_own_process(test_process::Application::None)) return;
  bool ran = false;
  EXPECT_FALSE(support::ui::post_to_ui([&] { ran = true; }));
  EXPECT_FALSE(ran);
}

TEST(ViewTicker, RefreshesWhileStartedAndStopsWithItsWindow) {
  auto window = std::make_unique<QObject>();
  int refreshes = 0;
  support::ui::ViewTicker ticker(QPointer<QObject>(window.get()), [&] { ++refreshes; });
  EXPECT_FALSE(ticker.running());
  ticker.start();
  ticker.start();  // already running: still one timer
  EXPECT_TRUE(ticker.running());
  pump_until([&] { return refreshes >= 3; });
  EXPECT_GE(refreshes, 3);

  ticker.stop();
  int at_stop = refreshes;
  pump_until([] { return false; });
  EXPECT_EQ(refreshes, at_stop);

  ticker.start();
  // No events run between start and this reset, so the count must stay at its value from the stop.
  window.reset();  // the window closes: the next tick ends the ticker
  pump_until([&] { return !ticker.running(); });
  EXPECT_FALSE(ticker.running());
  EXPECT_EQ(refreshes, at_stop);
}
