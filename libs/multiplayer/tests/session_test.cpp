#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "multiplayer/ravlet.hpp"
#include "stub_plugin.hpp"
#include "testing/log_capture.hpp"
#include "testing/wait.hpp"

using mp_test::StubPlugin;
using multiplayer::PluginEvent;
using multiplayer::PluginSession;
using namespace std::chrono_literals;

namespace {

// Collects what the poll thread hands on.
struct Events {
  std::mutex mutex;
  std::condition_variable arrived;
  std::vector<PluginEvent> list;

  multiplayer::PluginEventListener listener() {
    return [this](const PluginEvent& event) {
      std::lock_guard lock(mutex);
      list.push_back(event);
      arrived.notify_all();
    };
  }
  bool wait_for(std::size_t count, std::chrono::milliseconds limit = 30s) {
    std::unique_lock lock(mutex);
    return arrived.wait_for(lock, limit, [&] { return list.size() >= count; });
  }
  std::vector<PluginEvent> snapshot() {
    std::lock_guard lock(mutex);
    return list;
  }
};

}  // namespace

TEST(Session, TwoConcurrentStartsKeepOnePluginAndOnePollThread) {
  StubPlugin stub;
  stub.set("stub_set_delay_ms", 50);  // polls are slow, so loads overlap with them
  Events events;
  PluginSession session(stub.loader(), events.listener());
  std::promise<void> go;
  auto ready = go.get_future().share();
  auto start = [&] {
    ready.wait();
    return multiplayer::start_session(session);
  };
  auto a = std::async(std::launch::async, start);
  auto b = std::async(std::launch::async, start);
  go.set_value();
  auto first = a.get();
  auto second = b.get();
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->get(), second->get());
  const long created = stub.count("create");
  EXPECT_GE(created, 1);
  EXPECT_EQ(stub.count("destroy"), created - 1);  // the duplicate is destroyed
  const long polls = stub.count("poll");
  ASSERT_TRUE(pelmo_testing::wait_until([&] { return stub.count("poll") >= polls + 4; }));
  // One poll thread: with a 50 ms poll and 100 ms pauses, never two polls at once.
  stub.set("stub_set_delay_ms", 0);
  EXPECT_EQ(stub.count("max_active"), 1);
}

TEST(Session, MissingFileFailsAndTheNextOperationTriesAgain) {
  StubPlugin stub;
  const auto moved = stub.file().string() + ".away";
  std::filesystem::rename(stub.file(), moved);
  Events events;
  PluginSession session(stub.loader(), events.listener());
  auto failed = multiplayer::read_state(session);
  ASSERT_FALSE(failed);
  EXPECT_EQ(failed.error().kind(), multiplayer::Error::Kind::Io);
  std::filesystem::rename(moved, stub.file());
  EXPECT_TRUE(multiplayer::read_state(session));
}

TEST(Session, QueuedEventsArriveInOneRoundAndRaiseTheWatermark) {
  StubPlugin stub;
  Events events;
  std::atomic<long> polls_at_third{0};
  auto collect = events.listener();
  PluginSession session(stub.loader(), [&](const PluginEvent& event) {
    if (events.snapshot().size() == 2) polls_at_third = stub.count("poll");
    collect(event);
  });
  stub.push_event(0, R"({"state":"host-scanning","version":7})");
  stub.push_event(3, R"({"room":"U/x"})");
  stub.push_event(2, "not json");
  ASSERT_TRUE(multiplayer::start_session(session));
  ASSERT_TRUE(events.wait_for(3));
  // Three polls gave the three events: no "no event" answer (which ends a
  // round) came between them.
  EXPECT_EQ(polls_at_third, 3);
  auto got = events.snapshot();
  EXPECT_EQ(got[0].kind, 0u);
  EXPECT_EQ(got[1].payload["room"], "U/x");
  EXPECT_TRUE(got[2].payload.is_null());
  EXPECT_EQ(session.watermark(), 7u);

  // The periodic read of the same version reports nothing ...
  const auto two_more_reads = [&] {
    const long reads = stub.count("get_state");
    return pelmo_testing::wait_until([&] { return stub.count("get_state") >= reads + 2; });
  };
  stub.set_state(7, 1, "", "");
  ASSERT_TRUE(two_more_reads());
  EXPECT_EQ(events.snapshot().size(), 3u);
  // ... a newer one is reported once, as a made-up state event.
  stub.set_state(8, 3, "", "");
  ASSERT_TRUE(events.wait_for(4));
  ASSERT_TRUE(two_more_reads());
  got = events.snapshot();
  ASSERT_EQ(got.size(), 4u);
  EXPECT_EQ(got[3].kind, 0u);
  EXPECT_EQ(got[3].event_id, 0u);
  EXPECT_EQ(got[3].payload, (nlohmann::json{{"state", "host-ok"}, {"version", 8}}));
}

TEST(Session, VersionsThatAreNotUnsignedLeaveTheWatermarkAndStillArrive) {
  StubPlugin stub;
  Events events;
  PluginSession session(stub.loader(), events.listener());
  stub.push_event(0, R"({"state":1,"version":5})");
  stub.push_event(0, R"({"state":1,"version":-9})");
  stub.push_event(0, R"({"state":1,"version":"12"})");
  stub.push_event(0, R"({"state":1})");
  ASSERT_TRUE(multiplayer::start_session(session));
  ASSERT_TRUE(events.wait_for(4));
  EXPECT_EQ(session.watermark(), 5u);
}

TEST(Session, AStateVersionOfZeroIsNeverReported) {
  StubPlugin stub;
  Events events;
  PluginSession session(stub.loader(), events.listener());
  ASSERT_TRUE(multiplayer::start_session(session));
  // Two periodic reads of the state have come and gone.
  ASSERT_TRUE(pelmo_testing::wait_until([&] { return stub.count("get_state") >= 2; }));
  EXPECT_TRUE(events.snapshot().empty());
}

