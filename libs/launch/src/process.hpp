#pragma once
// Child processes of a launch, started with posix_spawn.

#include <sys/types.h>

#include <expected>
#include <string>
#include <system_error>
#include <vector>

namespace launch::process {

struct Child {
  pid_t pid = -1;
  int stdout_fd = -1;  // -1 unless the output was piped
};

// Starts `argv[0]` found on PATH with the launcher's environment and working
// directory; standard output goes to a pipe when `pipe_stdout`. No descriptor
// of ours leaks into the child.
std::expected<Child, std::error_code> spawn(const std::vector<std::string>& argv, bool pipe_stdout);

// Waits for the child; the raw wait status.
std::expected<int, std::error_code> wait(pid_t pid);

// "exit status: N", or "signal: N (SIGNAME)" for a killed process.
std::string describe_status(int status);

}  // namespace launch::process
