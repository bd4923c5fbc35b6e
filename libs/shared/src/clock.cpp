/*
 * Reads the system clock as whole seconds or milliseconds since the Unix epoch; a time before it
 * gives nullopt from the checked function and 0 from the others.
 */
#include "shared/clock.hpp"

#include <chrono>

namespace shared::clock {
namespace {

template <class Unit>
std::optional<std::uint64_t> since_epoch() {
  const auto count =
      std::chrono::duration_cast<Unit>(std::chrono::system_clock::now().time_since_epoch()).count();
  // The cast truncates toward zero, so half a second before the epoch still counts as 0 seconds.
  if (count < 0) return std::nullopt;
  return static_cast<std::uint64_t>(count);
}

}  // namespace

std::optional<std::uint64_t> unix_seconds_checked() {
  return since_epoch<std::chrono::seconds>();
}

std::uint64_t unix_seconds() {
  return since_epoch<std::chrono::seconds>().value_or(0);
}

std::uint64_t unix_millis() {
  return since_epoch<std::chrono::milliseconds>().value_or(0);
}

}  // namespace shared::clock
