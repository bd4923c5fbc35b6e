#pragma once
// File helpers of the instance library: atomic writes.

#include <expected>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace instance::files {

// Writes `bytes` to a new file beside `target`, flushes it and renames it over
// `target`, so a reader sees the old or the new file, never a mixture.
[[nodiscard]] std::expected<void, std::error_code> write_atomically(
    const std::filesystem::path& target, std::string_view bytes);

// Copies `source` over `target` the same way.
[[nodiscard]] std::expected<void, std::error_code> copy_atomically(
    const std::filesystem::path& source, const std::filesystem::path& target);

// Writes an instance's `instance.toml` atomically. Writes of one file are
// serialised, and a write that was asked for earlier than one already on disk
// is dropped, so quick successive saves never leave the older text behind.
[[nodiscard]] std::expected<void, std::error_code> write_config_file(
    const std::filesystem::path& instance_dir, std::string_view text);

// A random version-4 UUID in its 36-character lower-case form.
std::string random_uuid();

}  // namespace instance::files
