#pragma once
// Starting the desktop's helper programs: from an argument vector, never
// through a shell, with our environment (plus overrides) and working directory.
// The child starts with default signal handling and no descriptor of ours
// besides the standard streams asked for.

#include <sys/types.h>

#include <expected>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace ui::services::app_config::process {

// Owns one file descriptor.
class Fd {
 public:
  Fd() = default;
  explicit Fd(int fd) : fd_(fd) {}
  Fd(Fd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Fd& operator=(Fd&& other) noexcept;
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() { reset(); }

  int get() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }
  void reset();

 private:
  int fd_ = -1;
};

enum class Stdio { Inherit, Pipe, Null };

struct Streams {
  Stdio in = Stdio::Inherit;
  Stdio out = Stdio::Inherit;  // Pipe or Inherit
  Stdio err = Stdio::Inherit;  // Null or Inherit
};

struct Child {
  pid_t pid = -1;
  Fd in;   // our end of its standard input, when piped
  Fd out;  // our end of its standard output, when piped
};

// NAME=value pairs that replace or extend the environment of the child.
using EnvOverrides = std::vector<std::pair<std::string, std::string>>;

// Starts argv[0] (looked up in PATH when it holds no "/") with `argv`.
[[nodiscard]] std::expected<Child, std::error_code> spawn(const std::vector<std::string>& argv,
                                                          Streams streams = {},
                                                          const EnvOverrides& env = {});

// Waits for the child; its exit code, or -1 when a signal ended it.
[[nodiscard]] std::expected<int, std::error_code> wait(pid_t pid);

// Waits for the child on a thread of its own, so that a program we do not wait
// for leaves no zombie behind.
void reap_in_background(pid_t pid);

// Writes all of `bytes`; false when the reader went away or writing failed. A
// reader that exits early never raises SIGPIPE in our process.
bool write_all(int fd, std::string_view bytes);

// Reads `fd` to its end.
[[nodiscard]] std::expected<std::string, std::error_code> read_all(int fd);

}  // namespace ui::services::app_config::process
