#pragma once
// The instances root for the instance commands: --instances DIR, else the
// default place under the user's data directory.

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "command.hpp"

namespace pelmo_dev {

inline std::optional<std::filesystem::path> instances_root(std::vector<std::string>& args) {
  if (auto dir = take_option(args, "--instances")) return std::filesystem::path(*dir);
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) {
    return std::filesystem::path(data) / "pelmo" / "instances";
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::filesystem::path(home) / ".local" / "share" / "pelmo" / "instances";
  }
  return std::nullopt;
}

}  // namespace pelmo_dev
