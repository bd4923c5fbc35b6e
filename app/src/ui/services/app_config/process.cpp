/*
 * Starts helper programs with posix_spawnp and moves bytes to and from them. spawn prepares pipes,
 * descriptor actions, signal state and environment, then hands back the pid with the parent's pipe
 * ends held in Fd objects. The caller feeds and drains those ends with write_all and read_all, and
 * collects the pid with wait or reap_in_background. Failures of system calls come back as error
 * codes, except in write_all, which reports only success or failure.
 */
#include "ui/services/app_config/process.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <thread>

extern char** environ;

namespace ui::services::app_config::process {
namespace {

std::error_code last_error() {
  return {errno, std::generic_category()};
}

// Inherited entries whose name is overridden are dropped before the overrides are appended, so no
// stale value remains beside the new one. With A=1 and B=3 inherited and A overridden by 2, the
// result is B=3, A=2.
std::vector<std::string> child_environment(const EnvOverrides& overrides) {
  std::vector<std::string> env;
  for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
    std::string_view text(*entry);
    std::string_view name = text.substr(0, text.find('='));
    bool replaced = false;
    for (const auto& [key, value] : overrides) replaced = replaced || key == name;
    if (!replaced) env.emplace_back(text);
  }
  for (const auto& [key, value] : overrides) env.push_back(key + "=" + value);
  return env;
}

// The result borrows the strings' storage and ends with the null that exec-style calls need.
// `texts` must outlive it and stay unchanged while it is in use.
std::vector<char*> pointers(std::vector<std::string>& texts) {
  std::vector<char*> out;
  for (auto& text : texts) out.push_back(text.data());
  out.push_back(nullptr);
  return out;
}

}  // namespace

Fd& Fd::operator=(Fd&& other) noexcept {
  if (this != &other) {
    reset();
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

// Setting -1 after closing makes a second reset, or the destructor, do nothing; otherwise a reused
// descriptor number could be closed.
void Fd::reset() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

std::expected<Child, std::error_code> spawn(const std::vector<std::string>& argv, Streams streams,
                                            const EnvOverrides& env) {
  if (argv.empty()) return std::unexpected(std::make_error_code(std::errc::invalid_argument));
  int in_pipe[2] = {-1, -1};
  int out_pipe[2] = {-1, -1};
  if (streams.in == Stdio::Pipe && ::pipe2(in_pipe, O_CLOEXEC) != 0) {
    return std::unexpected(last_error());
  }
  // Each pair is wrapped as soon as it exists, so the early return for the second pipe closes the
  // first. A stream that isn't piped leaves -1 here, an empty Fd.
  Fd in_read(in_pipe[0]), in_write(in_pipe[1]);
  if (streams.out == Stdio::Pipe && ::pipe2(out_pipe, O_CLOEXEC) != 0) {
    return std::unexpected(last_error());
  }
  Fd out_read(out_pipe[0]), out_write(out_pipe[1]);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (streams.in == Stdio::Pipe) posix_spawn_file_actions_adddup2(&actions, in_read.get(), 0);
  if (streams.in == Stdio::Null) {
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  }
  if (streams.out == Stdio::Pipe) posix_spawn_file_actions_adddup2(&actions, out_write.get(), 1);
  if (streams.out == Stdio::Null) {
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  }
  if (streams.err == Stdio::Null) {
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  }
  // Actions run in the order added, so the pipe ends are already duplicated onto 0 and 1 when
  // everything from 3 upwards is closed.
  posix_spawn_file_actions_addclosefrom_np(&actions, 3);

  // Signals that we ignore or block must not stay so in the child.
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t none, all;
  sigemptyset(&none);
  sigfillset(&all);
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setsigdefault(&attr, &all);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  std::vector<std::string> args(argv);
  std::vector<std::string> environment = child_environment(env);
  auto arg_pointers = pointers(args);
  auto env_pointers = pointers(environment);
  pid_t pid = -1;
  int rc = ::posix_spawnp(&pid, args[0].c_str(), &actions, &attr, arg_pointers.data(),
                          env_pointers.data());
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  // posix_spawnp returns its error number directly, so errno isn't consulted.
  if (rc != 0) return std::unexpected(std::error_code(rc, std::generic_category()));
  // The child's ends, in_read and out_write, close in this process on return. If out_write stayed
  // open here, read_all on the child's output would never see its end.
  return Child{pid, std::move(in_write), std::move(out_read)};
}

std::expected<int, std::error_code> wait(pid_t pid) {
  int status = 0;
  // A signal handler may interrupt the wait, which then starts over. A successful wait uses up the
  // pid, so each child is to be waited for once.
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return std::unexpected(last_error());
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void reap_in_background(pid_t pid) {
  std::thread([pid] { (void)wait(pid); }).detach();
}

bool write_all(int fd, std::string_view bytes) {
  // SIGPIPE is blocked on this thread while writing; one raised by a reader
  // that has gone is taken off again before the mask is restored.
  sigset_t pipe_only, old;
  sigemptyset(&pipe_only);
  sigaddset(&pipe_only, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipe_only, &old);
  bool ok = true;
  int error = 0;
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      ok = false;
      error = errno;
      break;
    }
    // write may take only part: of 10 bytes with 4 accepted, the remaining 6 go out in the next
    // round.
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  // If SIGPIPE was already blocked on entry, a pending one is left for the caller. Otherwise it is
  // consumed with a zero timeout, since unblocking it while pending would deliver it.
  if (error == EPIPE && !sigismember(&old, SIGPIPE)) {
    timespec zero{};
    while (::sigtimedwait(&pipe_only, nullptr, &zero) < 0 && errno == EINTR) {
    }
  }
  pthread_sigmask(SIG_SETMASK, &old, nullptr);
  return ok;
}

// On a read error the bytes gathered so far are discarded and only the error is returned.
std::expected<std::string, std::error_code> read_all(int fd) {
  std::string out;
  std::array<char, 4096> buffer;
  while (true) {
    ssize_t n = ::read(fd, buffer.data(), buffer.size());
    if (n == 0) return out;
    if (n < 0) {
      if (errno == EINTR) continue;
      return std::unexpected(last_error());
    }
    out.append(buffer.data(), static_cast<std::size_t>(n));
  }
}

}  // namespace ui::services::app_config::process
