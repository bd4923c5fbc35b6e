/*
 * Finds the files in an instance's mods folder that belong to one platform project and returns
 * their mods with remote details. Stored identities give the digests to look for, and hashing the
 * folder finds the files. Each file is then described from a fresh cache entry or a new look-up.
 * Cache and identities are saved once, after the loop.
 */
#include "content/mods/remote/project.hpp"

#include <unordered_set>

#include "../../instance_dirs.hpp"
#include "content/mods/inspect.hpp"
#include "content/mods/remote/hash.hpp"
#include "logging/log.hpp"
#include "shared/clock.hpp"

namespace content::mods::remote {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kProjectTarget = "content::mods::remote";

// Asks about a single digest. A callback that is not set and one that throws both give an empty
// result, so the caller handles them like a look-up without an answer.
LookupResult ask(const ListModsOptions& options, ModPlatform platform, const std::string& digest,
                 const std::unordered_map<std::string, fs::path>& paths, RemoteCache& cache) {
  const std::vector<std::string> one{digest};
  try {
    if (platform == ModPlatform::Modrinth) {
      return options.lookup_modrinth ? options.lookup_modrinth(one, cache) : LookupResult{};
    }
    return options.lookup_curseforge ? options.lookup_curseforge(one, paths, cache)
                                     : LookupResult{};
  } catch (const std::exception& e) {
    logging::warn(kProjectTarget, "Failed to look up mods on {}: {}",
                  platform == ModPlatform::Modrinth ? "Modrinth" : "CurseForge", e.what());
    return {};
  }
}

}  // namespace

ProjectMods project_mods(const fs::path& instance_dir, const fs::path& launcher_cache_dir,
                         ModPlatform platform, const std::string& project_id,
                         const ListModsOptions& options) {
  const fs::path cache_dir = mod_cache_dir(launcher_cache_dir);
  std::unordered_set<std::string> wanted;
  for (const auto& [digest, identity] : load_identities(cache_dir)) {
    const auto& id = platform == ModPlatform::Modrinth ? identity.modrinth : identity.curseforge;
    if (id == project_id) wanted.insert(digest);
  }
  // Leaves before the folder is read, because hashing each file is the costly part.
  if (wanted.empty()) return {};

  // Digest to file; a later copy of the same contents replaces an earlier one.
  std::unordered_map<std::string, fs::path> paths;
  // Keeps the folder's listing order, which the unordered map would lose, and holds each digest
  // once. If a.jar and b.jar have equal contents, the digest appears once and its path is b.jar.
  std::vector<std::string> order;
  for (const auto& file : detail::regular_files(instance_dir / "mods")) {
    auto digest = sha512_file(file);
    if (!digest || !wanted.contains(*digest)) continue;
    if (!paths.contains(*digest)) order.push_back(*digest);
    paths.insert_or_assign(*digest, file);
  }
  if (paths.empty()) return {};

  const std::string_view cache_file =
      platform == ModPlatform::Modrinth ? kModrinthCacheFile : kCurseForgeCacheFile;
  RemoteCache cache = load_cache<RemoteCacheEntry>(cache_dir, cache_file);
  ProjectIds ids;
  ProjectMods result;
  // True from here on, even if no matching file can be inspected and `mods` stays empty.
  result.installed = true;
  bool asked = false;
  for (const auto& digest : order) {
    const fs::path& path = paths.at(digest);
    auto records = inspect_mod_file(path);
    if (!records) {
      // A file that is simply not a mod is skipped without a warning; other failures are logged.
      if (records.error().kind() != Error::Kind::NotAModFile) {
        logging::warn(kProjectTarget, "Failed to parse mod {}: {}", path.string(),
                      records.error().message());
      }
      continue;
    }
    asked = true;
    const std::uint64_t now = options.now ? options.now() : shared::clock::unix_seconds();
    std::optional<RemoteCacheEntry> found;
    auto cached = cache.find(digest);
    // An entry stamped later than now has age 0 and counts as fresh. With now 100 and ts 105, the
    // plain unsigned difference would wrap to a huge age.
    if (cached != cache.end() &&
        (now > cached->second.ts ? now - cached->second.ts : 0) < kRemoteFreshSeconds) {
      found = cached->second;
      ids.insert_or_assign(digest, cached->second.project_id);
    } else {
      // The look-up adds new entries to `cache` itself, which is why the cache is saved below.
      // Without an answer, the mods are still listed, just without remote details.
      LookupResult answer = ask(options, platform, digest, paths, cache);
      for (auto& [d, id] : answer.ids) ids.insert_or_assign(d, std::move(id));
      if (auto it = answer.found.find(digest); it != answer.found.end()) found = it->second;
    }
    // One file can hold several mods, and each gets the same remote entry.
    for (auto& mod : *records) {
      if (found) apply_remote(mod, *found);
      result.mods.push_back(std::move(mod));
    }
  }

  // With no file inspected, neither cache nor ids have changed, so nothing is written.
  if (!asked) return result;
  save_cache(cache_dir, cache_file, cache);
  if (platform == ModPlatform::Modrinth) {
    save_identities(cache_dir, ids, {});
  } else {
    save_identities(cache_dir, {}, ids);
  }
  return result;
}

}  // namespace content::mods::remote
