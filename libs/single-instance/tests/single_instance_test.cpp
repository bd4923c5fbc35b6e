// The guard and the hand-over on a private session bus (dbus-run-session);
// later copies are real processes. Each case leaves the bus as it found it.

#include "single_instance/single_instance.hpp"

#include <gtest/gtest.h>
#include <pthread.h>
#include <sdbus-c++/sdbus-c++.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "pelmo_build_paths.h"
#include "shared/text.hpp"
#include "testing/fixtures.hpp"
#include "testing/log_capture.hpp"

namespace si = single_instance;
namespace fs = std::filesystem;
using pelmo_testing::LogCapture;

namespace {

const std::string kProbe = PELMO_SINGLE_INSTANCE_PROBE;

using shared::text::shell_word;

struct ProbeRun {
  int status;
  std::string out;  // the outcome line
  std::string err;  // the log
};

// Runs `command` (which starts the probe) with standard error in a file of `dir`.
ProbeRun run_logged(const fs::path& dir, const std::string& command) {
  // Pass an absolute directory: the command may change directory before the redirection opens this
  // file. Each run overwrites the file of the run before.
  const fs::path err = dir / ".probe-stderr";
  auto result = pelmo_testing::run_command(command + " 2>" + shell_word(err.string()));
  return {result.status, result.out, pelmo_testing::read_file(err)};
}

// Runs the probe from `dir` with extra shell words (already quoted) and the given
// environment assignments.
ProbeRun run_probe(const fs::path& dir, const std::string& words = "",
                   const std::string& env = "") {
  // The words and the assignments reach the shell unquoted, which lets a test use printf
  // substitutions in them.
  return run_logged(dir, "cd " + shell_word(dir.string()) + " && " + env + " " +
                             shell_word(kProbe) + " " + words);
}

// Polls every 10 ms for up to 20 seconds. The condition is tested before the deadline, so one that
// already holds returns at once.
bool wait_until(const std::function<bool()>& done) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

std::vector<std::string> handover_lines(const LogCapture& log) {
  std::vector<std::string> found;
  for (const auto& line : log.lines()) {
    // Matches at the start of the line only, so the same text inside an escaped argument is not
    // counted.
    if (line.starts_with("[shell][INFO] another launch was handed over: ")) found.push_back(line);
  }
  return found;
}

std::size_t occurrences(const std::string& text, std::string_view needle) {
  std::size_t count = 0;
  // Advances by one character, so overlapping matches count too: "aa" occurs twice in "aaa".
  for (auto at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) {
    ++count;
  }
  return count;
}

si::SingleInstanceGuard acquire_first() {
  auto outcome = si::acquire();
  auto* guard = std::get_if<si::SingleInstanceGuard>(&outcome);
  if (guard == nullptr) throw std::runtime_error("the first copy did not get the name");
  // What stays behind in the variant is a moved-from guard without a connection, so its destructor
  // leaves the name alone.
  return std::move(*guard);
}

// Watches in the background like the program does, counting bring-forward jobs
// and noting the thread they come from.
struct Watching {
  // Atomic because the test thread polls it while the watcher's thread counts; the name needs the
  // mutex.
  std::atomic<int> forwarded{0};
  std::mutex mutex;
  std::string thread_name;
};

// The watcher of one test: its end stops the watcher and waits until it has
// let go of the name and of its bring-forward job, which comes after.
class Watcher {
 public:
  explicit Watcher(si::SingleInstanceGuard guard) {
    // The job holds its own reference to the shared record. That keeps the record alive for the
    // detached thread and gives the destructor something to wait on.
    auto started = si::spawn_handover_watcher(
        std::move(guard),
        [watching = watching_] {
          char name[16] = {};
          // Room for the 15 bytes Linux keeps and the terminator.
          pthread_getname_np(pthread_self(), name, sizeof name);
          {
            std::lock_guard lock(watching->mutex);
            watching->thread_name = name;
          }
          // Counted after the name is stored, so a test that sees the count can rely on the name.
          watching->forwarded.fetch_add(1);
          return std::expected<void, std::string>();
        },
        stop_.get_token());
    if (!started) throw std::runtime_error(started.error().message());
  }
  ~Watcher() {
    stop_.request_stop();
    // The detached thread cannot be joined. The count falls to 1 only when the watcher's last copy
    // of the job is gone, and by then the guard has been destroyed.
    EXPECT_TRUE(wait_until([&] { return watching_.use_count() == 1; }))
        << "the watcher keeps the name";
  }
  Watcher(const Watcher&) = delete;
  Watcher& operator=(const Watcher&) = delete;
  Watching* operator->() const { return watching_.get(); }

