// Runs one Java executable to ask for its properties. Both pipes are drained
// while the child runs (a full pipe would stall it), and the wait wakes as soon
// as the child exits, through a pidfd where the kernel has one.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "java_discovery/scanner.hpp"
#include "logging/log.hpp"
#include "shared/utf8.hpp"

extern char** environ;

namespace java_discovery::scanner {
namespace {

using Clock = std::chrono::steady_clock;
constexpr std::string_view kTarget = "java_discovery::scanner";
constexpr int kPollMillis = 20;  // without a pidfd the exit is polled this often

class Fd {
 public:
  Fd() = default;
  explicit Fd(int fd) : fd_(fd) {}
  Fd(Fd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Fd& operator=(Fd&& other) noexcept {
    reset();
    fd_ = std::exchange(other.fd_, -1);
    return *this;
  }
  ~Fd() { reset(); }
  int get() const { return fd_; }
  void reset() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_ = -1;
};

struct Pipe {
  Fd read;
  Fd write;
};

std::optional<Pipe> make_pipe() {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return std::nullopt;
  return Pipe{Fd(fds[0]), Fd(fds[1])};
}

// One output stream of the child, read until end of file.
struct Stream {
  Fd fd;
  std::string bytes;

  bool open() const { return fd.get() >= 0; }
  void read_some() {
    std::array<char, 8192> buf;
    ssize_t n = ::read(fd.get(), buf.data(), buf.size());
    if (n > 0) {
      bytes.append(buf.data(), static_cast<std::size_t>(n));
    } else if (n == 0 || errno != EINTR) {
      fd.reset();  // end of file, or a read error: what was read so far counts
    }
  }
};

// Waits for output or the child's exit; `millis` of -1 waits without limit.
void wait_for_events(Stream& out, Stream& err, int pidfd, int millis) {
  std::vector<pollfd> fds;
  for (Stream* s : {&out, &err}) {
    if (s->open()) fds.push_back({s->fd.get(), POLLIN, 0});
  }
  if (pidfd >= 0) fds.push_back({pidfd, POLLIN, 0});
  if (::poll(fds.data(), fds.size(), millis) <= 0) return;
  for (Stream* s : {&out, &err}) {
    for (const auto& p : fds) {
      if (s->open() && p.fd == s->fd.get() && (p.revents & (POLLIN | POLLHUP | POLLERR))) {
        s->read_some();
      }
    }
  }
}

int millis_until(Clock::time_point deadline) {
  auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return left < 0 ? 0 : static_cast<int>(left) + 1;
}

}  // namespace

std::optional<std::string> run_probe(const std::filesystem::path& java,
                                     std::chrono::milliseconds limit) {
  auto out_pipe = make_pipe();
  auto err_pipe = make_pipe();
  if (!out_pipe || !err_pipe) {
    logging::debug(kTarget, "Cannot execute Java probe {}: {}", java.string(),
                   std::strerror(errno));
    return std::nullopt;
  }

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, out_pipe->write.get(), 1);
  posix_spawn_file_actions_adddup2(&actions, err_pipe->write.get(), 2);
  std::string program = java.string();
  std::string properties = "-XshowSettings:properties";
  std::string version = "-version";
  char* argv[] = {program.data(), properties.data(), version.data(), nullptr};
  pid_t pid = 0;
  int spawn_error = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  out_pipe->write.reset();
  err_pipe->write.reset();
  if (spawn_error != 0) {
    logging::debug(kTarget, "Cannot execute Java probe {}: {}", java.string(),
                   std::strerror(spawn_error));
    return std::nullopt;
  }

  Fd pidfd(static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)));
  Stream out{std::move(out_pipe->read), {}};
  Stream err{std::move(err_pipe->read), {}};
  const auto start = Clock::now();
  const auto deadline = start + limit;

  for (;;) {
    int status = 0;
    pid_t waited = ::waitpid(pid, &status, WNOHANG);
    if (waited < 0 && errno == EINTR) continue;
    if (waited < 0) {
      logging::debug(kTarget, "Failed to wait on Java probe {}: {}", java.string(),
                     std::strerror(errno));
      return std::nullopt;
    }
    if (waited == pid) {
      // Collect what is still in the pipes; a grandchild that keeps them open
      // cannot hold the scan past the deadline.
      while (out.open() || err.open()) {
        wait_for_events(out, err, -1, millis_until(deadline));
        if (Clock::now() > deadline) break;
      }
      return shared::utf8::lossy(out.bytes) + "\n" + shared::utf8::lossy(err.bytes);
    }
    if (Clock::now() - start > limit) {
      logging::debug(kTarget, "Java probe timed out for {}", java.string());
      ::kill(pid, SIGKILL);
      while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
      }
      return std::nullopt;
    }
    int wait_millis = millis_until(deadline);
    if (pidfd.get() < 0) wait_millis = std::min(wait_millis, kPollMillis);
    wait_for_events(out, err, pidfd.get(), wait_millis);
  }
}

}  // namespace java_discovery::scanner
