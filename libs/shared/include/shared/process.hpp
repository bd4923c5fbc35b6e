#pragma once
// Child processes: started with an argument vector (never through a shell),
// the launcher's environment (plus overrides) and working directory, each
// standard stream inherited, piped to us or tied to /dev/null. The child starts
// with no blocked signals and default signal handling, whatever the launcher's
// threads have set, and no descriptor of ours besides those standard streams.

#include <sys/types.h>

#include <cstddef>
#include <expected>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "shared/fd.hpp"

namespace shared::process {

enum class Stdio { Inherit, Pipe, Null };

struct Streams {
  Stdio in = Stdio::Inherit;
  Stdio out = Stdio::Inherit;
  Stdio err = Stdio::Inherit;
};

// How a process ended, as waitpid reports it.
struct ExitStatus {
  int raw = 0;

  std::optional<int> code() const;    // none when a signal ended the process
  std::optional<int> signal() const;  // the signal that ended it
  bool success() const { return code() == 0; }
};

// "exit status: N", or "signal: N (SIGNAME)" for a killed process.
std::string describe(ExitStatus status);

class Child {
 public:
  Child(Child&& other) noexcept;
  Child& operator=(Child&& other) noexcept;
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  // A process nobody waited for (or released) is killed and reaped, so none is left behind.
  ~Child();

  pid_t pid() const { return pid_; }
  // Our ends of the piped streams; invalid for streams that were not piped.
  UniqueFd& stdin_pipe() { return in_; }
  UniqueFd& stdout_pipe() { return out_; }
  UniqueFd& stderr_pipe() { return err_; }

  // Closes our ends of the pipes and waits for the process to end.
  [[nodiscard]] std::expected<ExitStatus, std::error_code> wait();
  // The status when the process has ended, nothing while it runs (no waiting).
  [[nodiscard]] std::expected<std::optional<ExitStatus>, std::error_code> try_wait();
  // Sends SIGKILL and reaps the process.
  void kill();
  // Gives up the process: it keeps running and someone else waits for it.
  [[nodiscard]] pid_t release();

 private:
  friend std::expected<Child, std::error_code> spawn(
      const std::vector<std::string>&, Streams,
      const std::vector<std::pair<std::string, std::string>>&);
  Child(pid_t pid, UniqueFd in, UniqueFd out, UniqueFd err);

  pid_t pid_ = -1;
  UniqueFd in_, out_, err_;
};

// NAME=value pairs that replace or extend the environment of the child.
using EnvOverrides = std::vector<std::pair<std::string, std::string>>;

// Starts `argv[0]`, looked up in PATH when it holds no "/", with `argv` as its
// arguments (argv[0] included). An empty vector is invalid_argument.
[[nodiscard]] std::expected<Child, std::error_code> spawn(const std::vector<std::string>& argv,
                                                          Streams streams = {},
                                                          const EnvOverrides& env = {});

// Waits for the process `pid` (retrying on EINTR).
[[nodiscard]] std::expected<ExitStatus, std::error_code> wait(pid_t pid);

// Waits for the process on a thread of its own, so that a program nobody waits
// for leaves no zombie behind (`Child::release` hands over the pid).
void reap_in_background(pid_t pid);

// Writes all of `bytes`; false when the reader went away or writing failed. A
// reader that exits early never raises SIGPIPE in our process.
bool write_all(int fd, std::string_view bytes);

// Reads `fd` to its end.
[[nodiscard]] std::expected<std::string, std::error_code> read_all(int fd);

// Reads `fd` to its end and hands over each line without its line end ("\n",
// and a "\r" before it). Bytes that are not UTF-8 are replaced by U+FFFD; a line
// longer than `max_line` bytes is cut at a character boundary at that length
// and the rest of it is dropped, so a child can never make us hold more. Fails
// only when reading fails; the lines before the failure have been handed over.
inline constexpr std::size_t kMaxLine = 64 * 1024;
[[nodiscard]] std::expected<void, std::error_code> read_lines(
    int fd, const std::function<void(std::string_view)>& on_line, std::size_t max_line = kMaxLine);

}  // namespace shared::process
