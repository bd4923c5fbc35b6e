#include "content/mods/remote/list.hpp"

#include <tbb/parallel_for.h>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <mutex>
#include <span>
#include <thread>
#include <unordered_set>

#include "../../files.hpp"
#include "../../instance_dirs.hpp"
#include "content/mods/inspect.hpp"
#include "content/mods/remote/hash.hpp"
#include "logging/log.hpp"
#include "shared/atomic_file.hpp"
#include "shared/base64.hpp"
#include "shared/clock.hpp"
#include "shared/exception.hpp"
#include "shared/utf8.hpp"

namespace content::mods::remote {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kListTarget = "content::mods::remote";

using Paths = std::unordered_map<std::string, fs::path>;

// One file of the mods directory after hashing (and inspecting, when the local
// cache does not know it).
struct Probe {
  std::expected<std::string, std::error_code> digest;
  std::optional<InspectResult> inspected;
};

// A listed file's records keep no path of their own while the list is read:
// a path object holds each of its parts again, the file's text once is enough.
struct ListedFile {
  std::string digest;
  std::string path;
  std::vector<ResolvedMod> records;
  // What reading found that the local cache does not keep yet: its records
  // are saved from here, as the cache stores them, rather than held twice.
  bool store = false;

  void give_paths() {
    for (auto& mod : records) mod.path = path;
  }

  LocalCacheEntry stored() const {
    LocalCacheEntry entry{records};
    for (auto& mod : entry.mods) {
      mod.path = path;
      mod.icon.reset();
    }
    return entry;
  }
};

// Files are read in batches of this many: an inspected file's icon is held as
// text only until it is in the icon cache, and a caller sees the first mods of
// a long list early.
constexpr std::size_t kFilesPerBatch = 128;

// Hashing is the bulk of a warm listing and inspection of a cold one; both run in
// parallel, while the results are handled below in directory order.
std::vector<Probe> probe_files(std::span<const fs::path> files, const LocalCache& local) {
  std::vector<Probe> probes(files.size());
  tbb::parallel_for(std::size_t{0}, files.size(), [&](std::size_t i) {
    Probe& probe = probes[i];
    probe.digest = sha512_file(files[i]);
    if (!probe.digest || local.contains(*probe.digest)) return;
    try {
      probe.inspected = inspect_mod_file(files[i]);
    } catch (const std::exception& e) {
      probe.inspected = std::unexpected(Error::message(e.what()));
    }
  });
  return probes;
}

ResolvedMod placeholder(const fs::path& path) {
  ResolvedMod mod;
  mod.path = path;
  mod.name = shared::utf8::lossy(path.filename().native());
  return mod;
}

const ResolvedMod* first_own(const std::vector<ResolvedMod>& records) {
  for (const auto& mod : records) {
    if (!mod.embedded) return &mod;
  }
  return nullptr;
}

// Saves the icon of each new file's first own mod as a file; gives the digests
// whose icon is in the cache now.
std::unordered_set<std::string> save_icons(const fs::path& cache_dir,
                                           std::span<const ListedFile> files) {
  std::unordered_set<std::string> saved;
  const fs::path dir = cache_dir / kIconCacheDir;
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) {
    logging::warn(kListTarget, "Failed to create the mod icon cache directory: {}", ec.message());
    return saved;
  }
  for (const auto& [digest, path, records, store] : files) {
    if (!store || saved.contains(digest)) continue;
    const ResolvedMod* mod = first_own(records);
    if (!mod || !mod->icon) continue;
    auto bytes = shared::base64::decode_data_url(*mod->icon);
    if (!bytes) continue;
    if (auto written = shared::write_file_atomically(dir / (digest + ".png"), *bytes); !written) {
      logging::warn(kListTarget, "Failed to save the cached icon of {}: {}", digest,
                    written.error().message());
    } else {
      saved.insert(digest);
    }
  }
  return saved;
}

