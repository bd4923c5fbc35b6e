/*
 * Starts a child process, waits for it and puts its wait status into words. `spawn` hands the pid
 * and, when asked, the read end of a pipe to the caller, who then has to close that descriptor and
 * reap the pid through `wait`. The raw status from `wait` is what `describe_status` takes.
 */
#include "process.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

extern char** environ;

namespace launch::process {
namespace {

// The default argument is evaluated at the call, so it picks up the errno of the call that just
// failed.
std::error_code last_error(int code = errno) {
  return {code, std::generic_category()};
}

// Owns the spawn attributes: a child starts with default signal handling and
// no blocked signals, whatever the launcher's threads have set.
struct SpawnSetup {
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;

  // An ignored signal stays ignored across exec and the signal mask is inherited, so SIGPIPE is
  // reset and the mask emptied explicitly. Both settings take effect only through the two flags.
  SpawnSetup() {
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
    sigset_t defaults, empty;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigemptyset(&empty);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setsigmask(&attributes, &empty);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  }
  ~SpawnSetup() {
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
  }
  SpawnSetup(const SpawnSetup&) = delete;
  SpawnSetup& operator=(const SpawnSetup&) = delete;
};

}  // namespace

std::expected<Child, std::error_code> spawn(const std::vector<std::string>& argv,
                                            bool pipe_stdout) {
  std::vector<char*> raw;
  // The pointers borrow the strings of `argv`, which outlives the spawn call; the list must end
  // with a null pointer.
  for (const auto& arg : argv) raw.push_back(const_cast<char*>(arg.c_str()));
  raw.push_back(nullptr);

  SpawnSetup setup;
  int pipe_fds[2] = {-1, -1};
  if (pipe_stdout) {
    // Close-on-exec on both ends: only the duplicate on descriptor 1 reaches the child.
    if (::pipe2(pipe_fds, O_CLOEXEC) != 0) return std::unexpected(last_error());
    posix_spawn_file_actions_adddup2(&setup.actions, pipe_fds[1], STDOUT_FILENO);
  }
  pid_t pid = -1;
  int rc = posix_spawnp(&pid, raw[0], &setup.actions, &setup.attributes, raw.data(), environ);
  // The parent has to drop its write end whether or not the spawn worked: while it stays open, a
  // reader never sees the end of the output.
  if (pipe_stdout) ::close(pipe_fds[1]);
  // posix_spawnp returns its error code and need not set errno, hence the explicit `rc`.
  if (rc != 0) {
    if (pipe_stdout) ::close(pipe_fds[0]);
    return std::unexpected(last_error(rc));
  }
  return Child{pid, pipe_fds[0]};
}

std::expected<int, std::error_code> wait(pid_t pid) {
  int status = 0;
  for (;;) {
    if (::waitpid(pid, &status, 0) == pid) return status;
    // A signal handler may interrupt the wait; only other errors are reported.
    if (errno != EINTR) return std::unexpected(last_error());
  }
}

std::string describe_status(int status) {
  if (WIFSIGNALED(status)) {
    const int signal = WTERMSIG(status);
    // Null for a number without a known name, and then the number stands alone. Signal 9 gives
    // "signal: 9 (SIGKILL)".
    const char* name = sigabbrev_np(signal);
    return "signal: " + std::to_string(signal) +
           (name ? " (SIG" + std::string(name) + ")" : std::string());
  }
  return "exit status: " + std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : status);
}

}  // namespace launch::process