 private:
  std::stop_source stop_;
  std::shared_ptr<Watching> watching_ = std::make_shared<Watching>();
};

}  // namespace

TEST(SingleInstanceNames, FormedFromTheApplicationId) {
  // The hyphen stays in the bus name and turns into an underscore only in the path.
  EXPECT_EQ(si::well_known_name(), "net.pelmo.pelmo-launcher.SingleInstance");
  EXPECT_EQ(si::object_path(), "/net/pelmo/pelmo_launcher");
  EXPECT_EQ(si::object_path("a.b-c.d"), "/a/b_c/d");
}

TEST(SingleInstanceLog, HandoverLineEscapesArgumentsAndDirectory) {
  // The raw strings show the escapes as they appear in the log. The argument with a zero byte is
  // given its length, 3 + 1 + 4 + 1 = 9, since a plain literal would end at the zero. The
  // directory with a line break checks that a launch cannot forge a log line of its own.
  const std::vector<std::pair<si::Handover, std::string>> cases = {
      {{{}, ""}, "another launch was handed over: [] (in )"},
      {{{"/usr/bin/pelmo-launcher", "two words"}, "/home/me"},
       R"(another launch was handed over: ["/usr/bin/pelmo-launcher", "two words"] (in /home/me))"},
      {{{"say \"hi\"", "back\\slash"}, "/x"},
       R"(another launch was handed over: ["say \"hi\"", "back\\slash"] (in /x))"},
      {{{"line\nbreak\ttab\r", std::string("nul\0bell\a", 9)}, "/a\n[fake][INFO] b"},
       R"(another launch was handed over: ["line\nbreak\ttab\r", "nul\0bell\u{7}"] (in /a\n[fake][INFO] b))"},
      {{{"del\x7f", "c1\xc2\x85", "ümlaut ✓"}, "/dir \"q\""},
       R"(another launch was handed over: ["del\u{7f}", "c1\u{85}", "ümlaut ✓"] (in /dir \"q\"))"},
  };
  for (const auto& [handover, line] : cases) EXPECT_EQ(si::describe_handover(handover), line);
}

TEST(HandoverQueue, KeepsOrderAndDeliversWhatWasQueuedBeforeClosing) {
  auto [sender, receiver] = si::make_handover_queue();
  ASSERT_TRUE(sender.send({{"1"}, "a"}));
  ASSERT_TRUE(sender.send({{"2"}, "b"}));
  { si::HandoverSender gone = std::move(sender); }
  // Both records are read after the sender has gone, so closing must not discard them.
  EXPECT_EQ(receiver.receive(), (si::Handover{{"1"}, "a"}));
  EXPECT_EQ(receiver.receive(), (si::Handover{{"2"}, "b"}));
  // Would block forever if receive() did not notice the closed sender.
  EXPECT_EQ(receiver.receive(), std::nullopt);
}

TEST(HandoverQueue, SendingFailsOnceTheReceiverIsGone) {
  auto [sender, receiver] = si::make_handover_queue();
  { si::HandoverReceiver gone = std::move(receiver); }
  // The receiver went first, so the failure has to come from receiver_alive while the sender still
  // holds the state.
  auto sent = sender.send({{"x"}, ""});
  ASSERT_FALSE(sent);
  EXPECT_EQ(sent.error(), "the hand-over queue is closed");
}