// The cached icon of `digest`: what `reference` makes of its file, or the file's
// data URL when it is unset.
std::optional<std::string> cached_icon(
    const fs::path& cache_dir, const std::string& digest,
    const std::function<std::string(const fs::path&)>& reference = {}) {
  const fs::path file = cache_dir / kIconCacheDir / (digest + ".png");
  if (reference) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return std::nullopt;
    return reference(file);
  }
  auto bytes = content::detail::read_whole_file(file);
  if (!bytes) return std::nullopt;
  return shared::base64::png_data_url(*bytes);
}

bool is_fresh(const RemoteCacheEntry& entry, std::uint64_t now) {
  std::uint64_t age = now > entry.ts ? now - entry.ts : 0;
  return age < kRemoteFreshSeconds;
}

const RemoteCacheEntry* fresh_entry(const RemoteCache& cache, const std::string& digest,
                                    std::uint64_t now) {
  auto it = cache.find(digest);
  if (it == cache.end() || !is_fresh(it->second, now)) return nullptr;
  return &it->second;
}

// The injected lookups; an unset one finds nothing. A lookup reports its own
// failures, so anything escaping it only loses its answers.
LookupResult run_modrinth(const ListModsOptions& options, const std::vector<std::string>& digests,
                          RemoteCache& cache) {
  if (!options.lookup_modrinth) return {};
  try {
    return options.lookup_modrinth(digests, cache);
  } catch (...) {
    logging::warn(kListTarget, "Failed to look up mods on Modrinth: {}",
                  shared::current_exception_text());
    return {};
  }
}

LookupResult run_curseforge(const ListModsOptions& options, const std::vector<std::string>& digests,
                            const Paths& paths, RemoteCache& cache) {
  if (!options.lookup_curseforge) return {};
  try {
    return options.lookup_curseforge(digests, paths, cache);
  } catch (...) {
    logging::warn(kListTarget, "Failed to look up mods on CurseForge: {}",
                  shared::current_exception_text());
    return {};
  }
}

// Fills in what a file's own mods show beyond their records: the platform's
// description `remote` (none: not identified) and, without an icon from the
// platform, the file's cached icon.
void complete(std::vector<ResolvedMod>& records, const std::string& digest,
              const RemoteCacheEntry* remote, const fs::path& cache_dir,
              const ListModsOptions& options) {
  std::optional<std::string> local_icon;
  if (!remote || !remote->icon_url || remote->icon_url->empty()) {
    local_icon = cached_icon(cache_dir, digest, options.cached_icon);
  }
  for (auto& mod : records) {
    if (mod.embedded) continue;
    if (!mod.icon) mod.icon = local_icon;
    if (remote) apply_remote(mod, *remote);
  }
}

// The files of the mods directory as they are read, in directory order, and
// what reading them found that the local cache did not know.
struct Listing {
  const fs::path& cache_dir;
  LocalCache local;
  std::vector<ListedFile> listed;
  // The cached records move to the first file of their contents; another file
  // of the same contents copies them from there (digest to its index in `listed`).
  std::unordered_map<std::string, std::size_t> taken;

  void read(std::span<const fs::path> files);
  // Each listed digest's file (the last of its contents), for the lookups that
  // read the files.
  Paths paths() const;
};

Paths Listing::paths() const {
  Paths out;
  out.reserve(listed.size());
  for (const auto& file : listed) out.insert_or_assign(file.digest, fs::path(file.path));
  return out;
}

