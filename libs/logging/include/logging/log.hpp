#pragma once
// The process-wide logging facade: five levels and a target per message
// (normally the module path of the code that logs, e.g. "download::engine").
//
// Records are dropped until `logging::init` (or `init_stderr`) has run once.

#include <fmt/format.h>

#include <string_view>
#include <utility>

namespace logging {

enum class Level { Error = 1, Warn = 2, Info = 3, Debug = 4, Trace = 5 };

// Whether a record of this level and target passes the active filter.
bool enabled(std::string_view target, Level level);

// Writes one already formatted message; the level filter is checked here too.
// What reaches the sink is `masked(message)`.
void write(std::string_view target, Level level, std::string_view message);

// What every record shows in place of a secret.
inline constexpr std::string_view kMask = "********";

// A secret (an access token) that no later record shows, at any level. Texts
// shorter than 8 bytes are no secrets (the offline placeholder token) and would
// blot out ordinary numbers and words, so they are not taken.
void mask_secret(std::string_view secret);

// `message` with every secret given to `mask_secret` replaced by `kMask`, and
// the value after each "--accessToken" (separated by blanks, "=", ":" or ",",
// quoted or not) as well.
std::string masked(std::string_view message);

template <typename... Args>
void log(Level level, std::string_view target, fmt::format_string<Args...> format, Args&&... args) {
  if (!enabled(target, level)) return;  // rejected before formatting
  write(target, level, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void error(std::string_view target, fmt::format_string<Args...> format, Args&&... args) {
  log(Level::Error, target, format, std::forward<Args>(args)...);
}
template <typename... Args>
void warn(std::string_view target, fmt::format_string<Args...> format, Args&&... args) {
  log(Level::Warn, target, format, std::forward<Args>(args)...);
}
template <typename... Args>
void info(std::string_view target, fmt::format_string<Args...> format, Args&&... args) {
  log(Level::Info, target, format, std::forward<Args>(args)...);
}
template <typename... Args>
void debug(std::string_view target, fmt::format_string<Args...> format, Args&&... args) {
  log(Level::Debug, target, format, std::forward<Args>(args)...);
}
template <typename... Args>
void trace(std::string_view target, fmt::format_string<Args...> format, Args&&... args) {
  log(Level::Trace, target, format, std::forward<Args>(args)...);
}

}  // namespace logging
