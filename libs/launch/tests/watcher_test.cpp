/*
 * Checks the way from a game's output to launch steps, first line by line, then with real child
 * processes, and last through the whole launch. The watcher reads a process's output, reports
 * steps, and records start and exit in a shared GameStart. The launch waits on that object, then
 * runs the post-launch command and records the launch. FIFOs put the processes and the test in a
 * fixed order, since opening one end blocks until the other is opened.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <fstream>
#include <stop_token>
#include <thread>

#include "launch/game.hpp"
#include "launch/script.hpp"
#include "launch/watcher.hpp"
#include "testing/fixtures.hpp"
#include "testing/log_capture.hpp"

namespace fs = std::filesystem;
using launch::LaunchStep;

namespace {

using Kind = LaunchStep::Kind;

std::vector<Kind> kinds(std::string_view line) {
  std::vector<Kind> out;
  for (const auto& step : launch::steps_for_line(line)) out.push_back(step.kind());
  return out;
}

TEST(OutputLines, Table) {
  // LWJGL is matched in either case, OpenAL only as written. "Created" needs "-atlas" in the same
  // line, before or after it, and one line may give two steps.
  const std::pair<std::string, std::vector<Kind>> cases[] = {
      {"[main/INFO]: Setting user: Steve", {Kind::UserSet}},
      {"Backend library: LWJGL version 3.3.1", {Kind::LwjglFound}},
      {"lwJGL VERSION 2.9", {Kind::LwjglFound}},
      {"OpenAL initialized.", {Kind::OpenAlReady}},
      {"Created: 1024x512 minecraft:textures/atlas/blocks.png-atlas", {Kind::GameStarted}},
      {"-atlas textures Created", {Kind::GameStarted}},
      {"Created textures", {}},
      {"OpenAL initialized, Found animation info", {Kind::OpenAlReady, Kind::GameStarted}},
      {"openal initialized", {}},
      {"", {}},
  };
  for (const auto& [line, expected] : cases) EXPECT_EQ(kinds(line), expected) << line;
}

// A fake game: `sh -c SCRIPT` started through a real launch script.
struct FakeGame {
  pelmo_testing::TempHome home;
  std::vector<LaunchStep> steps;
  std::shared_ptr<launch::ProgressReporter> reporter =
      launch::ProgressReporter::create([this](LaunchStep s) { steps.push_back(s); });
  // Shared with the watcher, so the test can ask for the start and the exit status after the
  // output has been read.
  std::shared_ptr<launch::GameStart> start = std::make_shared<launch::GameStart>();

  launch::GameProcess spawn(const std::string& shell) {
    auto script = launch::write_launch_script(home.root() / "inst", {}, "/bin/sh", {"-c", shell});
    EXPECT_TRUE(script);
    auto game = launch::spawn_game(*script);
    EXPECT_TRUE(game);
    return *game;
  }
  std::vector<Kind> step_kinds() const {
    std::vector<Kind> out;
    for (const auto& s : steps) out.push_back(s.kind());
    return out;
  }
};

TEST(OutputWatcher, ReadsToTheEndAndLogsTheExit) {
  pelmo_testing::LogCapture log;
  FakeGame game;
  // The byte \377 is not valid UTF-8, yet its line still counts. So do a line padded with blanks
  // and a last line without a line end.
  auto process = game.spawn(
      "printf 'Setting user: \\377bad\\n'; printf '  OpenAL initialized  \\n';"
      " printf 'Setting user: again\\nno line end, Found animation info'; exit 1");
  // Runs on the test's own thread and returns after the output has ended, so the steps can be read
  // below without a lock.
  launch::watch_game_output({process.stdout_fd, game.reporter, game.start, process.pid});
  EXPECT_EQ(game.step_kinds(), (std::vector<Kind>{Kind::UserSet, Kind::OpenAlReady, Kind::UserSet,
                                                  Kind::GameStarted}));
  EXPECT_TRUE(game.start->started());
  EXPECT_TRUE(log.contains("[launch][ERROR] Minecraft exits with error code exit status: 1"));
  auto status = game.start->wait_for_exit();
  ASSERT_TRUE(status);
  EXPECT_EQ(WEXITSTATUS(*status), 1);
}

TEST(OutputWatcher, UserLineAloneIsNoStartAndExitsAreLogged) {
  pelmo_testing::LogCapture log;
  {
    FakeGame game;
    auto process = game.spawn("echo 'Setting user: Alex'; echo 'LWJGL Version 2'");
    launch::watch_game_output({process.stdout_fd, game.reporter, game.start, process.pid});
    EXPECT_TRUE(log.contains(
        "[launch][INFO] Found LWJGL version, the game seems to have started successfully."));
    EXPECT_TRUE(log.contains("[launch][INFO] Minecraft exits with error code exit status: 0"));
  }
  FakeGame game;
  // $$ is the shell's own process id, so it dies by the signal. The log can name signal 9 only if
  // the watched process is that shell itself; a shell in between would end with exit status 137
  // instead.
  auto process = game.spawn("echo 'Setting user: Alex'; kill -9 $$");
  launch::watch_game_output({process.stdout_fd, game.reporter, game.start, process.pid});
  EXPECT_EQ(game.step_kinds(), std::vector<Kind>{Kind::UserSet});
  EXPECT_FALSE(game.start->started());
  EXPECT_TRUE(log.contains("[launch][ERROR] Minecraft exits with error code signal: 9 (SIGKILL)"));
}

TEST(OutputWatcher, LinesAreHeldAt64KiB) {
  pelmo_testing::LogCapture log;
  FakeGame game;
  // What comes after 64 KiB of one line is dropped, not searched for steps.
  auto process = game.spawn(
      "head -c 70000 /dev/zero | tr '\\0' x; echo ' Setting user: late'; echo 'OpenAL "
      "initialized'");
  launch::watch_game_output({process.stdout_fd, game.reporter, game.start, process.pid});
  // The first line is 70000 x followed by the user text. Only its first 65536 bytes are kept, so
  // 4464 x and the text are lost. The limit starts anew with the next line, where OpenAL is found.
  EXPECT_EQ(game.step_kinds(), std::vector<Kind>{Kind::OpenAlReady});
  EXPECT_TRUE(log.contains("] " + std::string(65536, 'x')));
  EXPECT_FALSE(log.contains(std::string(65537, 'x')));
}

// A post-launch command that writes into a FIFO lets the test wait for it
// without guessing how long it takes.
std::string read_fifo(const fs::path& fifo) {
  // Opening blocks until a writer opens the FIFO, and this is what makes the caller wait.
  std::ifstream in(fifo);
  std::string line;
  std::getline(in, line);
  return line;
}

// Steps can arrive on another thread while the test goes on, hence the mutex around the list. Both
// are declared before the run, which holds the reporter whose callback uses them, so they are
// destroyed after it.
struct RunFixture {
  pelmo_testing::TempHome home;
  std::vector<Kind> seen;
  std::mutex mutex;
  launch::GameRun run;
  launch::LaunchOptions options;

  RunFixture() {
    run.instance_dir = home.root() / "instances" / "inst";
    run.instance_id = "inst";
    run.launcher_root = home.root() / "launcher";
    fs::create_directories(run.launcher_root);
    run.reporter = launch::ProgressReporter::create([this](LaunchStep s) {
      std::lock_guard lock(mutex);
      seen.push_back(s.kind());
    });
    options.account = account::OfflineAccount{
        "Steve", *uuid::Uuid::parse("8667ba71-b85a-4004-af54-457a9734eed7"), std::nullopt};
  }
};

TEST(GameRun, TinyGameStartsThenPostLaunchAndRecord) {
  RunFixture r;
  const fs::path fifo = r.home.root() / "after";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // The command's shell blocks at the redirection until the test reads the FIFO, which happens
  // only after run_game has returned. The launch must therefore not wait for this command.
  r.options.launch.execute_after_launch = "echo after:$PWD > '" + fifo.string() + "'";
  r.run.java = "/usr/bin/java";
  r.run.arguments = {"-jar", pelmo_testing::tiny_game_jar().string()};
  auto pid = launch::run_game(r.run, r.options);
  ASSERT_TRUE(pid) << pid.error().message();
  EXPECT_GT(*pid, 0u);
  EXPECT_TRUE(r.run.start->started());
  // The command runs in the launcher's working directory, not in the instance's.
  EXPECT_EQ(read_fifo(fifo), "after:" + fs::current_path().string());
  // Written after the launch has handed the game back.
  statistics::wait_for_recorded_launches();
  auto entries = statistics::read_entries(r.run.launcher_root);
  ASSERT_TRUE(entries);
  ASSERT_EQ(entries->size(), 1u);
  EXPECT_EQ(entries->front().instance_id, "inst");
  EXPECT_EQ(entries->front().profile.uuid, "8667ba71-b85a-4004-af54-457a9734eed7");
  // Steps after the first sign of a start may come once run_game has returned, so the game is
  // waited for before the list is compared.
  r.run.start->wait_for_exit();
  std::lock_guard lock(r.mutex);
  EXPECT_EQ(r.seen, (std::vector<Kind>{Kind::Spawned, Kind::UserSet, Kind::LwjglFound,
                                       Kind::OpenAlReady, Kind::GameStarted}));
}

TEST(GameRun, FailingExitBeforeTheStartIsAnError) {
  RunFixture r;
  r.options.launch.execute_after_launch = "touch '" + (r.home.root() / "ran").string() + "'";
  r.run.java = "/bin/sh";
  // The user line is no sign of a start, so the exit with 3 counts as a failed launch: no record
  // and no post-launch command.
  r.run.arguments = {"-c", "echo 'Setting user: x'; exit 3"};
  auto pid = launch::run_game(r.run, r.options);
  ASSERT_FALSE(pid);
  EXPECT_EQ(pid.error().message(), "The game exited before it started: exit status: 3");
  EXPECT_FALSE(fs::exists(r.run.launcher_root / "statistics.json"));
  EXPECT_FALSE(fs::exists(r.home.root() / "ran"));
}

TEST(GameRun, CleanExitOrTimeLimitStillCountsAsLaunched) {
  {
    RunFixture r;
    r.run.java = "/bin/sh";
    // The game ends without any sign of a start, but status 0 is still taken as a launch and
    // recorded.
    r.run.arguments = {"-c", "exit 0"};
    ASSERT_TRUE(launch::run_game(r.run, r.options));
    statistics::wait_for_recorded_launches();
    EXPECT_TRUE(fs::exists(r.run.launcher_root / "statistics.json"));
  }
  // A game that prints nothing: the launch stops waiting at the time limit.
  RunFixture r;
  const fs::path gate = r.home.root() / "gate";
  ASSERT_EQ(::mkfifo(gate.c_str(), 0600), 0);
  r.run.java = "/bin/sh";
  // The shell blocks on the gate, so it is still alive when the limit of 0 seconds ends the wait.
  r.run.arguments = {"-c", "read x < '" + gate.string() + "'"};
  r.run.start_limit = std::chrono::seconds(0);
  ASSERT_TRUE(launch::run_game(r.run, r.options));
  statistics::wait_for_recorded_launches();
  EXPECT_TRUE(fs::exists(r.run.launcher_root / "statistics.json"));
  // The line end matters: read fails when the input stops before one, and its result is the
  // shell's exit status, expected to be 0 below.
  std::ofstream(gate) << "go\n";
  EXPECT_EQ(r.run.start->wait_for_exit(), 0);
}

// A stop during the wait for the start ends it at once: no post-launch
// command, no record. A stop before the spawn starts nothing.
TEST(GameRun, StopEndsTheStartWaitAndRunsNothingAfter) {
  RunFixture r;
  const fs::path waiting = r.home.root() / "waiting";
  const fs::path gate = r.home.root() / "gate";
  ASSERT_EQ(::mkfifo(waiting.c_str(), 0600), 0);
  ASSERT_EQ(::mkfifo(gate.c_str(), 0600), 0);
  r.options.launch.execute_after_launch = "touch '" + (r.home.root() / "ran").string() + "'";
  r.run.java = "/bin/sh";
  // A game that never shows its start: it says it is up, then waits for the gate.
  r.run.arguments = {"-c",
                     "echo up > '" + waiting.string() + "'; read x < '" + gate.string() + "'"};
  // With an hour as the limit, only the stop can end the wait in reasonable time.
  r.run.start_limit = std::chrono::hours(1);
  std::stop_source stop;
  r.run.stop = stop.get_token();
  // The stop is requested only after the game has written "up", so it surely falls after the spawn
  // and not before it.
  std::jthread canceller([&] {
    EXPECT_EQ(read_fifo(waiting), "up");
    stop.request_stop();
  });
  auto pid = launch::run_game(r.run, r.options);
  ASSERT_FALSE(pid);
  EXPECT_EQ(pid.error().kind(), launch::Error::Kind::Cancelled);
  EXPECT_FALSE(fs::exists(r.run.launcher_root / "statistics.json"));
  // The stop ended the wait but not the game, which still sits at the gate. Letting it finish with
  // 0 proves that, and only then is the absence of the post-launch file checked.
  std::ofstream(gate) << "go\n";
  EXPECT_EQ(r.run.start->wait_for_exit(), 0);
  EXPECT_FALSE(fs::exists(r.home.root() / "ran"));

  RunFixture before;
  before.run.java = "/bin/sh";
  before.run.arguments = {"-c", "touch '" + (before.home.root() / "spawned").string() + "'"};
  std::stop_source stopped;
  // The stop is requested before the launch begins, so the run must return Cancelled without
  // creating the instance's .cache folder or running the command.
  stopped.request_stop();
  before.run.stop = stopped.get_token();
  auto none = launch::run_game(before.run, before.options);
  ASSERT_FALSE(none);
  EXPECT_EQ(none.error().kind(), launch::Error::Kind::Cancelled);
  EXPECT_FALSE(fs::exists(before.run.instance_dir / ".cache"));
  EXPECT_FALSE(fs::exists(before.home.root() / "spawned"));
}

}  // namespace