void Listing::read(std::span<const fs::path> files) {
  std::vector<Probe> probes = probe_files(files, local);
  const std::size_t first_listed = listed.size();
  for (std::size_t i = 0; i < files.size(); ++i) {
    const fs::path& path = files[i];
    Probe& probe = probes[i];
    if (!probe.digest) {
      logging::warn(kListTarget, "Failed to hash {}: {}", path.string(),
                    probe.digest.error().message());
      continue;
    }
    const std::string& digest = *probe.digest;
    std::vector<ResolvedMod> records;
    auto cached = local.find(digest);
    const auto first = taken.find(digest);
    const bool from_cache = cached != local.end() || first != taken.end();
    if (first != taken.end()) {
      records = listed[first->second].records;
    } else if (cached != local.end()) {
      records = std::move(cached->second.mods);
      if (!records.empty()) local.erase(cached);
    } else if (probe.inspected && *probe.inspected) {
      records = std::move(**probe.inspected);
    } else if (probe.inspected && probe.inspected->error().kind() == Error::Kind::NotAModFile) {
      continue;  // not cached: such a file is read again next time
    } else {
      logging::warn(kListTarget, "Failed to parse mod {}: {}", path.string(),
                    probe.inspected ? probe.inspected->error().message() : "");
      records.push_back(placeholder(path));
    }
    if (records.empty()) continue;
    const ResolvedMod* own = first_own(records);
    const bool store = !from_cache || (own && own->icon);
    // The same contents may sit under a new name: show the file's current state.
    const bool disabled = is_disabled_file_name(path);
    for (auto& mod : records) {
      mod.disabled = disabled;
      mod.path = fs::path();
    }
    if (from_cache) taken.try_emplace(digest, listed.size());
    listed.push_back({digest, path.native(), std::move(records), store});
  }
  probes = {};
  // An icon in the cache is read from there, as a known file's is, so that no
  // icon of the whole list is held as text while the rest is read.
  const auto saved = save_icons(cache_dir, std::span(listed).subspan(first_listed));
  for (std::size_t i = first_listed; i < listed.size(); ++i) {
    if (!saved.contains(listed[i].digest)) continue;
    auto own = std::ranges::find(listed[i].records, false, &ResolvedMod::embedded);
    if (own != listed[i].records.end()) own->icon.reset();
  }
}

void add_missing(RemoteCache& result, RemoteCache found) {
  for (auto& [digest, entry] : found) result.try_emplace(digest, std::move(entry));
}

}  // namespace

void apply_remote(ResolvedMod& mod, const RemoteCacheEntry& entry) {
  copy::copy_given(entry, mod, kRemotePlan);
  if (!entry.authors.empty()) {
    mod.authors.clear();
    for (const auto& name : entry.authors) mod.authors.push_back({name, std::nullopt});
  }
  if (mod.loader == ModKind::Unknown) {
    auto any = [&](std::initializer_list<std::string_view> names) {
      for (const auto& loader : entry.loaders) {
        for (auto name : names) {
          if (loader == name) return true;
        }
      }
      return false;
    };
    if (any({"quilt"})) {
      mod.loader = ModKind::Quilt;
    } else if (any({"fabric"})) {
      mod.loader = ModKind::Fabric;
    } else if (any({"forge", "neoforge"})) {
      mod.loader = ModKind::Forge;
    }
  }
  mod.source = entry.platform;
  mod.source_id = entry.project_id;
  mod.version_id = entry.version_id;
}