// The receiver holding the last reference frees the queue; it must unlock it
// first. Only valgrind sees the unlock of freed memory (the CTest entry
// HandoverQueue.UnderValgrind runs this group under it).
TEST(HandoverQueue, AReceiverDroppedLastFreesTheQueueAfterUnlocking) {
  {
    auto [sender, receiver] = si::make_handover_queue();
    // Left unread so that the receiver's close() also has a record to clear.
    ASSERT_TRUE(sender.send({{"unread"}, ""}));
    { si::HandoverSender gone = std::move(sender); }
    { si::HandoverReceiver last = std::move(receiver); }  // the destructor
  }
  // The second half takes the other way into close(), move assignment, again with the sender gone
  // and a record unread.
  auto [first_sender, first] = si::make_handover_queue();
  auto [second_sender, second] = si::make_handover_queue();
  ASSERT_TRUE(first_sender.send({{"unread"}, ""}));
  { si::HandoverSender gone = std::move(first_sender); }
  first = std::move(second);  // the assignment closes the first queue
  // The second queue must survive the move: its sender now reaches the receiver held in first.
  ASSERT_TRUE(second_sender.send({{"kept"}, "d"}));
  EXPECT_EQ(first.receive(), (si::Handover{{"kept"}, "d"}));
}

// Each record carries its thread's number as the directory and its position as the argument, so
// order can be checked per sender while the threads interleave freely.
TEST(HandoverQueue, ConcurrentSendersKeepTheirOwnOrderAndBlockNoOne) {
  auto [sender, receiver] = si::make_handover_queue();
  constexpr int kThreads = 4, kEach = 200;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&sender, t] {
      for (int i = 0; i < kEach; ++i)
        ASSERT_TRUE(sender.send({{std::to_string(i)}, std::to_string(t)}));
    });
  }
  std::map<std::string, int> next;
  // Reads exactly 4 * 200 = 800 records while the senders are still running; receive() waits
  // whenever the queue is empty for a moment.
  for (int n = 0; n < kThreads * kEach; ++n) {
    auto record = receiver.receive();
    ASSERT_TRUE(record);
    // A directory seen for the first time starts at 0, and each record must carry the next number
    // of its own sender.
    EXPECT_EQ(record->argv.at(0), std::to_string(next[record->cwd]++));
  }
  for (auto& thread : threads) thread.join();
}

TEST(HandoverWatcher, LogsEachLaunchAndEndsWhenTheQueueCloses) {
  LogCapture log;
  auto [sender, receiver] = si::make_handover_queue();
  ASSERT_TRUE(sender.send({{"pelmo-launcher", "--x"}, "/a"}));
  ASSERT_TRUE(sender.send({{}, ""}));
  { si::HandoverSender gone = std::move(sender); }
  int calls = 0;
  // Runs on the test's own thread and returns because the sender is already gone, so the plain
  // counter needs no lock. The guard is built from the receiver alone and involves no bus.
  si::run_handover_watcher(si::SingleInstanceGuard(std::move(receiver)), [&] {
    ++calls;
    // A failing job must be logged at debug level and must not keep the watcher from the next
    // launch.
    return std::expected<void, std::string>(std::unexpected("the event loop has ended"));
  });
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(
      log.lines(),
      (std::vector<std::string>{
          R"([shell][INFO] another launch was handed over: ["pelmo-launcher", "--x"] (in /a))",
          "[shell][DEBUG] the window was not brought forward: the event loop has ended",
          "[shell][INFO] another launch was handed over: [] (in )",
          "[shell][DEBUG] the window was not brought forward: the event loop has ended",
      }));
}

