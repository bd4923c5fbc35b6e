#pragma once
// The machine's load as /proc/loadavg gives it (the 1, 5 and 15 minute
// averages), for a benchmark to print at its start and its end: its ratios
// are only as steady as the machine it ran on.

#include <cstdio>
#include <fstream>
#include <string>

inline std::string machine_load() {
  std::ifstream in("/proc/loadavg");
  std::string one, five, fifteen;
  if (!(in >> one >> five >> fifteen)) return "unknown";
  return one + " " + five + " " + fifteen;
}

// "machine load at start: 1.02 0.88 0.75 (1, 5, 15 min)"
inline void print_machine_load(const char* when) {
  std::printf("machine load at %s: %s (1, 5, 15 min)\n", when, machine_load().c_str());
  std::fflush(stdout);
}