std::vector<ResolvedMod> list_mods(const fs::path& instance_dir, const fs::path& launcher_cache_dir,
                                   const ListModsOptions& options) {
  std::vector<fs::path> files = content::detail::regular_files(instance_dir / "mods");
  const fs::path cache_dir = mod_cache_dir(launcher_cache_dir);
  std::error_code ec;
  fs::create_directories(cache_dir, ec);
  if (ec) {
    logging::warn(kListTarget, "Failed to create mod cache directory: {}", ec.message());
    return {};
  }

  Listing listing{cache_dir, load_cache<LocalCacheEntry>(cache_dir, kLocalCacheFile)};
  const std::uint64_t now = options.now ? options.now() : shared::clock::unix_seconds();
  RemoteCache modrinth_cache = load_cache<RemoteCacheEntry>(cache_dir, kModrinthCacheFile);
  RemoteCache curseforge_cache = load_cache<RemoteCacheEntry>(cache_dir, kCurseForgeCacheFile);

  listing.listed.reserve(files.size());
  for (std::size_t begin = 0; begin < files.size(); begin += kFilesPerBatch) {
    const std::size_t first = listing.listed.size();
    listing.read(std::span(files).subspan(begin, std::min(kFilesPerBatch, files.size() - begin)));
    if (!options.on_batch || first == listing.listed.size()) continue;
    // As the result shows them when the platforms add nothing to their caches.
    std::vector<ResolvedMod> batch;
    for (std::size_t i = first; i < listing.listed.size(); ++i) {
      ListedFile file = listing.listed[i];
      file.give_paths();
      auto& records = file.records;
      const RemoteCacheEntry* remote = fresh_entry(modrinth_cache, file.digest, now);
      if (remote == nullptr) remote = fresh_entry(curseforge_cache, file.digest, now);
      complete(records, file.digest, remote, cache_dir, options);
      std::ranges::move(records, std::back_inserter(batch));
    }
    options.on_batch(std::move(batch));
  }
  // The listing keeps each file's path as text from here on.
  files = {};
  listing.local = {};
  listing.taken = {};
  if (std::ranges::any_of(listing.listed, &ListedFile::store)) {
    save_cache<LocalCacheEntry>(cache_dir, kLocalCacheFile,
                                [&](const EntryVisit<LocalCacheEntry>& visit) {
                                  for (const auto& file : listing.listed) {
                                    if (file.store) visit(file.digest, file.stored());
                                  }
                                });
  }

  const Identities identities = load_identities(cache_dir);
  // Made once the new records are saved: a long list holds the two not at once.
  Paths paths = listing.paths();

  std::vector<std::string> known_on_both, rest;
  for (const auto& file : listing.listed) {
    auto it = identities.find(file.digest);
    bool both = it != identities.end() && it->second.modrinth && it->second.curseforge;
    (both ? known_on_both : rest).push_back(file.digest);
  }

  RemoteCache result;
  bool save_modrinth = false, save_curseforge = false;

  // Known on both platforms: one fresh description is enough; the lookups run one
  // after the other for the rest, and their project ids are not needed.
  {
    std::vector<std::string> stale;
    for (const auto& digest : known_on_both) {
      if (auto* entry = fresh_entry(modrinth_cache, digest, now)) {
        result.try_emplace(digest, *entry);
      } else if (auto* cf = fresh_entry(curseforge_cache, digest, now)) {
        result.try_emplace(digest, *cf);
      } else {
        stale.push_back(digest);
      }
    }
    if (!stale.empty()) {
      add_missing(result, run_modrinth(options, stale, modrinth_cache).found);
      save_modrinth = true;
    }
    std::vector<std::string> unresolved;
    for (const auto& digest : known_on_both) {
      if (!result.contains(digest)) unresolved.push_back(digest);
    }
    if (!unresolved.empty()) {
      add_missing(result, run_curseforge(options, unresolved, paths, curseforge_cache).found);
      save_curseforge = true;
    }
  }

  // The rest: each platform is asked for what it has no fresh description of, both
  // at once; a cached entry wins, then the lookup that completes first.
  ProjectIds modrinth_ids, curseforge_ids;
  if (!rest.empty()) {
    std::vector<std::string> modrinth_list, curseforge_list;
    for (const auto& digest : rest) {
      if (auto* entry = fresh_entry(modrinth_cache, digest, now)) {
        result.insert_or_assign(digest, *entry);
        modrinth_ids.insert_or_assign(digest, entry->project_id);
      } else {
        modrinth_list.push_back(digest);
      }
      if (auto* entry = fresh_entry(curseforge_cache, digest, now)) {
        result.try_emplace(digest, *entry);
        curseforge_ids.insert_or_assign(digest, entry->project_id);
      } else {
        curseforge_list.push_back(digest);
      }
    }
    std::mutex merge_mutex;
    auto merge = [&](LookupResult found, ProjectIds& ids) {
      std::lock_guard guard(merge_mutex);
      add_missing(result, std::move(found.found));
      for (auto& [digest, id] : found.ids) ids.insert_or_assign(digest, std::move(id));
    };
    // Joined on every way out: a thread left running would end the process.
    std::jthread curseforge_task;
    if (!curseforge_list.empty()) {
      curseforge_task = std::jthread([&] {
        try {
          merge(run_curseforge(options, curseforge_list, paths, curseforge_cache), curseforge_ids);
        } catch (...) {
          logging::warn(kListTarget, "Failed to look up mods on CurseForge: {}",
                        shared::current_exception_text());
        }
      });
    }
    if (!modrinth_list.empty()) {
      merge(run_modrinth(options, modrinth_list, modrinth_cache), modrinth_ids);
    }
    if (curseforge_task.joinable()) curseforge_task.join();
    save_modrinth = save_curseforge = true;
  }

  if (save_modrinth) save_cache(cache_dir, kModrinthCacheFile, modrinth_cache);
  if (save_curseforge) save_cache(cache_dir, kCurseForgeCacheFile, curseforge_cache);
  save_identities(cache_dir, modrinth_ids, curseforge_ids);
  // What the lookups needed goes before the result is made.
  paths = {};
  known_on_both = {};
  rest = {};
  modrinth_cache = {};
  curseforge_cache = {};

  std::vector<ResolvedMod> out;
  std::size_t count = 0;
  for (const auto& file : listing.listed) count += file.records.size();
  out.reserve(count);
  for (auto& file : listing.listed) {
    auto found = result.find(file.digest);
    file.give_paths();
    complete(file.records, file.digest, found == result.end() ? nullptr : &found->second, cache_dir,
             options);
    std::ranges::move(file.records, std::back_inserter(out));
  }
  return out;
}