TEST(SingleInstanceBus, LaterCopyHandsOverItsCommandLineAndWorkingDirectory) {
  pelmo_testing::TempHome home;
  LogCapture log;
  auto guard = acquire_first();
  // Checked before the guard moves into the watcher, after which the test can no longer ask it.
  EXPECT_EQ(guard.name(), "net.pelmo.pelmo-launcher.SingleInstance");
  EXPECT_TRUE(guard.has_connection());
  Watcher watching(std::move(guard));

  const fs::path dir = home.root() / "where I started";
  fs::create_directories(dir);
  // The last argument is not UTF-8: it travels with the bad byte replaced.
  auto later = run_probe(dir, "'two words' 'say \"hi\"' \"$(printf 'a\\377b')\"");
  EXPECT_EQ(later.status, 0);
  EXPECT_EQ(later.out, "already running\n");
  EXPECT_NE(later.err.find("[shell][INFO] another instance is already running"), std::string::npos)
      << later.err;
  // A warning here would mean that the running copy did not answer the hand-over.
  EXPECT_EQ(later.err.find("WARN"), std::string::npos) << later.err;

  // The line is logged before the job runs, so waiting for the line alone could be too early for
  // the count and the thread name.
  ASSERT_TRUE(
      wait_until([&] { return handover_lines(log).size() == 1 && watching->forwarded == 1; }));
  // The list starts with the probe's own path, as the whole command line travels, and ends with
  // U+FFFD in place of the bad byte.
  EXPECT_EQ(handover_lines(log).at(0), "[shell][INFO] another launch was handed over: [\"" +
                                           kProbe + R"(", "two words", "say \"hi\"", "a�b"] (in )" +
                                           dir.string() + ")");
  EXPECT_FALSE(log.contains("[WARN]"));
  std::lock_guard lock(watching->mutex);
  EXPECT_EQ(watching->thread_name, "pelmo-single-in");  // the name as Linux keeps it
}

TEST(SingleInstanceBus, WorkingDirectoryTravelsEmptyWhenGoneOrNotUtf8) {
  pelmo_testing::TempHome home;
  LogCapture log;
  Watcher watching(acquire_first());
  const fs::path root = home.root();
  // The first shell removes the directory it stands in; the second enters one whose name holds the
  // byte 0xff, which is not valid in UTF-8.
  const std::vector<std::string> setups = {
      "mkdir gone && cd gone && rmdir ../gone",
      "mkdir \"$(printf 'bad\\377')\" && cd \"$(printf 'bad\\377')\"",
  };
  for (const auto& setup : setups) {
    // Uses run_logged() directly because the setup has to come between the cd and the probe in the
    // same shell.
    auto later = run_logged(
        root, "cd " + shell_word(root.string()) + " && " + setup + " && " + shell_word(kProbe));
    EXPECT_EQ(later.out, "already running\n") << later.err;
  }
  ASSERT_TRUE(wait_until([&] { return handover_lines(log).size() == 2; }));
  for (const auto& line : handover_lines(log)) {
    // Both cases must look alike to the receiver: the launch arrives with its command line and an
    // empty directory.
    EXPECT_TRUE(line.ends_with("[\"" + kProbe + "\"] (in )")) << line;
  }
}

TEST(SingleInstanceBus, TenLaterCopiesAreLoggedInCallOrder) {
  pelmo_testing::TempHome home;
  LogCapture log;
  Watcher watching(acquire_first());
  for (int i = 1; i <= 10; ++i) {
    // Each probe ends only after its call was answered, so the calls are made strictly one after
    // another and their order is known.
    auto later = run_probe(home.root(), std::to_string(i));
    ASSERT_EQ(later.status, 0);
  }
  ASSERT_TRUE(
      wait_until([&] { return handover_lines(log).size() == 10 && watching->forwarded == 10; }));
  const auto lines = handover_lines(log);
  for (int i = 1; i <= 10; ++i) {
    // The needle includes the quotes and the closing bracket, so the search for 1 does not match
    // the line for 10.
    EXPECT_NE(lines[i - 1].find("\", \"" + std::to_string(i) + "\"]"), std::string::npos)
        << lines[i - 1];
  }
}

