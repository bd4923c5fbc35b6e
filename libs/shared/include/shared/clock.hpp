#pragma once
// The wall clock as the program's files and caches count it: seconds (or
// milliseconds) since the Unix epoch.

#include <cstdint>
#include <optional>

namespace shared::clock {

// Nothing when the system clock is set before 1970.
[[nodiscard]] std::optional<std::uint64_t> unix_seconds_checked();
// 0 when the system clock is set before 1970.
std::uint64_t unix_seconds();
std::uint64_t unix_millis();

}  // namespace shared::clock
