#pragma once
// The machine's load as a benchmark prints it beside its figures: these
// machines are shared, and a figure taken while others ran reads differently.

#include <cstdio>
#include <fstream>
#include <string>

namespace bench {

// The system's load averages and runnable tasks ("0.52 0.58 0.59 2/1043"),
// or "unknown" where /proc/loadavg cannot be read.
inline std::string machine_load() {
  std::ifstream file("/proc/loadavg");
  std::string one, five, fifteen, tasks;
  if (!(file >> one >> five >> fifteen >> tasks)) return "unknown";
  return one + " " + five + " " + fifteen + " " + tasks;
}

// One line: "machine load at <when>: <averages over 1, 5 and 15 minutes> <tasks>".
inline void print_machine_load(const char* when) {
  std::printf("machine load at %s (1, 5, 15 min, runnable/all tasks): %s\n", when,
              machine_load().c_str());
  std::fflush(stdout);
}

}  // namespace bench
