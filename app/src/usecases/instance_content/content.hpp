#pragma once
// The content flows: installing an online project (mod, resource pack or
// modpack) into an instance, choosing the one file that suits it, and deleting
// what the instance's lists show (searching and a project's details are in
// search.hpp and details.hpp). The content overlay and the developer harness
// both run them.

#include <chrono>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <system_error>
#include <variant>
#include <vector>

#include "content/error.hpp"
#include "curseforge/client.hpp"
#include "download/item.hpp"
#include "download/progress.hpp"
#include "install/error.hpp"
#include "instance/config.hpp"
#include "instance/instances.hpp"
#include "modrinth/client.hpp"
#include "shared/endpoints.hpp"
#include "shared/http_client.hpp"
#include "shared/service_times.hpp"

namespace usecases::instance_content {

enum class Platform : std::uint8_t { Modrinth, CurseForge };
enum class Kind : std::uint8_t { Mods, ResourcePacks, Modpacks };

// What the flows read, write and reach.
struct Services {
  std::filesystem::path instances_root;
  std::filesystem::path launcher_dir;  // `favorites.json`, `modpacks`
  std::filesystem::path cache_dir;     // the mod caches
  shared::Endpoints endpoints;
  shared::HttpClientHandle http;
  // Sent to the official CurseForge API only; never logged.
  std::optional<std::string> curseforge_key;
  // How long each kind of request may take in all: a reply that trickles in
  // just above the client's stall guard ends there, with an error to try
  // again on.
  shared::ServiceTimes times = shared::kServiceTimes;

  modrinth::Settings modrinth() const {
    auto settings = modrinth::Settings::from(endpoints, http);
    settings.request_time = times.lookup_request;
    return settings;
  }
  curseforge::Settings curseforge() const {
    auto settings = curseforge::Settings::from(endpoints, http, curseforge_key);
    settings.request_time = times.lookup_request;
    return settings;
  }
  // The instance's directory, or Io for an id that is not one path component.
  std::expected<std::filesystem::path, instance::Error> instance_dir(const std::string& id) const {
    return instance::instance_dir(instances_root, id);
  }
};

// One project of a platform, as the kind it is installed as.
struct Project {
  Platform platform = Platform::Modrinth;
  std::string id;
  Kind kind = Kind::Mods;
};

// A reply the flow cannot use (or the service's own error object in place of
// a reply), or a folder it cannot make.
struct Problem {
  enum class Reason : std::uint8_t {
    BadReply,
    ServiceError,
    NoSuitableFile,
    NotAProjectId,
    Folder
  };
  Reason reason;
  std::string detail;
  bool operator==(const Problem&) const = default;
};

// Why a flow failed, kept typed until the view words it.
struct Error {
  std::variant<modrinth::Error, curseforge::Error, install::Error, Problem> cause;
  std::string message() const;
};

struct InstanceFilters {
  std::optional<std::string> game_version;
  std::optional<std::string> loader_id;  // "fabric", "quilt", "forge", "neoforge"
};
InstanceFilters filters_of(const std::optional<instance::InstanceRuntime>& runtime);

// Where a project of `kind` is written: the instance's mods or resource
// packs, or the launcher's modpacks; a Folder problem for an instance id that
// is not one path component.
std::expected<std::filesystem::path, Error> target_dir(const Services& services,
                                                       const std::string& instance_id, Kind kind);

// A name from a platform is written only when it is one plain path component.
bool is_plain_file_name(std::string_view name);

// Whether the text starts with "http://" or "https://" (letter case ignored).
bool is_web_address(std::string_view text);

// A CurseForge mod id: decimal with an optional sign, nothing else.
std::optional<std::int64_t> curseforge_id(std::string_view text);

// The download item of the project's file that suits the filters; blocks,
// the requests at most the services' `files_whole` time together.
std::expected<download::DownloadItem, Error> choose_file(const Services& services,
                                                         const Project& project,
                                                         const InstanceFilters& filters,
                                                         const std::filesystem::path& dir,
                                                         std::stop_token stop);

using ProgressReport = std::function<void(const download::ProgressSnapshot&)>;
// Chooses the file for the instance, creates the directory and downloads it
// with a report every 100 ms when the numbers changed. Gives the path of the
// file it wrote. Blocks, and counts as an install while it runs; `stop` ends
// its requests and its download.
std::expected<std::filesystem::path, Error> install_project(const Services& services,
                                                            const Project& project,
                                                            const std::string& instance_id,
                                                            const ProgressReport& report,
                                                            std::stop_token stop);

// Removes a listed mod or resource pack: a link itself, a pack folder whole
// with its links unfollowed.
std::expected<void, std::error_code> remove_file(const std::filesystem::path& path);

// Removes a project's installed files that lie inside the instance's
// directory (the others are refused and logged); a file already gone counts
// as removed. An instance id that is not one path component removes nothing. The first failure,
// once every file was tried.
std::expected<void, std::error_code> remove_installed_files(
    const Services& services, const std::string& instance_id,
    const std::vector<std::filesystem::path>& files);

// Deletes one world of the instance by its folder name; the mounts (other
// disks) it left whole, relative to the saves folder.
std::expected<std::vector<std::string>, content::Error> delete_world(const Services& services,
                                                                     const std::string& instance_id,
                                                                     const std::string& folder);

}  // namespace usecases::instance_content
