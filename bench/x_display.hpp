#pragma once
// Benchmarks that need a real X display: without one, the benchmark runs
// itself again inside an X server with a window manager and a session bus of
// its own (libs/window/tests/x11/with-x-server).

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

// Returns only when a display is set; otherwise replaces the process, or
// returns false when that failed.
inline bool run_on_an_x_display(int argc, char** argv, const char* with_x_server) {
  if (std::getenv("DISPLAY") != nullptr) return true;
  std::vector<char*> args{const_cast<char*>("dbus-run-session"), const_cast<char*>("--"),
                          const_cast<char*>(with_x_server)};
  for (int i = 0; i < argc; ++i) args.push_back(argv[i]);
  args.push_back(nullptr);
  ::execvp(args[0], args.data());
  std::perror("dbus-run-session");
  return false;
}
