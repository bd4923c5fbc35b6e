/*
 * Checks the path of progress from a reported step to the listener. The reporter drops a step
 * equal to the one before it, calls its listener one at a time, and stops calling it once it has
 * thrown. On top of it, listeners for download snapshots wrap figures into steps, and adapters
 * wrap steps and installation stages into one event type for a single listener.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "launch/error.hpp"
#include "launch/events.hpp"
#include "launch/progress.hpp"

using launch::DownloadSnapshot;
using launch::LaunchStep;

namespace {

// Stand-ins for the installation stage and the account of the real event.
using Event = launch::BasicLaunchEvent<std::string, int, launch::Error>;

// The callback keeps a pointer to this object, so a Recorder must stay where it was built while
// its reporter is in use. The list is declared first so that it exists before the reporter and
// outlives the member's own reference to it. There is no lock, so it suits reports from one
// thread.
struct Recorder {
  std::vector<LaunchStep> steps;
  std::shared_ptr<launch::ProgressReporter> reporter =
      launch::ProgressReporter::create([this](LaunchStep step) { steps.push_back(step); });
};

// Of the 14 reports, 4 repeat their direct predecessor and are dropped, which leaves the 10
// expected steps. A change in one figure, in the flag or in the kind alone is enough to pass.
TEST(ProgressReporter, PassesOnOnlyChangedSteps) {
  Recorder r;
  r.reporter->report(LaunchStep::game_files({10, 100, false}));
  r.reporter->report(LaunchStep::game_files({10, 100, false}));
  r.reporter->report(LaunchStep::game_files({11, 100, false}));
  r.reporter->report(LaunchStep::game_files({11, 100, true}));
  r.reporter->report(LaunchStep::game_files({11, 200, true}));
  r.reporter->report(LaunchStep::authlib_download({11, 200, true}));  // other kind, same figures
  r.reporter->report(LaunchStep::user_set());
  r.reporter->report(LaunchStep::user_set());
  r.reporter->report(LaunchStep::lwjgl_found());
  r.reporter->report(LaunchStep::user_set());  // only the last step is remembered
  r.reporter->report(LaunchStep::open_al_ready());
  r.reporter->report(LaunchStep::open_al_ready());
  r.reporter->report(LaunchStep::game_started());
  r.reporter->report(LaunchStep::game_started());
  const std::vector<LaunchStep> expected = {
      LaunchStep::game_files({10, 100, false}),
      LaunchStep::game_files({11, 100, false}),
      LaunchStep::game_files({11, 100, true}),
      LaunchStep::game_files({11, 200, true}),
      LaunchStep::authlib_download({11, 200, true}),
      LaunchStep::user_set(),
      LaunchStep::lwjgl_found(),
      LaunchStep::user_set(),
      LaunchStep::open_al_ready(),
      LaunchStep::game_started(),
  };
  EXPECT_EQ(r.steps, expected);
  EXPECT_EQ(LaunchStep::game_started().number(), 8);
  EXPECT_FALSE(LaunchStep::spawned().snapshot());
}

TEST(ProgressReporter, ThrowingListenerSilencesTheReporter) {
  int calls = 0;
  auto reporter = launch::ProgressReporter::create([&](LaunchStep) {
    ++calls;
    throw std::runtime_error("view gone");
  });
  // The three steps differ, so the later two are not held back as repeats; calls stays at 1
  // because the first exception ended delivery.
  EXPECT_NO_THROW(reporter->report(LaunchStep::preparing()));
  EXPECT_NO_THROW(reporter->report(LaunchStep::spawned()));
  EXPECT_NO_THROW(reporter->report(LaunchStep::game_started()));
  EXPECT_EQ(calls, 1);
}

TEST(ProgressReporter, ListenerCallsNeverOverlap) {
  std::atomic<bool> inside = false;
  std::atomic<int> overlaps = 0;
  std::atomic<int> calls = 0;
  auto reporter = launch::ProgressReporter::create([&](LaunchStep) {
    // exchange returns the former value, so a call that enters while another is still inside sees
    // true and is counted.
    if (inside.exchange(true)) ++overlaps;
    ++calls;
    inside = false;
  });
  std::vector<std::jthread> threads;
  for (int t = 0; t < 8; ++t) {
    // t is captured by value because the loop changes it while the threads run; the rest is shared
    // by reference and outlives them.
    threads.emplace_back([&, t] {
      for (std::uint64_t i = 0; i < 2000; ++i)
        reporter->report(LaunchStep::game_files({i, 0, t % 2 == 0}));
    });
  }
  // Destroying a jthread joins it, so all reports are done before the counters are read.
  threads.clear();
  EXPECT_EQ(overlaps, 0);
  // The exact count varies: threads of equal parity send equal steps, and those that happen to
  // follow each other are dropped.
  EXPECT_GT(calls, 0);
}

TEST(ProgressListeners, WrapSnapshotsIntoTheirSteps) {
  Recorder r;
  auto files = launch::files_progress_listener(r.reporter);
  auto authlib = launch::progress_listener_kind1(r.reporter);
  for (int i = 0; i < 10; ++i) files({5, 9, true});  // the watcher repeats itself every 100 ms
  authlib({1, 2, false});
  EXPECT_EQ(r.steps, (std::vector{LaunchStep::game_files({5, 9, true}),
                                  LaunchStep::authlib_download({1, 2, false})}));
}

TEST(LaunchEvents, AdaptersWrapStagesAndStepsForOneListener) {
  std::vector<Event> events;
  launch::LaunchEventListener<Event> listener = [&](Event e) { events.push_back(std::move(e)); };
  auto steps = launch::launch_step_adapter<Event>(listener);
  auto stages = launch::install_stage_adapter<Event>(listener);
  stages("run-installer output");
  steps(LaunchStep::spawned());
  listener(Event{Event::Finished{true, false}});
  const std::vector<Event> expected = {
      Event{Event::Install{"run-installer output"}},
      Event{Event::Launch{LaunchStep::spawned()}},
      Event{Event::Finished{true, false}},
  };
  EXPECT_EQ(events, expected);
  EXPECT_NE(Event{Event::Prompt{launch::LaunchPrompt::NoAccount}},
            Event{Event::Prompt{launch::LaunchPrompt::NoJavaRuntime}});
}

}  // namespace
