// A copy of the program as far as the single-instance guard goes: acquires the
// name the way the entry point does (retrying when PELMO_RELAUNCH is present) and
// prints the outcome on standard output; logs go to standard error. With
// PROBE_HOLD_UNTIL_HANDOVER it keeps the name until the first hand-over has
// arrived (at most a minute), logging it, then ends.

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <variant>

#include "logging/setup.hpp"
#include "single_instance/single_instance.hpp"

namespace {

// Static: the watcher thread may still run when the process ends.
std::mutex lock;
std::condition_variable arrived;
bool handed_over = false;

}  // namespace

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
  if (std::getenv("PROBE_HOLD_UNTIL_HANDOVER") != nullptr) {
    // The watcher calls this after it has logged the hand-over.
    auto on_handover = []() -> std::expected<void, std::string> {
      {
        std::lock_guard guard(lock);
        handed_over = true;
      }
      arrived.notify_all();
      return {};
    };
    if (auto started = single_instance::spawn_handover_watcher(std::move(*guard), on_handover);
        !started) {
      std::fprintf(stderr, "%s\n", started.error().message().c_str());
      return 1;
    }
    {
      std::unique_lock wait(lock);
      arrived.wait_for(wait, std::chrono::minutes(1), [] { return handed_over; });
    }
    std::fflush(stderr);
    // The bus drops the name together with the connection.
    std::_Exit(0);
  }
  return 0;
}
