// Termination signals in a real child process: the quit probe (tests/ui/shell/signals)
// runs the launcher's own signal handling and settings controller with an edit
// still waiting for its delayed write when the signal comes.

#include <signal.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "pelmo_build_paths.h"
#include "shared/process.hpp"
#include "testing/fixtures.hpp"

namespace {

namespace fs = std::filesystem;
namespace process = shared::process;

class QuitProbe {
 public:
  explicit QuitProbe(const fs::path& config, process::EnvOverrides env = {}) {
    env.emplace_back("QT_QPA_PLATFORM", "offscreen");
    auto spawned = process::spawn({PELMO_QUIT_PROBE, config.string()},
                                  {process::Stdio::Null, process::Stdio::Pipe}, env);
    if (spawned) child_.emplace(std::move(*spawned));
  }

  bool started() const { return child_.has_value(); }
  void send(int signal) { ASSERT_EQ(::kill(child_->pid(), signal), 0); }

  // Reads the probe's output until it prints `line`; false when it ended first.
  bool wait_for(std::string_view line) {
    std::string current;
    char c = 0;
    while (::read(child_->stdout_pipe().get(), &c, 1) == 1) {
      if (c != '\n') {
        current.push_back(c);
      } else if (current == line) {
        return true;
      } else {
        current.clear();
      }
    }
    return false;
  }

  // The next line the probe prints; none once it ended.
  std::optional<std::string> next_line() {
    std::string current;
    char c = 0;
    while (::read(child_->stdout_pipe().get(), &c, 1) == 1) {
      if (c == '\n') return current;
      current.push_back(c);
    }
    return std::nullopt;
  }

  process::ExitStatus wait() {
    auto status = child_->wait();
    EXPECT_TRUE(status) << status.error().message();
    return status.value_or(process::ExitStatus{});
  }

 private:
  std::optional<process::Child> child_;
};

TEST(QuitSignals, EachEndsTheRunNormallyAndThePendingEditIsWritten) {
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(sigabbrev_np(signal));
    pelmo_testing::TempHome home;
    const fs::path config = home.root() / "config.toml";
    QuitProbe probe(config);
    ASSERT_TRUE(probe.started());
    ASSERT_TRUE(probe.wait_for("ready"));
    probe.send(signal);
    const auto status = probe.wait();
    EXPECT_EQ(status.code(), 0) << process::describe(status);
    EXPECT_NE(pelmo_testing::read_file(config).find("max_memory = 4096"), std::string::npos)
        << pelmo_testing::read_file(config);
  }
}

// The quit question is for the player's own close: a signal during a launch
// ends the run without it, and the shut-down steps still run.
TEST(QuitSignals, ASignalDuringALaunchQuitsWithoutAsking) {
  pelmo_testing::TempHome home;
  const fs::path config = home.root() / "config.toml";
  QuitProbe probe(config, {{"PROBE_LAUNCHING", "1"}});
  ASSERT_TRUE(probe.started());
  ASSERT_TRUE(probe.wait_for("ready"));
  probe.send(SIGTERM);
  const std::optional<std::string> line = probe.next_line();
  if (line) probe.send(SIGKILL);  // it waits for an answer nobody gives
  EXPECT_EQ(line, std::nullopt);
  const auto status = probe.wait();
  EXPECT_EQ(status.code(), 0) << process::describe(status);
  EXPECT_NE(pelmo_testing::read_file(config).find("max_memory = 4096"), std::string::npos);
}

// A move of the data stopped half way hides the data until the next start:
// the run goes on until the move is over, and the window says meanwhile that
// the launcher then closes, not that it restarts.
TEST(QuitSignals, ASignalDuringAMoveOfTheDataEndsTheRunOnceTheMoveIsOver) {
  pelmo_testing::TempHome home;
  const fs::path config = home.root() / "config.toml";
  QuitProbe probe(config, {{"PROBE_MOVING", "1"}});
  ASSERT_TRUE(probe.started());
  ASSERT_TRUE(probe.wait_for("ready"));
  probe.send(SIGTERM);
  EXPECT_EQ(probe.next_line(),
            "notice: Moving the data to the new folder. The launcher closes when it is done.");
  const auto status = probe.wait();
  EXPECT_EQ(status.code(), 0) << process::describe(status);
  EXPECT_NE(pelmo_testing::read_file(config).find("max_memory = 4096"), std::string::npos);
}

TEST(QuitSignals, ASecondSignalEndsAHangingShutDownAtOnce) {
  pelmo_testing::TempHome home;
  QuitProbe probe(home.root() / "config.toml", {{"PROBE_HANG_AT_EXIT", "1"}});
  ASSERT_TRUE(probe.started());
  ASSERT_TRUE(probe.wait_for("ready"));
  probe.send(SIGTERM);
  ASSERT_TRUE(probe.wait_for("exiting"));
  probe.send(SIGINT);
  const auto status = probe.wait();
  EXPECT_EQ(status.signal(), SIGINT) << process::describe(status);
}

}  // namespace
