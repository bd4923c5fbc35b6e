#pragma once
// A child process started with separate arguments (never through a shell):
// standard output optionally piped to us, standard input, standard error, the
// working directory and the environment inherited.

#include <sys/types.h>

#include <expected>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace install {

struct ExitStatus {
  std::optional<int> code;  // none when a signal ended the process
  bool success() const { return code == 0; }
};

class ChildProcess {
 public:
  // `program` is looked up in PATH when it holds no '/'.
  static std::expected<ChildProcess, std::error_code> spawn(const std::filesystem::path& program,
                                                            const std::vector<std::string>& args,
                                                            bool capture_stdout = true);

  ChildProcess(ChildProcess&& other) noexcept;
  ChildProcess& operator=(ChildProcess&& other) noexcept;
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  // A process nobody waited for is killed and reaped, so none is left behind.
  ~ChildProcess();

  pid_t pid() const { return pid_; }
  bool has_stdout() const { return stdout_fd_ >= 0; }

  // Reads standard output to its end through an 8 KiB buffer and hands over
  // each line without its line end. A read error or a line that is not UTF-8
  // stops the reading with an error.
  std::expected<void, std::error_code> read_lines(
      const std::function<void(std::string_view)>& on_line);

  // Closes our end of the pipe and waits for the process to end.
  std::expected<ExitStatus, std::error_code> wait();

 private:
  ChildProcess(pid_t pid, int stdout_fd) : pid_(pid), stdout_fd_(stdout_fd) {}
  void close_stdout();

  pid_t pid_ = -1;
  int stdout_fd_ = -1;
};

}  // namespace install
