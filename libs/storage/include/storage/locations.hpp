#pragma once
// locations.toml in the platform data directory: the user's chosen roots.

#include <expected>
#include <filesystem>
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

// Never fails: a missing, unreadable or faulty file gives the default record.
Locations load();

// Writes the record to `platform::locations_file()`, creating its directory.
[[nodiscard]] std::expected<void, Error> save(const Locations& locations);

// The file form. Parsing yields the default record for a faulty document
// (syntax, a wrong type, a repeated key); unknown keys are skipped.
Locations parse(std::string_view text);
[[nodiscard]] std::expected<std::string, Error> format(const Locations& locations);

}  // namespace locations

}  // namespace storage
