#pragma once
// Where an installation reads from and writes to.

#include <filesystem>
#include <memory>
#include <stop_token>

#include "config/config.hpp"
#include "download/verified.hpp"
#include "shared/endpoints.hpp"
#include "shared/http_client.hpp"
#include "shared/service_times.hpp"
#include "storage/paths.hpp"

namespace install {

// What bounds the requests for the game's metadata (the manifest, version
// documents, asset and runtime indexes, loader lists and profiles): the stop
// of whatever waits on them (a dialog, a launch), and the table that gives
// each kind its deadline.
struct MetadataWait {
  std::stop_token stop;
  shared::ServiceTimes times = shared::kServiceTimes;
};

struct Context {
  shared::Endpoints endpoints;
  storage::GameDirs dirs;
  std::filesystem::path temp_dir;  // installers and bootstrappers live here while they run
  shared::HttpClientHandle http;   // every request of the installation
  // The user's limits and mirrors for every file the installation fetches
  // (the game's files, Java, and the loaders' installers and libraries).
  config::DownloadConfig download;
  // The deadlines of the installation's metadata requests.
  shared::ServiceTimes times = shared::kServiceTimes;
  // Ends the installation's requests and downloads (a Cancel, the launcher closing).
  std::stop_token stop;

  // The metadata requests of this installation.
  MetadataWait metadata() const { return {stop, times}; }
  // What this Play has proved so far, shared with its launch; none: nothing is kept.
  std::shared_ptr<download::VerifiedFiles> verified;

  // The game directories and temporary directory of this layout, with these
  // services reached through this client.
  static Context at(const storage::LauncherPaths& paths, shared::Endpoints endpoints,
                    shared::HttpClientHandle http);
};

}  // namespace install
