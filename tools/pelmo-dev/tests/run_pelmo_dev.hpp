#pragma once
// Runs the pelmo-dev binary with a (shell-quoted) argument line and collects its
// standard output; standard error is dropped.

#include <string>

#include "testing/fixtures.hpp"

inline pelmo_testing::CommandOutput run(const std::string& args) {
  return pelmo_testing::run_command(std::string(PELMO_DEV_BINARY) + " " + args + " 2>/dev/null");
}

// Older spellings, kept so every test file can use either.
using Run = pelmo_testing::CommandOutput;
namespace pelmo_dev_test {
using ::run;
using Run = pelmo_testing::CommandOutput;
}  // namespace pelmo_dev_test