std::vector<std::string> first_mod_icons(const fs::path& instance_dir,
                                         const fs::path& launcher_cache_dir, std::size_t count,
                                         const std::function<std::uint64_t()>& now) {
  std::vector<std::string> icons;
  if (count == 0) return icons;
  const std::vector<fs::path> files = content::detail::regular_files(instance_dir / "mods");
  const fs::path cache_dir = mod_cache_dir(launcher_cache_dir);
  const std::uint64_t at = now ? now() : shared::clock::unix_seconds();
  // Files are taken in growing rounds: the first round usually has the icons, and
  // an instance whose first files have none costs few reads of the caches.
  std::size_t begin = 0;
  std::size_t round = count;
  while (begin < files.size() && icons.size() < count) {
    const std::size_t end = std::min(files.size(), begin + round);
    round *= 2;
    std::vector<std::expected<std::string, std::error_code>> digests(end - begin);
    tbb::parallel_for(begin, end,
                      [&](std::size_t i) { digests[i - begin] = sha512_file(files[i]); });
    std::unordered_set<std::string> wanted;
    for (const auto& digest : digests) {
      if (digest) wanted.insert(*digest);
    }
    const LocalCache local =
        load_cache_entries<LocalCacheEntry>(cache_dir, kLocalCacheFile, wanted);
    const RemoteCache modrinth =
        load_cache_entries<RemoteCacheEntry>(cache_dir, kModrinthCacheFile, wanted);
    const RemoteCache curseforge =
        load_cache_entries<RemoteCacheEntry>(cache_dir, kCurseForgeCacheFile, wanted);
    for (std::size_t i = begin; i < end && icons.size() < count; ++i) {
      const auto& digest = digests[i - begin];
      if (!digest) continue;
      std::vector<ResolvedMod> records;
      if (auto cached = local.find(*digest); cached != local.end()) {
        records = cached->second.mods;
      } else {
        InspectResult inspected = std::unexpected(Error::message(""));
        try {
          inspected = inspect_mod_file(files[i]);
        } catch (const std::exception& e) {
          inspected = std::unexpected(Error::message(e.what()));
        }
        if (inspected) {
          records = std::move(*inspected);
        } else if (inspected.error().kind() == Error::Kind::NotAModFile) {
          continue;
        } else {
          records.push_back(placeholder(files[i]));
        }
      }
      const RemoteCacheEntry* remote = fresh_entry(modrinth, *digest, at);
      if (remote == nullptr) remote = fresh_entry(curseforge, *digest, at);
      const bool remote_icon = remote && remote->icon_url && !remote->icon_url->empty();
      std::optional<std::optional<std::string>> local_icon;  // read when first needed
      for (const auto& mod : records) {
        if (mod.embedded) continue;
        std::optional<std::string> icon = remote_icon ? remote->icon_url : mod.icon;
        if (!icon) {
          if (!local_icon) local_icon = cached_icon(cache_dir, *digest);
          icon = *local_icon;
        }
        if (!icon) continue;
        icons.push_back(std::move(*icon));
        if (icons.size() == count) break;
      }
    }
    begin = end;
  }
  return icons;
}

}  // namespace content::mods::remote
