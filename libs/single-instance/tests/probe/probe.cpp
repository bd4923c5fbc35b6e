// A copy of the program as far as the single-instance guard goes: acquires the
// name the way the entry point does (retrying when PELMO_RELAUNCH is present) and
// prints the outcome on standard output; logs go to standard error. With
// PROBE_HOLD_MS it keeps the name that long, logging each hand-over.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <variant>

#include "logging/setup.hpp"
#include "single_instance/single_instance.hpp"

int main() {
  logging::init_stderr();
  auto outcome = single_instance::acquire_with_retries(single_instance::retries_from_environment());
  auto* guard = std::get_if<single_instance::SingleInstanceGuard>(&outcome);
  if (guard == nullptr) {
    std::puts("already running");
    return 0;
  }
  std::puts(guard->name().empty() ? "acquired without guard" : "acquired");
  std::fflush(stdout);
  if (const char* hold = std::getenv("PROBE_HOLD_MS")) {
    if (auto started = single_instance::spawn_handover_watcher(std::move(*guard), {}); !started) {
      std::fprintf(stderr, "%s\n", started.error().message().c_str());
      return 1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(hold)));
    std::fflush(stderr);
    // The bus drops the name together with the connection.
    std::_Exit(0);
  }
  return 0;
}
