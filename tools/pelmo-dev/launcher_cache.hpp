#pragma once
// The launcher cache directory for the mod commands: --cache-dir DIR, else the
// launcher's own place under HOME.

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "command.hpp"

namespace pelmo_dev {

inline std::optional<std::string> launcher_cache_dir(std::vector<std::string>& args) {
  if (auto dir = take_option(args, "--cache-dir")) return dir;
  const char* home = std::getenv("HOME");
  if (!home || !*home) return std::nullopt;
  return std::string(home) + "/.cache/pelmo-launcher";
}

}  // namespace pelmo_dev