TEST(SingleInstanceBus, RelaunchTriesFiftyTimesThenGivesUp) {
  pelmo_testing::TempHome home;
  LogCapture log;
  Watcher watching(acquire_first());
  // Sets the variable to an empty value, which must count as present.
  auto later = run_probe(home.root(), "", "PELMO_RELAUNCH=");
  EXPECT_EQ(later.status, 0);
  EXPECT_EQ(later.out, "already running\n") << later.err;
  // The attempts are silent; only the final outcome is logged.
  EXPECT_EQ(occurrences(later.err, "another instance is already running"), 1u);
  // Each attempt hands the launch over, giving 1 + 49 = 50 lines. The pause afterwards leaves time
  // for a surplus line to show up before the exact count is checked.
  ASSERT_TRUE(wait_until([&] { return handover_lines(log).size() >= 50; }));
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_EQ(handover_lines(log).size(), 50u);
}

TEST(SingleInstanceBus, RelaunchTakesTheNameOnceTheOldCopyHasEnded) {
  pelmo_testing::TempHome home;
  // Collects the old copy's output and its log: the shell loop waits for "acquired" in it, and the
  // hand-over line is looked up there at the end.
  const fs::path first_out = home.root() / "first.txt";
  // The old copy keeps the name until the new one has handed over, then ends;
  // the new one retries until the name is free.
  auto result = pelmo_testing::run_command(
      "cd " + shell_word(home.root().string()) + " && (PROBE_HOLD_UNTIL_HANDOVER=1 " +
      shell_word(kProbe) + " > " + shell_word(first_out.string()) + " 2>&1 &) && " +
      "while ! grep -q acquired " + shell_word(first_out.string()) +
      "; do sleep 0.02; done && PELMO_RELAUNCH=1 " + shell_word(kProbe) + " 2>/dev/null");
  EXPECT_EQ(result.status, 0);
  // Only the final outcome is printed, so the attempts that found the old copy leave no trace on
  // standard output.
  EXPECT_EQ(result.out, "acquired\n");
  EXPECT_NE(pelmo_testing::read_file(first_out).find("another launch was handed over"),
            std::string::npos);
}

TEST(SingleInstanceBus, DroppingTheGuardReleasesTheName) {
  pelmo_testing::TempHome home;
  LogCapture log;
  { auto guard = acquire_first(); }
  // The test process is still running, so the name can be free only because the guard gave it up.
  EXPECT_EQ(run_probe(home.root()).out, "acquired\n");
  // A failed release would have been logged at debug level.
  EXPECT_FALSE(log.contains("[DEBUG]"));
}

TEST(SingleInstanceBus, ServiceIntrospectsWithItsCommentAndListsNoProperties) {
  pelmo_testing::TempHome home;
  // Nothing reads the queue in this test; the connection's own thread answers the calls below.
  auto guard = acquire_first();
  auto connection = sdbus::createSessionBusConnection();
  auto proxy = sdbus::createProxy(*connection, si::well_known_name(), si::object_path());
  std::string xml;
  proxy->callMethod("Introspect")
      .onInterface("org.freedesktop.DBus.Introspectable")
      .storeResultsTo(xml);
  // Compares the indentation and the XML comment as well, so any edit of that part of the document
  // has to be made here too.
  EXPECT_NE(xml.find(R"(  <interface name="org.SingleInstance.DBus">
    <!-- Hands a later launch's command line to the running instance. -->
    <method name="ExecuteCallback">
      <arg name="argv" type="as" direction="in"/>
      <arg name="cwd" type="s" direction="in"/>
    </method>
  </interface>
)"),
            std::string::npos)
      << xml;
  EXPECT_NE(xml.find("<interface name=\"org.freedesktop.DBus.Properties\">"), std::string::npos);

  std::map<std::string, sdbus::Variant> properties;
  proxy->callMethod("GetAll")
      .onInterface("org.freedesktop.DBus.Properties")
      .withArguments(std::string(si::kInterface))
      .storeResultsTo(properties);
  // The object declares no properties, so the call must succeed with an empty map and not fail.
  EXPECT_TRUE(properties.empty());

  try {
    // The call is made when this statement ends, so the next line is reached only if it did not
    // throw.
    proxy->callMethod("Other").onInterface(std::string(si::kInterface));
    ADD_FAILURE() << "an unknown method was answered";
  } catch (const sdbus::Error& e) {
    EXPECT_EQ(e.getName(), "org.freedesktop.DBus.Error.UnknownMethod");
  }
}

