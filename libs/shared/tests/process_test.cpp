/*
 * Starts real programs through `shared::process` and checks what the child sees and what the
 * parent gets back: pipes, arguments, environment, descriptors, signal state and exit status.
 * Where a child has pipes, the order is to write its input, close that end, read the output to its
 * end and then wait. The scripts look into /proc, so the tests need Linux.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "shared/process.hpp"

namespace {

namespace process = shared::process;

// An error ends the loop just as end of file does. The end comes once every write end of the pipe
// is closed, so a child that keeps its output open keeps this call waiting.
std::string read_all(shared::UniqueFd& fd) {
  std::string out;
  char buffer[4096];
  for (ssize_t n; (n = ::read(fd.get(), buffer, sizeof buffer)) > 0;) out.append(buffer, n);
  return out;
}

// The output is read to its end before the wait: a script that prints more than a pipe holds would
// otherwise block on the full pipe while the parent waits for it.
std::vector<std::string> lines_of(const std::string& script, std::size_t max_line) {
  auto child = process::spawn({"sh", "-c", script}, {.out = process::Stdio::Pipe});
  EXPECT_TRUE(child);
  std::vector<std::string> lines;
  auto read = process::read_lines(
      child->stdout_pipe().get(), [&](std::string_view line) { lines.emplace_back(line); },
      max_line);
  EXPECT_TRUE(read);
  EXPECT_TRUE(child->wait().value().success());
  return lines;
}

TEST(Process, PipesArgumentsAndExitStatus) {
  // After `sh -c`, the word behind the script becomes $0, so "a b" must arrive there as one
  // argument and $1 stays empty.
  auto child =
      process::spawn({"sh", "-c", "read x; echo \"$x|$0|$1\"; echo err >&2; exit 3", "a b"},
                     {process::Stdio::Pipe, process::Stdio::Pipe, process::Stdio::Pipe});
  ASSERT_TRUE(child);
  ASSERT_EQ(::write(child->stdin_pipe().get(), "in\n", 3), 3);
  child->stdin_pipe().reset();
  // Reading stdout to its end first works because the child writes just a few bytes to stderr; a
  // full stderr pipe would stop it before stdout closes.
  EXPECT_EQ(read_all(child->stdout_pipe()), "in|a b|\n");
  EXPECT_EQ(read_all(child->stderr_pipe()), "err\n");
  auto status = child->wait();
  ASSERT_TRUE(status);
  EXPECT_EQ(status->code(), 3);
  EXPECT_FALSE(status->success());
  EXPECT_EQ(process::describe(*status), "exit status: 3");

  auto null_in = process::spawn({"cat"}, {process::Stdio::Null, process::Stdio::Pipe});
  ASSERT_TRUE(null_in);
  EXPECT_EQ(read_all(null_in->stdout_pipe()), "");
  EXPECT_TRUE(null_in->wait()->success());

  // A program that cannot be started is an error of `spawn` itself, not an exit status to wait
  // for.
  EXPECT_EQ(process::spawn({"/no/such/program"}).error(), std::errc::no_such_file_or_directory);
  EXPECT_EQ(process::spawn({}).error(), std::errc::invalid_argument);
}

TEST(Process, EnvironmentOverridesAndNoLeakedDescriptors) {
  ::setenv("PELMO_KEPT", "kept", 1);
  ::setenv("PELMO_REPLACED", "old", 1);
  // The script gets this number as $1 and looks for it under its own /proc entry; a descriptor
  // that got through would add a "leaked" line to the output.
  const int leaked = ::open("/dev/null", O_RDONLY);  // no close-on-exec
  ASSERT_GE(leaked, 3);
  auto child = process::spawn(
      {"sh", "-c",
       "echo \"$PELMO_KEPT $PELMO_REPLACED $PELMO_NEW\"; cat; [ -e /proc/$$/fd/$1 ] && echo leaked",
       "sh", std::to_string(leaked)},
      {process::Stdio::Pipe, process::Stdio::Pipe},
      {{"PELMO_REPLACED", "new"}, {"PELMO_NEW", "x=y"}});
  ::close(leaked);
  ASSERT_TRUE(child);
  EXPECT_TRUE(process::write_all(child->stdin_pipe().get(), "from stdin\n"));
  // `cat` ends at the end of its input, so without this close the read below would wait for ever.
  child->stdin_pipe().reset();
  EXPECT_EQ(process::read_all(child->stdout_pipe().get()).value(), "kept new x=y\nfrom stdin\n");
  // The exit status is left alone: when nothing leaked, the script's last test is false and sh
  // ends with 1.
  EXPECT_TRUE(child->wait().has_value());

  // A reader that has gone is a failed write, not a SIGPIPE for us.
  auto gone = process::spawn({"true"}, {.in = process::Stdio::Pipe});
  ASSERT_TRUE(gone);
  // One MiB is more than a pipe holds by default, so the write cannot finish in the buffer even if
  // it starts before `true` has ended.
  const std::string big(1 << 20, 'x');
  EXPECT_FALSE(process::write_all(gone->stdin_pipe().get(), big));
  EXPECT_TRUE(gone->wait()->success());
}

TEST(Process, SignalsStartAtTheirDefaults) {
  // What the launcher's threads set must not reach the child.
  struct sigaction ignore {};
  // Ignored signals and the blocked mask both survive an exec, so a child shows them unless
  // `spawn` resets them.
  ignore.sa_handler = SIG_IGN;
  struct sigaction old_pipe {};
  ASSERT_EQ(::sigaction(SIGPIPE, &ignore, &old_pipe), 0);
  sigset_t blocked, old_mask;
  sigemptyset(&blocked);
  sigaddset(&blocked, SIGTERM);
  ASSERT_EQ(::pthread_sigmask(SIG_BLOCK, &blocked, &old_mask), 0);

  auto child = process::spawn({"sh", "-c", "grep -E '^Sig(Blk|Ign)' /proc/self/status"},
                              {.out = process::Stdio::Pipe});
  ::pthread_sigmask(SIG_SETMASK, &old_mask, nullptr);
  ::sigaction(SIGPIPE, &old_pipe, nullptr);
  ASSERT_TRUE(child);
  const std::string status = read_all(child->stdout_pipe());
  EXPECT_NE(status.find("SigBlk:\t0000000000000000"), std::string::npos) << status;
  // SIGPIPE is bit 13 of the ignored set.
  EXPECT_EQ(status.find("SigIgn:\t0000000000001000"), std::string::npos) << status;
  EXPECT_TRUE(child->wait()->success());
}

TEST(Process, KilledChildrenAreDescribedAndReaped) {
  auto child = process::spawn({"sleep", "30"});
  ASSERT_TRUE(child);
  const pid_t pid = child->pid();
  EXPECT_EQ(child->try_wait().value(), std::nullopt);
  ::kill(pid, SIGTERM);
  auto status = child->wait();
  ASSERT_TRUE(status);
  EXPECT_EQ(status->signal(), SIGTERM);
  EXPECT_EQ(process::describe(*status), "signal: 15 (SIGTERM)");

  { auto dropped = process::spawn({"sleep", "30"}); }  // killed and reaped on the way out
  auto released = process::spawn({"sh", "-c", "exit 4"});
  ASSERT_TRUE(released);
  // From here the caller owns the pid and has to wait for it; dropping the handle no longer does.
  const pid_t free_pid = released->release();
  EXPECT_EQ(process::wait(free_pid).value().code(), 4);
}

TEST(ReadLines, ReplacesBadBytesAndCapsLongLines) {
  struct Case {
    std::string script;
    std::size_t max_line;
    std::vector<std::string> lines;
  };
  const std::string kFffd = "\xEF\xBF\xBD";
  // The cap counts bytes: with a cap of 4, "ab" and the three bytes of the euro sign make 5, so
  // "ab" is left. An empty line counts, and so does a last line without a line break.
  const std::vector<Case> cases = {
      {"printf 'a\\r\\n\\nb'", 64, {"a", "", "b"}},
      {"printf 'caf\\351\\ntrue\\n'", 64, {"caf" + kFffd, "true"}},
      {"printf '\\342\\202\\254x\\n'",
       64,
       {"\xE2\x82\xAC"
        "x"}},
      {"printf '0123456789\\nok\\n'", 4, {"0123", "ok"}},
      // A cut through a character drops the unfinished part, not the line.
      {"printf 'ab\\342\\202\\254cd\\n'", 4, {"ab"}},
      {"printf '12\\r\\n'", 2, {"12"}},
  };
  for (const auto& c : cases) EXPECT_EQ(lines_of(c.script, c.max_line), c.lines) << c.script;

  // A very long line is held at the cap, whatever its length.
  auto lines = lines_of("head -c 300000 /dev/zero | tr '\\0' x; echo; echo end", 65536);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], std::string(65536, 'x'));
  EXPECT_EQ(lines[1], "end");
}

}  // namespace
