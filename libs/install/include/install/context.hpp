#pragma once
// Where an installation reads from and writes to.

#include <filesystem>
#include <memory>

#include "config/config.hpp"
#include "download/verified.hpp"
#include "shared/endpoints.hpp"
#include "shared/http_client.hpp"
#include "storage/paths.hpp"

namespace install {

struct Context {
  shared::Endpoints endpoints;
  storage::GameDirs dirs;
  std::filesystem::path temp_dir;  // installers and bootstrappers live here while they run
  shared::HttpClientHandle http;   // every request of the installation
  // The user's limits and mirrors for every file the installation fetches
  // (the game's files, Java, and the loaders' installers and libraries).
  config::DownloadConfig download;
  // What this Play has proved so far, shared with its launch; none: nothing is kept.
  std::shared_ptr<download::VerifiedFiles> verified;

  // The game directories and temporary directory of this layout, with these
  // services reached through this client.
  static Context at(const storage::LauncherPaths& paths, shared::Endpoints endpoints,
                    shared::HttpClientHandle http);
};

}  // namespace install