TEST(SingleInstanceBus, CallWithALoneStringGetsAnErrorAndQueuesNothing) {
  pelmo_testing::TempHome home;
  LogCapture log;
  auto guard = acquire_first();
  auto connection = sdbus::createSessionBusConnection();
  auto proxy = sdbus::createProxy(*connection, si::well_known_name(), si::object_path());
  try {
    // Sends the signature "s" where "ass" is declared.
    proxy->callMethod("ExecuteCallback")
        .onInterface(std::string(si::kInterface))
        .withArguments(std::string("/usr/bin/pelmo-launcher"));
    ADD_FAILURE() << "a lone string was accepted";
  } catch (const sdbus::Error& e) {
    EXPECT_EQ(e.getName(), "org.freedesktop.DBus.Error.InvalidArgs");
  }
  // An empty launch is accepted and is the first record in the queue.
  proxy->callMethod("ExecuteCallback")
      .onInterface(std::string(si::kInterface))
      .withArguments(std::vector<std::string>{}, std::string());
  // Had the refused call queued anything, that record would come out here first.
  EXPECT_EQ(guard.next_handover(), (si::Handover{{}, ""}));
  EXPECT_TRUE(log.lines().empty());
}

TEST(SingleInstanceBus, WithoutABusEveryCopyRunsAfterOneWarning) {
  pelmo_testing::TempHome home;
  LogCapture log;
  // Nothing listens at this path, so connecting has to fail.
  const std::string address = "unix:path=" + (home.root() / "no-bus").string();
  pelmo_testing::ScopedEnv bad_bus("DBUS_SESSION_BUS_ADDRESS", address);

  auto outcome = si::acquire_with_retries(si::retries_from_environment());
  auto* guard = std::get_if<si::SingleInstanceGuard>(&outcome);
  ASSERT_NE(guard, nullptr);
  // An empty name and a missing connection are how a caller recognises a guard that protects
  // nothing.
  EXPECT_EQ(guard->name(), "");
  EXPECT_FALSE(guard->has_connection());
  // Returns at once and does not wait, because acquire() dropped the sender when setup failed.
  EXPECT_EQ(guard->next_handover(), std::nullopt);  // nothing can arrive
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(log.lines()[0].starts_with("[shell][WARN] single instance is unavailable: "))
      << log.lines()[0];

  // Even a relaunch must not retry here: an attempt without a bus yields a guard, which ends the
  // loop, so one warning is all that appears.
  auto later = run_probe(home.root(), "", "PELMO_RELAUNCH=1");
  EXPECT_EQ(later.status, 0);
  EXPECT_EQ(later.out, "acquired without guard\n") << later.err;
  EXPECT_EQ(occurrences(later.err, "[WARN]"), 1u) << later.err;

  // The watcher finds the queue closed at once; nothing is released or logged.
  si::run_handover_watcher(std::move(*guard), {});
  EXPECT_EQ(log.lines().size(), 1u);
}

TEST(SingleInstanceBus, InvalidApplicationIdRunsWithoutTheGuard) {
  LogCapture log;
  // One id for each rule: an element starting with a digit, a character that is not allowed, and
  // an empty element. The suffix added to the id cures none of them.
  for (std::string_view id : {"net.9pelmo", "pelmo launcher", "net..pelmo"}) {
    // Drops the previous id's warning, which would otherwise satisfy the check below.
    log.clear();
    auto outcome = si::acquire(id);
    auto* guard = std::get_if<si::SingleInstanceGuard>(&outcome);
    ASSERT_NE(guard, nullptr) << id;
    EXPECT_FALSE(guard->has_connection()) << id;
    EXPECT_TRUE(log.contains("shell", "single instance is unavailable: ")) << id;
  }
}
