#pragma once
// Loading and saving config.toml. All log lines use the target "config".

#include <expected>
#include <filesystem>
#include <optional>

#include "config/config.hpp"
#include "config/error.hpp"

namespace config {

// What start-up made of the settings file.
struct StartupLoad {
  Config config;
  // `config` holds the defaults in place of a missing file or of one moved
  // aside, and they are not saved yet.
  bool save_defaults = false;
  // Why the file was not used: the line and key that do not read, text that
  // is not UTF-8, or why it cannot be read. Nothing for a missing file.
  std::optional<Error> problem;
  // Where a file that does not read as settings was kept (beside itself, as
  // "config.toml.broken-<UTC time>").
  std::optional<std::filesystem::path> kept;
  // The file is there but could neither be read nor moved aside: this run
  // must not write over it.
  bool keep_off = false;
};

// Reads the settings file (the layout's `config_file`) and writes a file that
// reads straight back in normal form; the record is the file's whether or not
// that write succeeds. A file that does not read as settings is moved aside
// before anything is written, and the defaults stand in for it as for a
// missing file; they are left to the caller to save (save_to), so that
// start-up need not wait for the disk. A file that cannot be read (or moved)
// is left as it is, with the defaults in memory. Every outcome is logged.
[[nodiscard]] StartupLoad load_leaving_reset(const std::filesystem::path& path);

// As load_leaving_reset, and the defaults that stand in for a missing file or
// one moved aside are saved at once (a failure is logged). The error is that
// of a file that is there but could not be used or moved aside; it is left as
// it is.
[[nodiscard]] std::expected<Config, Error> load_from(const std::filesystem::path& path);

// The error of a save refused because the file could not be read at start.
Error left_unread_error();

// Saves and returns the default record.
[[nodiscard]] std::expected<Config, Error> reset_at(const std::filesystem::path& path);

// Writes the whole record to `path` (owner-only, atomically), creating its
// parent directories.
[[nodiscard]] std::expected<void, Error> save_to(const std::filesystem::path& path,
                                                 const Config& config);

}  // namespace config
