#pragma once

#include <filesystem>
#include <optional>

#include "instance/config.hpp"

namespace instance::detail {

// The config of a directory that listing would show (size limit included).
std::optional<InstanceConfig> read_listed_config(const std::filesystem::path& dir);

// A directory itself, not a link to one.
bool is_real_directory(const std::filesystem::path& path);

}  // namespace instance::detail
