#pragma once
// Loading and saving config.toml. All log lines use the target "config".

#include <expected>
#include <filesystem>

#include "config/config.hpp"
#include "config/error.hpp"

namespace config {

// Reads the settings file (the layout's `config_file`). A missing, unreadable
// or invalid file is replaced by the saved defaults; a file that reads is
// written straight back in normal form. An error means the settings could not
// be written.
[[nodiscard]] std::expected<Config, Error> load_from(const std::filesystem::path& path);

// Saves and returns the default record.
[[nodiscard]] std::expected<Config, Error> reset_at(const std::filesystem::path& path);

// Writes the whole record to `path` (owner-only, atomically), creating its
// parent directories.
[[nodiscard]] std::expected<void, Error> save_to(const std::filesystem::path& path,
                                                 const Config& config);

}  // namespace config
