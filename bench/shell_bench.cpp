// The launcher binary as the desktop starts it, offscreen, from an empty home
// and on a private session bus of its own:
// - start to first rendered frame against quick_rectangle, the smallest Qt
//   Quick program (one window, one rectangle);
// - a later copy handing its launch over to the running one, start to exit,
//   against dbus-send making the same ExecuteCallback call.
// Prints the best times and the ratios.
//
// The first frame is seen from outside, without a hook in the program: Qt's
// own render-loop timing category ("qt.scenegraph.time.renderloop", switched
// on through QT_LOGGING_RULES) writes one line to standard error each time a
// frame has been rendered and swapped. Both programs are timed by that line.

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "single_instance/single_instance.hpp"
#include "testing/fixtures.hpp"

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

namespace {

constexpr int kRounds = 5;  // a fresh home and bus each
constexpr int kHandoversPerRound = 3;
constexpr std::string_view kFrameLine = "Frame rendered";
constexpr auto kLimit = 60s;

// The children still running, ended when the benchmark gives up.
std::vector<pid_t> running_children;

[[noreturn]] void fail(const std::string& what) {
  std::fprintf(stderr, "shell_bench: %s\n", what.c_str());
  for (pid_t pid : running_children) {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
  }
  std::exit(1);
}

void forget_child(pid_t pid) {
  std::erase(running_children, pid);
}

double seconds(Clock::duration d) {
  return std::chrono::duration<double>(d).count();
}

// A child process; its standard error (or standard output) comes back through a pipe.
class Child {
 public:
  enum class Capture { StandardError, StandardOutput, Nothing };

  Child(std::vector<std::string> argv, Capture capture) {
    int fds[2] = {-1, -1};
    if (capture != Capture::Nothing && ::pipe2(fds, O_CLOEXEC) != 0) fail("pipe failed");
    started_ = Clock::now();
    pid_ = ::fork();
    if (pid_ < 0) fail("fork failed");
    if (pid_ == 0) {
      const int null = ::open("/dev/null", O_RDWR);
      ::dup2(null, STDIN_FILENO);
      ::dup2(capture == Capture::StandardOutput ? fds[1] : null, STDOUT_FILENO);
      ::dup2(capture == Capture::StandardError ? fds[1] : null, STDERR_FILENO);
      std::vector<char*> raw;
      for (auto& a : argv) raw.push_back(a.data());
      raw.push_back(nullptr);
      ::execvp(raw[0], raw.data());
      ::_exit(127);
    }
    running_children.push_back(pid_);
    if (capture != Capture::Nothing) {
      ::close(fds[1]);
      out_ = fds[0];
    }
  }
  ~Child() {
    if (pid_ > 0 && !status_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
      forget_child(pid_);
    }
    if (out_ >= 0) ::close(out_);
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  Clock::time_point started() const { return started_; }

  // When the first line containing `text` arrived; nothing on end of output or timeout.
  std::optional<Clock::time_point> wait_for_line(std::string_view text) {
    const auto end = Clock::now() + kLimit;
    while (Clock::now() < end) {
      pollfd p{out_, POLLIN, 0};
      if (::poll(&p, 1, 100) <= 0) continue;
      char chunk[4096];
      const ssize_t n = ::read(out_, chunk, sizeof chunk);
      if (n <= 0) return std::nullopt;
      const auto now = Clock::now();
      seen_.append(chunk, static_cast<std::size_t>(n));
      if (seen_.find(text) != std::string::npos) return now;
    }
    return std::nullopt;
  }

  // The first line of the captured output.
  std::string first_line() {
    while (seen_.find('\n') == std::string::npos) {
      char chunk[512];
      const ssize_t n = ::read(out_, chunk, sizeof chunk);
      if (n <= 0) break;
      seen_.append(chunk, static_cast<std::size_t>(n));
    }
    return seen_.substr(0, seen_.find('\n'));
  }

  const std::string& output() const { return seen_; }

  // The exit status (128 + signal when killed); fails the benchmark after the limit.
  int wait() {
    const auto end = Clock::now() + kLimit;
    while (!status_) {
      int status = 0;
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        exited_ = Clock::now();
        forget_child(pid_);
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      } else if (Clock::now() > end) {
        fail("a child did not end in time");
      } else {
        ::usleep(200);  // fine enough for exit times of milliseconds
      }
    }
    return *status_;
  }
  Clock::duration run_time() const { return exited_ - started_; }

