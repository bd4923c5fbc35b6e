/*
 * Starts a program, hands its standard output to a callback line by line, and collects its exit
 * status. The object owns the process id and the read end of the pipe, -1 meaning not held, and a
 * move passes both on. The order is spawn, read_lines until the output ends, then wait, which
 * closes the pipe and so drops unread output.
 */
#include "install/child_process.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <utility>

#include "shared/utf8.hpp"

extern char** environ;

namespace install {

std::expected<ChildProcess, std::error_code> ChildProcess::spawn(
    const std::filesystem::path& program, const std::vector<std::string>& args,
    bool capture_stdout) {
  // Without capture both stay -1, and read_lines then answers with bad_file_descriptor.
  int fds[2] = {-1, -1};
  // Close-on-exec keeps both pipe ends out of the started program; the copy dup2 makes as
  // descriptor 1 does not inherit the flag and stays open.
  if (capture_stdout && ::pipe2(fds, O_CLOEXEC) != 0) {
    return std::unexpected(std::error_code(errno, std::generic_category()));
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (capture_stdout) posix_spawn_file_actions_adddup2(&actions, fds[1], 1);

  std::string path = program.string();
  std::vector<char*> argv;
  argv.push_back(path.data());
  std::vector<std::string> owned(args);
  for (auto& arg : owned) argv.push_back(arg.data());
  argv.push_back(nullptr);

  pid_t pid = -1;
  int rc = ::posix_spawnp(&pid, path.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent's write end has to go: while it is open, read would never report the end of the
  // output.
  if (capture_stdout) ::close(fds[1]);
  // posix_spawnp returns its error number, so errno is not consulted.
  if (rc != 0) {
    if (capture_stdout) ::close(fds[0]);
    return std::unexpected(std::error_code(rc, std::generic_category()));
  }
  return ChildProcess(pid, fds[0]);
}

ChildProcess::ChildProcess(ChildProcess&& other) noexcept
    : pid_(std::exchange(other.pid_, -1)), stdout_fd_(std::exchange(other.stdout_fd_, -1)) {}

ChildProcess& ChildProcess::operator=(ChildProcess&& other) noexcept {
  if (this != &other) {
    this->~ChildProcess();
    pid_ = std::exchange(other.pid_, -1);
    stdout_fd_ = std::exchange(other.stdout_fd_, -1);
  }
  return *this;
}

// A child not yet waited for is killed and then reaped, so that no zombie remains. After a
// successful wait pid_ is -1, and a process that has since been given the same number is not hit.
ChildProcess::~ChildProcess() {
  close_stdout();
  if (pid_ > 0) {
    ::kill(pid_, SIGKILL);
    while (::waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
    }
  }
}

void ChildProcess::close_stdout() {
  if (stdout_fd_ >= 0) ::close(stdout_fd_);
  stdout_fd_ = -1;
}

std::expected<void, std::error_code> ChildProcess::read_lines(
    const std::function<void(std::string_view)>& on_line) {
  if (stdout_fd_ < 0) return std::unexpected(std::make_error_code(std::errc::bad_file_descriptor));
  std::array<char, 8192> buffer;
  std::string line;
  auto emit = [&]() -> bool {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!shared::utf8::is_valid(line)) return false;
    on_line(line);
    line.clear();
    return true;
  };
  while (true) {
    ssize_t n = ::read(stdout_fd_, buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::unexpected(std::error_code(errno, std::generic_category()));
    if (n == 0) break;
    // A line may span reads: "ab\ncd" followed by "e\n" gives "ab" and then "cde", the "cd"
    // staying in `line` meanwhile.
    for (std::string_view chunk(buffer.data(), static_cast<std::size_t>(n)); !chunk.empty();) {
      auto end = chunk.find('\n');
      line.append(chunk.substr(0, end));
      if (end == std::string_view::npos) break;
      if (!emit()) return std::unexpected(std::make_error_code(std::errc::illegal_byte_sequence));
      chunk.remove_prefix(end + 1);
    }
  }
  // Output may end without a newline; what is left over still counts as a line.
  if (!line.empty() && !emit()) {
    return std::unexpected(std::make_error_code(std::errc::illegal_byte_sequence));
  }
  return {};
}

std::expected<ExitStatus, std::error_code> ChildProcess::wait() {
  // Closed before waiting, as a child blocked on a full pipe that nobody reads would never exit.
  close_stdout();
  if (pid_ <= 0) return std::unexpected(std::make_error_code(std::errc::no_child_process));
  int status = 0;
  while (::waitpid(pid_, &status, 0) < 0) {
    if (errno != EINTR) return std::unexpected(std::error_code(errno, std::generic_category()));
  }
  pid_ = -1;
  ExitStatus exit;
  // A child ended by a signal has no exit code, so the field keeps its initial value.
  if (WIFEXITED(status)) exit.code = WEXITSTATUS(status);
  return exit;
}

}  // namespace install