TEST(Session, PollErrorsAreLoggedAndPollingGoesOn) {
  pelmo_testing::LogCapture logs;
  StubPlugin stub;
  Events events;
  PluginSession session(stub.loader(), events.listener());
  stub.set("stub_set_poll_status", -6);
  ASSERT_TRUE(multiplayer::start_session(session));
  EXPECT_TRUE(pelmo_testing::wait_until([&] {
    return logs.contains("multiplayer",
                         "Pelmo Ravlet poll_event failed: Pelmo Ravlet returned an error "
                         "(code -6): internal error");
  }));
  stub.set("stub_set_poll_status", 0);
  stub.push_event(4, R"({"url":"u"})");
  EXPECT_TRUE(events.wait_for(1));
}

TEST(Session, RoomOperationsLogAndPassTheirTexts) {
  pelmo_testing::LogCapture logs;
  StubPlugin stub;
  Events events;
  PluginSession session(stub.loader(), events.listener());
  ASSERT_TRUE(multiplayer::create_room(session, "Alex"));
  ASSERT_TRUE(multiplayer::create_room(session, std::nullopt));
  ASSERT_TRUE(multiplayer::join_room(session, "U/0000-0000-0000-0000", "Alex"));
  ASSERT_TRUE(multiplayer::join_room(session, "U/0000-0000-0000-0000", std::nullopt));
  ASSERT_TRUE(multiplayer::reset_to_waiting(session));
  for (const char* line :
       {"Creating room with player name: Alex", "Creating room without player name",
        "Joining room with player name: Alex", "Joining room without player name",
        "Reset to waiting"}) {
    EXPECT_TRUE(logs.contains("multiplayer::ravlet", line)) << line;
  }
  EXPECT_EQ(stub.count("create"), 1);
}

TEST(Session, ShutdownStopsPollingDestroysOnceAndRefusesToReload) {
  pelmo_testing::LogCapture logs;
  StubPlugin stub;
  Events events;
  PluginSession session(stub.loader(), events.listener());
  ASSERT_TRUE(multiplayer::start_session(session));
  ASSERT_TRUE(pelmo_testing::wait_until([&] { return stub.count("poll") >= 1; }));
  multiplayer::shutdown_plugin(session);
  EXPECT_EQ(stub.count("destroy"), 1);
  for (const char* line : {"Shutting down multiplayer plugin", "Joining poll thread",
                           "Destroy ravlet session", "Plugin stopped"}) {
    EXPECT_TRUE(logs.contains("multiplayer", line)) << line;
  }
  const long polls = stub.count("poll");
  std::this_thread::sleep_for(250ms);
  EXPECT_EQ(stub.count("poll"), polls);

  auto after = multiplayer::create_room(session, "x");
  ASSERT_FALSE(after);
  EXPECT_EQ(after.error().status(), -9);
  EXPECT_EQ(after.error().detail(), "shutting down");
  EXPECT_EQ(stub.count("create"), 1);

  logs.clear();
  multiplayer::shutdown_plugin(session);
  EXPECT_EQ(logs.lines(), std::vector<std::string>{});
  EXPECT_EQ(stub.count("destroy"), 1);
}

TEST(Session, ShutdownWithNothingStartedSaysNothingAndStillStopsLoads) {
  pelmo_testing::LogCapture logs;
  StubPlugin stub;
  Events events;
  {
    PluginSession session(stub.loader(), events.listener());
    multiplayer::shutdown_plugin(session);
    auto after = multiplayer::read_state(session);
    ASSERT_FALSE(after);
    EXPECT_EQ(after.error().status(), -9);
  }
  EXPECT_EQ(logs.lines(), std::vector<std::string>{});
  EXPECT_EQ(stub.count("create"), 0);
  EXPECT_EQ(stub.count("destroy"), 0);
}

// The destructor finishes what nobody shut down, and repeats nothing that ran.
TEST(Session, DroppingASessionShutsItDownOnlyWhenNoShutdownRan) {
  pelmo_testing::LogCapture logs;
  StubPlugin stub;
  Events events;
  {
    PluginSession session(stub.loader(), events.listener());
    ASSERT_TRUE(multiplayer::start_session(session));
  }
  EXPECT_EQ(stub.count("destroy"), 1);
  EXPECT_EQ(logs.count("multiplayer", "Plugin stopped"), 1u);

  logs.clear();
  {
    PluginSession session(stub.loader(), events.listener());
    ASSERT_TRUE(multiplayer::start_session(session));
    multiplayer::shutdown_plugin(session);
  }
  EXPECT_EQ(stub.count("destroy"), 2);
  EXPECT_EQ(logs.count("multiplayer", "Shutting down multiplayer plugin"), 1u);
  EXPECT_EQ(logs.count("multiplayer", "Plugin stopped"), 1u);
}

TEST(Session, ShutdownNeverDestroysDuringASlowCall) {
  StubPlugin stub;
  Events events;
  PluginSession session(stub.loader(), events.listener());
  ASSERT_TRUE(multiplayer::start_session(session));
  stub.set("stub_set_delay_ms", 400);
  auto call =
      std::async(std::launch::async, [&] { return multiplayer::create_room(session, "s"); });
  while (stub.count("create_room") == 0) std::this_thread::yield();
  multiplayer::shutdown_plugin(session);
  EXPECT_TRUE(call.get());
  EXPECT_EQ(stub.count("destroy"), 1);
  EXPECT_EQ(stub.count("destroy_during_call"), 0);
}
