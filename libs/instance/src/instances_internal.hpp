#pragma once

#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "instance/config.hpp"
#include "instance/error.hpp"

namespace instance::detail {

// The directory's `instance.toml` read and parsed, or why not; files larger
// than `size_limit` are refused unread.
std::expected<InstanceConfig, Error> read_config(const std::filesystem::path& dir,
                                                 std::optional<std::uintmax_t> size_limit);

// The config of a directory that listing would show (size limit included).
std::optional<InstanceConfig> read_listed_config(const std::filesystem::path& dir);

// A valid id made from a typed name; empty when nothing of the name is usable.
std::string id_from_name(std::string_view name);

// `base` with " <counter>" after it, cut so that the whole stays a valid id.
std::string with_counter(const std::string& base, int counter);

// The game version and the version a loader adds each name a folder under
// `versions` that the launch reads and writes: one that would lead elsewhere
// is never stored.
std::expected<void, Error> check_version_folders(const InstanceConfig& config);

// A directory itself, not a link to one.
bool is_real_directory(const std::filesystem::path& path);

}  // namespace instance::detail
