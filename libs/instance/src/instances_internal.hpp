#pragma once

#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>

#include "instance/config.hpp"
#include "instance/error.hpp"

namespace instance::detail {

// The directory's `instance.toml` read and parsed, or why not; files larger
// than `size_limit` are refused unread.
std::expected<InstanceConfig, Error> read_config(const std::filesystem::path& dir,
                                                 std::optional<std::uintmax_t> size_limit);

// The config of a directory that listing would show (size limit included).
std::optional<InstanceConfig> read_listed_config(const std::filesystem::path& dir);

// A directory itself, not a link to one.
bool is_real_directory(const std::filesystem::path& path);

}  // namespace instance::detail
