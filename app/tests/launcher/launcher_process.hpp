#pragma once
// One run of the launcher binary as a child process, with its standard error
// in a file; ended at the end of the test when it is still running. When the
// test has failed, the standard error is printed with the failure (the file
// goes with the test's home): a sanitizer's report of the run is kept.

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "pelmo_build_paths.h"

namespace launcher_process {

class Launcher {
 public:
  // `env` holds variables to set (a value) or to remove (none) in the child.
  Launcher(const std::filesystem::path& stderr_file, const std::filesystem::path& cwd,
           std::vector<std::string> args = {},
           const std::filesystem::path& binary = PELMO_LAUNCHER_BINARY,
           std::vector<std::pair<std::string, std::optional<std::string>>> env = {}) {
    std::vector<std::string> argv{binary.string()};
    argv.insert(argv.end(), args.begin(), args.end());
    start(argv, stderr_file, &cwd, env);
  }
  // Any command, looked up on PATH, in this directory: an installed copy, or
  // the commands that exec one another to it.
  Launcher(std::vector<std::string> argv, const std::filesystem::path& stderr_file) {
    start(argv, stderr_file, nullptr, {});
  }
  ~Launcher() {
    const bool failed = ::testing::Test::HasFailure();
    if (!status_ && pid_ > 0) {
      // A failed test lets the program end as the session would, so that
      // what it reports at its end (a sanitizer's leaks) is written.
      if (failed) {
        send(SIGTERM);
        wait(std::chrono::seconds(30));
      }
      if (!status_) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
      }
    }
    if (failed && pid_ > 0) {
      std::ifstream in(stderr_file_, std::ios::binary);
      const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
      std::cerr << "--- standard error of " << stderr_file_.filename().string() << " ---\n"
                << text << "--- end of " << stderr_file_.filename().string() << " ---\n";
    }
  }
  Launcher(const Launcher&) = delete;
  Launcher& operator=(const Launcher&) = delete;

  void send(int signal) { ::kill(pid_, signal); }
  pid_t pid() const { return pid_; }

  // The exit status, or nothing when it is still running after `limit`.
  std::optional<int> wait(std::chrono::milliseconds limit = std::chrono::seconds(60)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!status_ && std::chrono::steady_clock::now() < end) {
      int status = 0;
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      }
    }
    return status_;
  }

 private:
  void start(std::vector<std::string>& argv, const std::filesystem::path& stderr_file,
             const std::filesystem::path* cwd,
             const std::vector<std::pair<std::string, std::optional<std::string>>>& env) {
    stderr_file_ = stderr_file;
    pid_ = ::fork();
    if (pid_ != 0) return;
    int fd = ::open(stderr_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(fd, STDERR_FILENO);
    if (cwd != nullptr && ::chdir(cwd->c_str()) != 0) ::_exit(126);
    for (const auto& [name, value] : env) {
      if (value) {
        ::setenv(name.c_str(), value->c_str(), 1);
      } else {
        ::unsetenv(name.c_str());
      }
    }
    std::vector<char*> raw;
    for (auto& a : argv) raw.push_back(a.data());
    raw.push_back(nullptr);
    ::execvp(raw[0], raw.data());
    ::_exit(127);
  }

  std::filesystem::path stderr_file_;
  pid_t pid_ = -1;
  std::optional<int> status_;
};

}  // namespace launcher_process
