#include "content/mods/remote/cache.hpp"

#include "../../files.hpp"
#include "logging/log.hpp"
#include "records/json.hpp"
#include "records/json_stream.hpp"
#include "shared/atomic_file.hpp"

#include <system_error>
#include <utility>

namespace content::mods::remote {

using nlohmann::json;
using nlohmann::ordered_json;

namespace {

constexpr std::string_view kTarget = "content::mods::remote";

// ---- one record each way

std::expected<ordered_json, std::string> write_entry(const LocalCacheEntry& entry) {
  // A path that is not UTF-8 cannot be stored; the caller leaves the record out.
  for (const auto& mod : entry.mods) {
    if (auto value = resolved_mod_to_json(mod); !value) return std::unexpected(value.error());
  }
  return records::json::to_json(entry);
}

template <class Entry>
std::expected<ordered_json, std::string> write_entry(const Entry& entry) {
  return records::json::to_json(entry);
}

// ---- whole documents

// Walks the document's members in one pass, reading those `wanted` takes (all
// when it is null) and skipping the rest. No tree of the document is built: a
// tree of a few thousand mods' records, with where each value ends, costs many
// times the text.
template <typename Entry>
CacheMap<Entry> load_document(const std::filesystem::path& cache_dir, std::string_view file_name,
                              const std::unordered_set<std::string>* wanted) {
  if (wanted != nullptr && wanted->empty()) return {};
  auto text = content::detail::read_whole_file(cache_dir / file_name);
  if (!text || text->starts_with("\xEF\xBB\xBF")) return {};
  CacheMap<Entry> out;
  try {
    records::json::TextSource source(*text);
    if (!source.begin_object()) return {};
    for (;;) {
      auto key = source.next_key();
      if (!key) return {};
      if (!*key) break;
      if (wanted != nullptr && !wanted->contains(**key)) {
        if (!source.skip()) return {};
        continue;
      }
      Entry entry;
      if (!records::json::read_value(source, entry)) return {};
      out.insert_or_assign(std::move(**key), std::move(entry));
    }
    if (!source.finish()) return {};
  } catch (const std::exception&) {  // allocation failures
    return {};
  }
  return out;
}

// One record as compact JSON text, or why it cannot be written.
template <typename Entry>
std::expected<std::string, std::string> entry_text(const std::string& digest, const Entry& entry) {
  try {
    auto value = write_entry(entry);
    if (!value) return std::unexpected(value.error());
    // dump throws on text that is not UTF-8
    return json(digest).dump() + ':' + value->dump();
  } catch (const std::exception& e) {
    return std::unexpected(std::string(e.what()));
  }
}

// What the document's text goes to the file in: a few thousand records make
// megabytes of text, which are never held whole.
constexpr std::size_t kWritePiece = 64 * 1024;

// Writes the whole map; the caller holds the lock. A record that cannot be
// written (a file name that is not UTF-8) is left out, so that it costs only its
// own entry and not the whole document.
template <typename Entry>
void write_document(const std::filesystem::path& cache_dir, std::string_view file_name,
                    const std::function<void(const EntryVisit<Entry>&)>& each) {
  std::size_t left_out = 0;
  std::string first_reason;
  bool serialized = true;
  auto fill = [&](shared::AtomicFile& file) -> std::expected<void, std::error_code> {
    try {
      // The outer object is joined by hand: ordered JSON keeps each record's keys in
      // their documented order but looks keys up linearly, which a large map cannot afford.
      std::string piece = "{";
      bool first = true;
      std::expected<void, std::error_code> written;
      each([&](const std::string& digest, const Entry& entry) {
        if (!written) return;
        auto record = entry_text(digest, entry);
        if (!record) {
          if (left_out++ == 0) first_reason = std::move(record.error());
          return;
        }
        if (!std::exchange(first, false)) piece += ',';
        piece += *record;
        if (piece.size() < kWritePiece) return;
        written = file.write(piece);
        piece.clear();
      });
      if (!written) return written;
      piece += '}';
      return file.write(piece);
    } catch (const std::exception&) {
      serialized = false;
      return std::unexpected(std::make_error_code(std::errc::not_enough_memory));
    }
  };
  const auto written = shared::write_file_atomically(cache_dir / file_name, fill);
  if (!serialized) {
    logging::warn(kTarget, "Failed to serialize mod cache {}", file_name);
    return;
  }
  if (left_out > 0) {
    logging::warn(kTarget, "Left {} record(s) out of mod cache {}: {}", left_out, file_name,
                  first_reason);
  }
  if (!written) {
    logging::warn(kTarget, "Failed to save mod cache {}: {}", file_name, written.error().message());
  }
}

template <typename Entry>
void write_document(const std::filesystem::path& cache_dir, std::string_view file_name,
                    const CacheMap<Entry>& entries) {
  write_document<Entry>(cache_dir, file_name, [&](const EntryVisit<Entry>& visit) {
    for (const auto& [digest, entry] : entries) visit(digest, entry);
  });
}

}  // namespace

std::filesystem::path mod_cache_dir(const std::filesystem::path& launcher_cache_dir) {
  return launcher_cache_dir / "mods";
}

template <typename Entry>
CacheMap<Entry> load_cache(const std::filesystem::path& cache_dir, std::string_view file_name) {
  return load_document<Entry>(cache_dir, file_name, nullptr);
}

template <typename Entry>
CacheMap<Entry> load_cache_entries(const std::filesystem::path& cache_dir,
                                   std::string_view file_name,
                                   const std::unordered_set<std::string>& digests) {
  return load_document<Entry>(cache_dir, file_name, &digests);
}

Identities load_identities(const std::filesystem::path& cache_dir) {
  return load_document<IdentityEntry>(cache_dir, kIdentityFile, nullptr);
}

template <typename Entry>
void save_cache(const std::filesystem::path& cache_dir, std::string_view file_name,
                const CacheMap<Entry>& entries) {
  if (entries.empty()) return;
  save_cache(cache_dir, file_name, CacheMap<Entry>(entries));
}

template <typename Entry>
void save_cache(const std::filesystem::path& cache_dir, std::string_view file_name,
                CacheMap<Entry>&& entries) {
  if (entries.empty()) return;
  auto lock = cache_lock();
  // What the document holds joins the new entries, which win.
  for (auto& [digest, entry] : load_cache<Entry>(cache_dir, file_name))
    entries.try_emplace(digest, std::move(entry));
  write_document(cache_dir, file_name, entries);
}

template <typename Entry>
void save_cache(const std::filesystem::path& cache_dir, std::string_view file_name,
                const std::function<void(const EntryVisit<Entry>&)>& each) {
  auto lock = cache_lock();
  // What the document holds stays unless a new entry replaces it.
  auto kept = load_cache<Entry>(cache_dir, file_name);
  std::unordered_set<std::string> given;
  write_document<Entry>(cache_dir, file_name, [&](const EntryVisit<Entry>& visit) {
    each([&](const std::string& digest, const Entry& entry) {
      if (!given.insert(digest).second) return;
      kept.erase(digest);
      visit(digest, entry);
    });
    given = {};
    for (const auto& [digest, entry] : kept) visit(digest, entry);
  });
}

void save_identities(const std::filesystem::path& cache_dir, const ProjectIds& modrinth,
                     const ProjectIds& curseforge) {
  if (modrinth.empty() && curseforge.empty()) return;
  auto lock = cache_lock();
  auto merged = load_identities(cache_dir);
  for (const auto& [digest, id] : modrinth) merged[digest].modrinth = id;
  for (const auto& [digest, id] : curseforge) merged[digest].curseforge = id;
  write_document(cache_dir, kIdentityFile, merged);
}

std::unique_lock<std::mutex> cache_lock() {
  static std::mutex mutex;  // lives until the process ends
  return std::unique_lock<std::mutex>(mutex);
}

template LocalCache load_cache<LocalCacheEntry>(const std::filesystem::path&, std::string_view);
template RemoteCache load_cache<RemoteCacheEntry>(const std::filesystem::path&, std::string_view);
template LocalCache load_cache_entries<LocalCacheEntry>(const std::filesystem::path&,
                                                        std::string_view,
                                                        const std::unordered_set<std::string>&);
template RemoteCache load_cache_entries<RemoteCacheEntry>(const std::filesystem::path&,
                                                          std::string_view,
                                                          const std::unordered_set<std::string>&);
template void save_cache<LocalCacheEntry>(const std::filesystem::path&, std::string_view,
                                          const LocalCache&);
template void save_cache<RemoteCacheEntry>(const std::filesystem::path&, std::string_view,
                                           const RemoteCache&);
template void save_cache<LocalCacheEntry>(const std::filesystem::path&, std::string_view,
                                          LocalCache&&);
template void save_cache<RemoteCacheEntry>(const std::filesystem::path&, std::string_view,
                                           RemoteCache&&);
template void save_cache<LocalCacheEntry>(
    const std::filesystem::path&, std::string_view,
    const std::function<void(const EntryVisit<LocalCacheEntry>&)>&);

}  // namespace content::mods::remote