  void stop() {
    if (status_) return;
    ::kill(pid_, SIGTERM);
    wait();
  }

 private:
  pid_t pid_ = -1;
  int out_ = -1;
  Clock::time_point started_;
  Clock::time_point exited_;
  std::optional<int> status_;
  std::string seen_;
};

// A private session bus for one round; DBUS_SESSION_BUS_ADDRESS points at it.
// It starts no service of the machine: a desktop's portal runs before any
// program does, and its start-up is no part of the launcher's.
class PrivateBus {
 public:
  PrivateBus()
      : daemon_({"dbus-daemon", "--config-file=" PRIVATE_SESSION_BUS_CONF, "--nofork",
                 "--print-address=1"},
                Child::Capture::StandardOutput) {
    const std::string address = daemon_.first_line();
    if (address.empty()) fail("dbus-daemon gave no address");
    ::setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
  }
  ~PrivateBus() {
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    daemon_.stop();
  }

 private:
  Child daemon_;
};

// Start of `program` to its first rendered frame; the program is then stopped.
double first_frame(const char* program) {
  Child child({program}, Child::Capture::StandardError);
  const auto frame = child.wait_for_line(kFrameLine);
  if (!frame) fail(std::string(program) + " rendered no frame:\n" + child.output());
  const double took = seconds(*frame - child.started());
  child.stop();
  return took;
}

// Start to exit of one hand-over; it must end with status 0.
double handover(std::vector<std::string> argv) {
  Child child(std::move(argv), Child::Capture::Nothing);
  if (const int status = child.wait(); status != 0) {
    fail("the hand-over ended with status " + std::to_string(status));
  }
  return seconds(child.run_time());
}

}  // namespace

int main() {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ::setenv("QT_QUICK_BACKEND", "software", 1);
  ::setenv("QT_LOGGING_RULES", "qt.scenegraph.time.renderloop.debug=true", 1);
  ::setenv("QT_FORCE_STDERR_LOGGING", "1", 1);  // never to the journal

  const std::string name = single_instance::well_known_name();
  const std::string path = single_instance::object_path();
  const std::string member =
      std::string(single_instance::kInterface) + "." + std::string(single_instance::kMethod);

  double reference_frame = 1e9, launcher_frame = 1e9;
  double reference_handover = 1e9, launcher_handover = 1e9;
  for (int round = 0; round < kRounds; ++round) {
    pelmo_testing::TempHome home;  // HOME, XDG dirs and TMPDIR, fresh each round
    PrivateBus bus;
    if (::chdir(home.home().c_str()) != 0) fail("no home directory");

    reference_frame = std::min(reference_frame, first_frame(QUICK_RECTANGLE_BINARY));

    // The first copy stays up for the hand-overs.
    Child first({PELMO_LAUNCHER_BINARY}, Child::Capture::StandardError);
    const auto frame = first.wait_for_line(kFrameLine);
    if (!frame) fail("the launcher rendered no frame:\n" + first.output());
    launcher_frame = std::min(launcher_frame, seconds(*frame - first.started()));

    for (int i = 0; i < kHandoversPerRound; ++i) {
      reference_handover = std::min(
          reference_handover,
          handover({"dbus-send", "--session", "--print-reply", "--dest=" + name, path, member,
                    "array:string:" PELMO_LAUNCHER_BINARY, "string:" + home.home().string()}));
      launcher_handover = std::min(launcher_handover, handover({PELMO_LAUNCHER_BINARY}));
    }
    first.stop();
    if (::chdir("/") != 0) fail("chdir / failed");
  }

  std::printf("first frame: launcher %.1f ms, one-rectangle Qt Quick program %.1f ms, ratio %.2f\n",
              launcher_frame * 1e3, reference_frame * 1e3, launcher_frame / reference_frame);
  std::printf("hand-over, start to exit: later copy %.1f ms, dbus-send %.1f ms, ratio %.2f\n",
              launcher_handover * 1e3, reference_handover * 1e3,
              launcher_handover / reference_handover);
  return 0;
}
