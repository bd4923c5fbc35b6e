#pragma once
// Where an installation reads from and writes to.

#include <filesystem>

#include "shared/endpoints.hpp"
#include "storage/paths.hpp"

namespace install {

struct Context {
  shared::Endpoints endpoints;
  storage::GameDirs dirs;
  std::filesystem::path temp_dir;  // installers and bootstrappers live here while they run

  // The process-wide layout's directories with these services.
  // The game directories and temporary directory of this layout.
  static Context at(const storage::LauncherPaths& paths, shared::Endpoints endpoints);
};

}  // namespace install
