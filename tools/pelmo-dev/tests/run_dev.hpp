#pragma once
// Runs the pelmo-dev binary with arguments and collects its exit status and
// standard output (standard error is dropped).

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace pelmo_dev_test {

struct Run {
  int status;
  std::string out;
};

inline Run run(const std::string& args) {
  std::string command = std::string(PELMO_DEV_BINARY) + " " + args + " 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  std::string out;
  std::array<char, 4096> buf;
  while (size_t n = fread(buf.data(), 1, buf.size(), pipe)) out.append(buf.data(), n);
  int status = pclose(pipe);
  return {WEXITSTATUS(status), out};
}

}  // namespace pelmo_dev_test
