#pragma once
// locations.toml in the platform data directory: the user's chosen roots.

#include <expected>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "storage/error.hpp"

namespace storage {

struct Locations {
  bool initialized = false;  // the user has confirmed the storage locations
  std::optional<std::filesystem::path> launcher;
  std::optional<std::filesystem::path> minecraft;
  std::optional<std::filesystem::path> instances;

  bool operator==(const Locations&) const = default;
};

namespace locations {

// A locations.toml that could not be used: renamed to `kept`
// ("locations.toml.broken-<UTC time>") so that no later write replaces it, or
// left where it is when even that failed (`kept` empty, `error` says why; no
// save replaces it then).
struct SetAside {
  std::filesystem::path file;
  std::filesystem::path kept;
  std::string reason;  // "line 2: initialized = 1: not true or false", a system error
  std::string error;
};

// A missing file gives the default record; so does one that cannot be read or
// used, after it was set aside (see `watch_set_aside`).
Locations load();

// Writes the record to `platform::locations_file()`, creating its directory. A
// file there that cannot be used is set aside first; when that fails, nothing
// is written and the error says so.
[[nodiscard]] std::expected<void, Error> save(const Locations& locations);

// Hands every file set aside to `watch`: those of the run so far at once, later
// ones as they happen, on the thread that found them. One watcher at a time; a
// new one replaces it, none (an empty function) keeps them for the next.
void watch_set_aside(std::function<void(const SetAside&)> watch);

// The file form. A faulty document (syntax, a wrong type, a repeated key, bytes
// that are not UTF-8) is an InvalidLocations error naming its line; unknown
// keys are skipped.
[[nodiscard]] std::expected<Locations, Error> parse(std::string_view text);
[[nodiscard]] std::expected<std::string, Error> format(const Locations& locations);

}  // namespace locations

}  // namespace storage
