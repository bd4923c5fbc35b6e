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

// What load_leaving_reset read, and whether the file still has to be replaced
// by it (then `config` holds the defaults).
struct StartupLoad {
  Config config;
  bool save_defaults = false;
};

// As load_from, except that the defaults that replace a missing, unreadable or
// invalid file are not saved here: `save_defaults` leaves that to the caller
// (save_to), so that start-up need not wait for the disk. The record comes out
// the same whether that save succeeds or not.
[[nodiscard]] std::expected<StartupLoad, Error> load_leaving_reset(
    const std::filesystem::path& path);

// Saves and returns the default record.
[[nodiscard]] std::expected<Config, Error> reset_at(const std::filesystem::path& path);

// Writes the whole record to `path` (owner-only, atomically), creating its
// parent directories.
[[nodiscard]] std::expected<void, Error> save_to(const std::filesystem::path& path,
                                                 const Config& config);

}  // namespace config
