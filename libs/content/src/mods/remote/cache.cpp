#include "content/mods/remote/cache.hpp"

#include "../../files.hpp"
#include "../../json_record.hpp"
#include "logging/log.hpp"
#include "shared/atomic_file.hpp"

namespace content::mods::remote {

using content::detail::Field;
using content::detail::FieldType;
using content::detail::JsonDoc;
using content::detail::Schema;
using nlohmann::json;
using nlohmann::ordered_json;

namespace {

constexpr std::string_view kTarget = "content::mods::remote";

constexpr Field kIdentityFields[] = {{"modrinth", FieldType::String},
                                     {"curseforge", FieldType::String}};
constexpr Schema kIdentityEntry{"IdentityEntry", kIdentityFields};

constexpr Field kRemoteFields[] = {
    {"ts", FieldType::UInt64, true},          {"platform", FieldType::Any, true},
    {"project_id", FieldType::String, true},  {"version_id", FieldType::String},
    {"name", FieldType::String, true},        {"description", FieldType::String},
    {"icon_url", FieldType::String},          {"authors", FieldType::StringList, true},
    {"download_url", FieldType::String},      {"version_number", FieldType::String},
    {"loaders", FieldType::StringList, true}, {"game_versions", FieldType::StringList, true},
};
constexpr Schema kRemoteCacheEntry{"RemoteCacheEntry", kRemoteFields};

template <typename T>
ordered_json optional_value(const std::optional<T>& value) {
  return value ? ordered_json(*value) : ordered_json(nullptr);
}

// ---- one record each way

std::optional<LocalCacheEntry> read_entry(const JsonDoc&, const json& value, LocalCacheEntry*) {
  if (!value.is_object()) return std::nullopt;
  auto mods = value.find("mods");
  if (mods == value.end() || !mods->is_array()) return std::nullopt;
  LocalCacheEntry entry;
  for (const auto& element : *mods) {
    auto mod = resolved_mod_from_json(element);
    if (!mod) return std::nullopt;
    entry.mods.push_back(std::move(*mod));
  }
  return entry;
}

std::optional<RemoteCacheEntry> read_entry(const JsonDoc& doc, const json& value,
                                           RemoteCacheEntry*) {
  auto record = content::detail::read_record(doc, value, kRemoteCacheEntry);
  if (!record) return std::nullopt;
  auto platform = platform_from_json(*record->get("platform"));
  if (!platform) return std::nullopt;
  RemoteCacheEntry entry;
  entry.ts = record->get("ts")->get<std::uint64_t>();
  entry.platform = *platform;
  entry.project_id = *record->string("project_id");
  entry.version_id = record->string("version_id");
  entry.name = *record->string("name");
  entry.description = record->string("description");
  entry.icon_url = record->string("icon_url");
  entry.authors = record->strings("authors");
  entry.download_url = record->string("download_url");
  entry.version_number = record->string("version_number");
  entry.loaders = record->strings("loaders");
  entry.game_versions = record->strings("game_versions");
  return entry;
}

std::optional<IdentityEntry> read_entry(const JsonDoc& doc, const json& value, IdentityEntry*) {
  auto record = content::detail::read_record(doc, value, kIdentityEntry);
  if (!record) return std::nullopt;
  return IdentityEntry{record->string("modrinth"), record->string("curseforge")};
}

std::expected<ordered_json, std::string> write_entry(const LocalCacheEntry& entry) {
  ordered_json mods = ordered_json::array();
  for (const auto& mod : entry.mods) {
    auto value = resolved_mod_to_json(mod);
    if (!value) return std::unexpected(value.error());
    mods.push_back(std::move(*value));
  }
  return ordered_json{{"mods", std::move(mods)}};
}

std::expected<ordered_json, std::string> write_entry(const RemoteCacheEntry& entry) {
  ordered_json out;
  out["ts"] = entry.ts;
  out["platform"] = to_string(entry.platform);
  out["project_id"] = entry.project_id;
  out["version_id"] = optional_value(entry.version_id);
  out["name"] = entry.name;
  out["description"] = optional_value(entry.description);
  out["icon_url"] = optional_value(entry.icon_url);
  out["authors"] = entry.authors;
  out["download_url"] = optional_value(entry.download_url);
  out["version_number"] = optional_value(entry.version_number);
  out["loaders"] = entry.loaders;
  out["game_versions"] = entry.game_versions;
  return out;
}

std::expected<ordered_json, std::string> write_entry(const IdentityEntry& entry) {
  ordered_json out;
  out["modrinth"] = optional_value(entry.modrinth);
  out["curseforge"] = optional_value(entry.curseforge);
  return out;
}

// ---- whole documents

template <typename Entry>
CacheMap<Entry> load_document(const std::filesystem::path& cache_dir, std::string_view file_name) {
  auto text = content::detail::read_whole_file(cache_dir / file_name);
  if (!text) return {};
  auto doc = JsonDoc::parse(*text);
  if (!doc || !doc->root().is_object()) return {};
  CacheMap<Entry> out;
  out.reserve(doc->root().size());
  for (const auto& [digest, value] : doc->root().items()) {
    auto entry = read_entry(*doc, value, static_cast<Entry*>(nullptr));
    if (!entry) return {};
    out.emplace(digest, std::move(*entry));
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

// Writes the whole map; the caller holds the lock. A record that cannot be
// written (a file name that is not UTF-8) is left out, so that it costs only its
// own entry and not the whole document.
template <typename Entry>
void write_document(const std::filesystem::path& cache_dir, std::string_view file_name,
                    const CacheMap<Entry>& entries) {
  std::string text;
  std::size_t left_out = 0;
  std::string first_reason;
  try {
    // The outer object is joined by hand: ordered JSON keeps each record's keys in
    // their documented order but looks keys up linearly, which a large map cannot afford.
    text = "{";
    for (const auto& [digest, entry] : entries) {
      auto record = entry_text(digest, entry);
      if (!record) {
        if (left_out++ == 0) first_reason = std::move(record.error());
        continue;
      }
      if (text.size() > 1) text += ',';
      text += *record;
    }
    text += '}';
  } catch (const std::exception&) {
    logging::warn(kTarget, "Failed to serialize mod cache {}", file_name);
    return;
  }
  if (left_out > 0) {
    logging::warn(kTarget, "Left {} record(s) out of mod cache {}: {}", left_out, file_name,
                  first_reason);
  }
  if (auto written = shared::write_file_atomically(cache_dir / file_name, text); !written) {
    logging::warn(kTarget, "Failed to save mod cache {}: {}", file_name, written.error().message());
  }
}

}  // namespace

std::filesystem::path mod_cache_dir(const std::filesystem::path& launcher_cache_dir) {
  return launcher_cache_dir / "mods";
}

template <typename Entry>
CacheMap<Entry> load_cache(const std::filesystem::path& cache_dir, std::string_view file_name) {
  return load_document<Entry>(cache_dir, file_name);
}

Identities load_identities(const std::filesystem::path& cache_dir) {
  return load_document<IdentityEntry>(cache_dir, kIdentityFile);
}

template <typename Entry>
void save_cache(const std::filesystem::path& cache_dir, std::string_view file_name,
                const CacheMap<Entry>& entries) {
  if (entries.empty()) return;
  auto lock = cache_lock();
  auto merged = load_cache<Entry>(cache_dir, file_name);
  for (const auto& [digest, entry] : entries) merged.insert_or_assign(digest, entry);
  write_document(cache_dir, file_name, merged);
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
template void save_cache<LocalCacheEntry>(const std::filesystem::path&, std::string_view,
                                          const LocalCache&);
template void save_cache<RemoteCacheEntry>(const std::filesystem::path&, std::string_view,
                                           const RemoteCache&);

}  // namespace content::mods::remote
