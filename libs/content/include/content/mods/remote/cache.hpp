#pragma once
// The mod caches shared by all instances, in the `mods` directory under the launcher
// cache directory: what inspection found per file (`local.json`), under which
// project each file is known (`identity.json`), the platforms' descriptions
// (`modrinth.json`, `curseforge.json`) and the icons (`local-icons`). Every document
// maps a file's SHA-512 digest to a record, so renaming a file keeps its entries.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "content/resolved_mod.hpp"

namespace content::mods::remote {

inline constexpr std::string_view kLocalCacheFile = "local.json";
inline constexpr std::string_view kIdentityFile = "identity.json";
inline constexpr std::string_view kModrinthCacheFile = "modrinth.json";
inline constexpr std::string_view kCurseForgeCacheFile = "curseforge.json";
inline constexpr std::string_view kIconCacheDir = "local-icons";

// The mod cache directory inside the launcher cache directory.
std::filesystem::path mod_cache_dir(const std::filesystem::path& launcher_cache_dir);

// What the inspection (or its fallback) produced for one file, embedded mods included.
struct LocalCacheEntry {
  std::vector<ResolvedMod> mods;

  static constexpr std::string_view kRecordName = "LocalCacheEntry";
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("mods", self.mods);
  }

  bool operator==(const LocalCacheEntry&) const = default;
};

// Absent: not identified on that platform (never looked up, or not found).
struct IdentityEntry {
  std::optional<std::string> modrinth;
  std::optional<std::string> curseforge;  // a decimal number as text

  static constexpr std::string_view kRecordName = "IdentityEntry";
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("modrinth", self.modrinth);
    visit("curseforge", self.curseforge);
  }

  bool operator==(const IdentityEntry&) const = default;
};

// A platform's description of one file, with the time it was fetched.
struct RemoteCacheEntry {
  std::uint64_t ts = 0;  // Unix seconds
  ModPlatform platform = ModPlatform::Modrinth;
  std::string project_id;
  std::optional<std::string> version_id;
  std::string name;
  std::optional<std::string> description;
  std::optional<std::string> icon_url;
  std::vector<std::string> authors;
  std::optional<std::string> download_url;
  std::optional<std::string> version_number;
  std::vector<std::string> loaders;
  std::vector<std::string> game_versions;

  static constexpr std::string_view kRecordName = "RemoteCacheEntry";
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("ts", self.ts);
    visit("platform", self.platform);
    visit("project_id", self.project_id);
    visit("version_id", self.version_id);
    visit("name", self.name);
    visit("description", self.description);
    visit("icon_url", self.icon_url);
    visit("authors", self.authors);
    visit("download_url", self.download_url);
    visit("version_number", self.version_number);
    visit("loaders", self.loaders);
    visit("game_versions", self.game_versions);
  }

  bool operator==(const RemoteCacheEntry&) const = default;
};

template <typename Entry>
using CacheMap = std::unordered_map<std::string, Entry>;  // digest to record
using LocalCache = CacheMap<LocalCacheEntry>;
using RemoteCache = CacheMap<RemoteCacheEntry>;
using Identities = CacheMap<IdentityEntry>;
using ProjectIds = CacheMap<std::optional<std::string>>;  // digest to project id

// Reads one document of `cache_dir` whole. A missing or unreadable file, or any
// record that breaks the format, gives an empty map. Takes no lock.
template <typename Entry>
CacheMap<Entry> load_cache(const std::filesystem::path& cache_dir, std::string_view file_name);
Identities load_identities(const std::filesystem::path& cache_dir);
// Only the records of `digests`, read in one pass without building the others
// (for a few records of a large document). The same failures give an empty map,
// a wanted record that breaks the format included.
template <typename Entry>
CacheMap<Entry> load_cache_entries(const std::filesystem::path& cache_dir,
                                   std::string_view file_name,
                                   const std::unordered_set<std::string>& digests);

// Merges the entries into the document under `cache_lock`, re-reading it first so
// that what other tasks wrote meanwhile is kept; an entry replaces one of the same
// digest. Nothing happens for an empty map. Failures are logged, not returned.
template <typename Entry>
void save_cache(const std::filesystem::path& cache_dir, std::string_view file_name,
                const CacheMap<Entry>& entries);
// The same, taking the entries over instead of copying them (the records of a
// long list are not held twice).
template <typename Entry>
void save_cache(const std::filesystem::path& cache_dir, std::string_view file_name,
                CacheMap<Entry>&& entries);
// Takes each entry given to it, digest first.
template <typename Entry>
using EntryVisit = std::function<void(const std::string& digest, const Entry& entry)>;
// The same for entries made one at a time as they are written: `each` gives
// every new entry to the visit it is handed, so that records kept elsewhere
// are not held twice. Of several entries of one digest the first is kept; the
// document is written even when there are none.
template <typename Entry>
void save_cache(const std::filesystem::path& cache_dir, std::string_view file_name,
                const std::function<void(const EntryVisit<Entry>&)>& each);

// Merges project ids into `identity.json`; an absent id clears the stored one for
// that platform, and the platform a map does not mention is kept.
void save_identities(const std::filesystem::path& cache_dir, const ProjectIds& modrinth,
                     const ProjectIds& curseforge);

// The one process-wide lock over every read-merge-write of the cache documents.
std::unique_lock<std::mutex> cache_lock();

extern template LocalCache load_cache<LocalCacheEntry>(const std::filesystem::path&,
                                                       std::string_view);
extern template RemoteCache load_cache<RemoteCacheEntry>(const std::filesystem::path&,
                                                         std::string_view);
extern template LocalCache load_cache_entries<LocalCacheEntry>(
    const std::filesystem::path&, std::string_view, const std::unordered_set<std::string>&);
extern template RemoteCache load_cache_entries<RemoteCacheEntry>(
    const std::filesystem::path&, std::string_view, const std::unordered_set<std::string>&);
extern template void save_cache<LocalCacheEntry>(const std::filesystem::path&, std::string_view,
                                                 const LocalCache&);
extern template void save_cache<RemoteCacheEntry>(const std::filesystem::path&, std::string_view,
                                                  const RemoteCache&);
extern template void save_cache<LocalCacheEntry>(const std::filesystem::path&, std::string_view,
                                                 LocalCache&&);
extern template void save_cache<LocalCacheEntry>(
    const std::filesystem::path&, std::string_view,
    const std::function<void(const EntryVisit<LocalCacheEntry>&)>&);
extern template void save_cache<RemoteCacheEntry>(const std::filesystem::path&, std::string_view,
                                                  RemoteCache&&);

}  // namespace content::mods::remote
