#pragma once
// Runs the pelmo-dev binary with a (shell-quoted) argument line and collects its
// standard output; standard error is dropped.

#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "testing/fixtures.hpp"

// The built pelmo-dev binary (its path is kept in run_pelmo_dev.cpp alone).
const char* pelmo_dev_binary();

inline pelmo_testing::CommandOutput run(const std::string& args) {
  return pelmo_testing::run_command(std::string(pelmo_dev_binary()) + " " + args + " 2>/dev/null");
}

// Each line of a JSON Lines output, parsed.
inline std::vector<nlohmann::json> json_lines(const std::string& out) {
  std::vector<nlohmann::json> lines;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

// Older spellings, kept so every test file can use either.
using Run = pelmo_testing::CommandOutput;
namespace pelmo_dev_test {
using ::run;
using Run = pelmo_testing::CommandOutput;
}  // namespace pelmo_dev_test
