#pragma once
// The mods of one instance, from the files of its `mods` directory, with the local
// caches, cached icons and the online identification merged in.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "content/given_copy.hpp"
#include "content/mods/remote/cache.hpp"
#include "content/resolved_mod.hpp"

namespace content::mods::remote {

// What one platform lookup found: descriptions of the files it identified, and a
// project id for every digest it was asked about (absent when not identified).
struct LookupResult {
  RemoteCache found;
  ProjectIds ids;
};

// Identifies files by digest; adds every description it fetches to `cache`.
using ModrinthLookup =
    std::function<LookupResult(const std::vector<std::string>& digests, RemoteCache& cache)>;
// Identifies files by fingerprint, reading each file from `paths` (digest to path).
using CurseForgeLookup = std::function<LookupResult(
    const std::vector<std::string>& digests,
    const std::unordered_map<std::string, std::filesystem::path>& paths, RemoteCache& cache)>;

struct ListModsOptions {
  ModrinthLookup lookup_modrinth;      // unset: finds nothing
  CurseForgeLookup lookup_curseforge;  // unset: finds nothing
  std::function<std::uint64_t()> now;  // Unix seconds; unset: the system clock
  // Turns the cached icon file of a mod into its `icon` text; unset: the data URL
  // of the file's bytes. A caller that only draws the icons later can keep a
  // reference to the file instead of a thousand images in text.
  std::function<std::string(const std::filesystem::path& icon_file)> cached_icon;
  // Called with the mods of each batch of files as soon as it is read, in the
  // list's order and before the platforms are asked, each as the list shows it
  // when they add nothing to what the caches know; together the batches hold
  // the list's mods in its order. Unset: the list comes only whole.
  std::function<void(std::vector<ResolvedMod> batch)> on_batch;
};

// A cached description is fresh for one day.
inline constexpr std::uint64_t kRemoteFreshSeconds = 86400;

// Lists `mods` of the instance directory in directory order, each file's mods in
// inspection order (its own, then embedded ones). The cache lives in
// `mod_cache_dir(launcher_cache_dir)`. Never fails: problems are logged as warnings
// and the file concerned is skipped or shown with what is known.
std::vector<ResolvedMod> list_mods(const std::filesystem::path& instance_dir,
                                   const std::filesystem::path& launcher_cache_dir,
                                   const ListModsOptions& options = {});

// The icon references of the first `count` mods that `list_mods` would give an
// icon, in its order (embedded mods left out), from the mods' files and what the
// caches know, without asking the platforms. Reads only as many files and cache
// records as it takes to find them, and writes no cache.
std::vector<std::string> first_mod_icons(const std::filesystem::path& instance_dir,
                                         const std::filesystem::path& launcher_cache_dir,
                                         std::size_t count,
                                         const std::function<std::uint64_t()>& now = {});

// Copies a platform's description into a mod record (name, description, icon,
// version, authors, a loader still unknown, and the source fields): what the
// plan names by its members' keys, the rest by hand. The source fields are
// always replaced, an absent version id included.
inline constexpr copy::Rename kRemoteRenames[] = {
    {"icon_url", "icon"},
    {"version_number", "version"},
};
inline constexpr std::string_view kRemoteLeft[] = {"ts",         "platform",     "project_id",
                                                   "version_id", "authors",      "download_url",
                                                   "loaders",    "game_versions"};
inline constexpr copy::Plan kRemotePlan{.renames = kRemoteRenames, .left = kRemoteLeft};
void apply_remote(ResolvedMod& mod, const RemoteCacheEntry& entry);

}  // namespace content::mods::remote
