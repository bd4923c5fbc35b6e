// Runs one Java executable to ask for its properties. Both pipes are drained
// while the child runs (a full pipe would stall it), and the wait wakes as soon
// as the child exits, through a pidfd where the kernel has one.

#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <string>
#include <vector>

#include "java_discovery/scanner.hpp"
#include "logging/log.hpp"
#include "shared/fd.hpp"
#include "shared/process.hpp"
#include "shared/utf8.hpp"

namespace java_discovery::scanner {
namespace {

using Clock = std::chrono::steady_clock;
constexpr std::string_view kTarget = "java_discovery::scanner";
constexpr int kPollMillis = 20;  // without a pidfd the exit is polled this often

// One output stream of the child, read until end of file.
struct Stream {
  shared::UniqueFd fd;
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
  using shared::process::Stdio;
  auto child = shared::process::spawn({java.string(), "-XshowSettings:properties", "-version"},
                                      {Stdio::Null, Stdio::Pipe, Stdio::Pipe});
  if (!child) {
    logging::debug(kTarget, "Cannot execute Java probe {}: {}", java.string(),
                   child.error().message());
    return std::nullopt;
  }

  shared::UniqueFd pidfd(static_cast<int>(::syscall(SYS_pidfd_open, child->pid(), 0)));
  Stream out{std::move(child->stdout_pipe()), {}};
  Stream err{std::move(child->stderr_pipe()), {}};
  const auto start = Clock::now();
  const auto deadline = start + limit;

  for (;;) {
    auto waited = child->try_wait();
    if (!waited) {
      logging::debug(kTarget, "Failed to wait on Java probe {}: {}", java.string(),
                     waited.error().message());
      return std::nullopt;
    }
    if (*waited) {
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
      child->kill();
      return std::nullopt;
    }
    int wait_millis = millis_until(deadline);
    if (pidfd.get() < 0) wait_millis = std::min(wait_millis, kPollMillis);
    wait_for_events(out, err, pidfd.get(), wait_millis);
  }
}

}  // namespace java_discovery::scanner
