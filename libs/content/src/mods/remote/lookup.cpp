#include "content/mods/remote/lookup.hpp"

#include <algorithm>
#include <limits>
#include <map>
#include <optional>

#include "curseforge/fingerprint.hpp"
#include "logging/log.hpp"

namespace content::mods::remote {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr std::string_view kTarget = "content::mods::remote";

// Text members count only when they are JSON strings.
std::optional<std::string> text(const json& object, std::string_view key) {
  if (!object.is_object()) return std::nullopt;
  auto it = object.find(key);
  if (it == object.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

std::optional<std::string> text_at(const json& value, const char* pointer) {
  try {
    const json& found = value.at(json::json_pointer(pointer));
    if (found.is_string()) return found.get<std::string>();
  } catch (const json::exception&) {
  }
  return std::nullopt;
}

std::vector<std::string> texts(const json& object, std::string_view key) {
  std::vector<std::string> out;
  if (!object.is_object()) return out;
  auto it = object.find(key);
  if (it == object.end() || !it->is_array()) return out;
  for (const auto& item : *it) {
    if (item.is_string()) out.push_back(item.get<std::string>());
  }
  return out;
}

LookupResult modrinth_lookup(const modrinth::Settings& settings,
                             const std::vector<std::string>& digests, RemoteCache& cache,
                             const Clock& now) {
  LookupResult result;
  if (digests.empty()) return result;
  auto versions = modrinth::version_files(settings, digests, "sha512");
  if (!versions) {
    logging::warn(kTarget, "Failed to look up mods on Modrinth: {}", versions.error().message());
    return result;
  }
  // The platform answered: what it did not list, it does not know.
  for (const auto& digest : digests) {
    if (!versions->contains(digest)) result.ids.insert_or_assign(digest, std::nullopt);
  }
  if (versions->empty()) return result;

  std::vector<std::string> project_ids;
  for (const auto& [digest, version] : *versions) {
    if (auto id = text(version, "project_id")) project_ids.push_back(*id);
  }
  auto fetched = modrinth::projects(settings, project_ids);
  if (!fetched) {
    logging::warn(kTarget, "Failed to fetch Modrinth projects: {}", fetched.error().message());
    return result;
  }
  std::map<std::string, const json*> projects;
  if (fetched->is_array()) {
    for (const auto& project : *fetched) {
      if (auto id = text(project, "id")) projects.emplace(*id, &project);
    }
  }

  const std::uint64_t ts = now();
  for (const auto& [digest, version] : *versions) {
    // Only digests that were asked about are recorded.
    if (std::find(digests.begin(), digests.end(), digest) == digests.end()) continue;
    // Known to the platform, but its project could not be read: no answer, so a
    // stored project id stays.
    auto project_id = text(version, "project_id");
    if (!project_id) continue;
    auto found = projects.find(*project_id);
    if (found == projects.end() || !found->second->is_object()) continue;
    const json& project = *found->second;
    auto team = text(project, "team");
    if (!team) continue;

    RemoteCacheEntry entry;
    if (auto members = modrinth::team_members(settings, *team); !members) {
      logging::warn(kTarget, "Failed to fetch Modrinth team members: {}",
                    members.error().message());
    } else if (members->is_array()) {
      for (const auto& member : *members) {
        if (auto name = text_at(member, "/user/username")) entry.authors.push_back(*name);
      }
    }
    entry.ts = ts;
    entry.platform = ModPlatform::Modrinth;
    entry.project_id = *project_id;
    entry.version_id = text(version, "id");
    entry.name = text(project, "title").value_or("");
    entry.description = text(project, "description");
    entry.icon_url = text(project, "icon_url");
    if (auto files = version.find("files");
        files != version.end() && files->is_array() && !files->empty()) {
      entry.download_url = text(files->front(), "url");
    }
    entry.version_number = text(version, "version_number");
    entry.loaders = texts(version, "loaders");
    entry.game_versions = texts(version, "game_versions");

    cache.insert_or_assign(digest, entry);
    result.ids.insert_or_assign(digest, entry.project_id);
    result.found.insert_or_assign(digest, std::move(entry));
  }
  return result;
}

LookupResult curseforge_lookup(const curseforge::Settings& settings,
                               const std::vector<std::string>& digests,
                               const std::unordered_map<std::string, fs::path>& paths,
                               RemoteCache& cache, const Clock& now) {
  LookupResult result;
  if (digests.empty()) return result;
  std::map<std::uint32_t, std::string> asked;  // fingerprint to digest
  std::vector<std::uint32_t> fingerprints;
  std::vector<std::string> fingerprinted;
  for (const auto& digest : digests) {
    auto path = paths.find(digest);
    if (path == paths.end()) continue;
    auto fingerprint = curseforge::file_fingerprint(path->second);
    if (!fingerprint) {
      logging::warn(kTarget, "Failed to fingerprint {}: {}", path->second.string(),
                    fingerprint.error().message());
      continue;
    }
    if (!asked.contains(*fingerprint)) fingerprints.push_back(*fingerprint);
    asked.insert_or_assign(*fingerprint, digest);
    fingerprinted.push_back(digest);
  }
  if (fingerprints.empty()) return result;

  auto reply = curseforge::fingerprint_matches(settings, fingerprints);
  if (!reply) {
    logging::warn(kTarget, "Failed to look up mods on CurseForge: {}", reply.error().message());
    return result;
  }
  const json* matches = nullptr;
  try {
    matches = &reply->at(json::json_pointer("/data/exactMatches"));
  } catch (const json::exception&) {
  }
  // Without the list there is no answer (a refused key, a mirror hiccup).
  if (!matches || !matches->is_array()) return result;

  // Every fingerprinted file is unknown unless a match says otherwise (also one
  // whose fingerprint a later file replaced: it can never be told apart).
  for (const auto& digest : fingerprinted) result.ids.insert_or_assign(digest, std::nullopt);
  std::vector<std::string> incomplete;  // matched, but the mod could not be fetched
  const std::uint64_t ts = now();
  for (const auto& match : *matches) {
    if (!match.is_object() || !match.contains("file")) continue;
    const json& file = match["file"];
    if (!file.is_object()) continue;
    auto fp = file.find("fileFingerprint");
    if (fp == file.end() || !fp->is_number_unsigned()) continue;
    auto digest = asked.find(static_cast<std::uint32_t>(fp->get<std::uint64_t>()));
    if (digest == asked.end()) continue;
    auto mod_id = file.find("modId");
    if (mod_id == file.end() || !mod_id->is_number_integer() ||
        (mod_id->is_number_unsigned() &&
         mod_id->get<std::uint64_t>() > std::uint64_t{std::numeric_limits<std::int64_t>::max()})) {
      continue;
    }
    const std::int64_t id = mod_id->get<std::int64_t>();

    auto mod = curseforge::get_mod(settings, id);
    if (!mod) {
      logging::warn(kTarget, "Failed to fetch CurseForge mod {}: {}", id, mod.error().message());
      incomplete.push_back(digest->second);
      continue;
    }
    const json data = mod->is_object() ? mod->value("data", json()) : json();
    RemoteCacheEntry entry;
    entry.ts = ts;
    entry.platform = ModPlatform::CurseForge;
    entry.project_id = std::to_string(id);
    if (auto file_id = file.find("id"); file_id != file.end() && file_id->is_number_integer()) {
      entry.version_id = std::to_string(file_id->get<std::int64_t>());
    }
    entry.name = text(data, "name").value_or("");
    entry.description = text(data, "summary");
    entry.icon_url = text_at(data, "/logo/url");
    if (data.is_object() && data.contains("authors") && data["authors"].is_array()) {
      for (const auto& author : data["authors"]) {
        if (auto name = text(author, "name")) entry.authors.push_back(*name);
      }
    }
    entry.download_url = text(file, "downloadUrl");
    entry.version_number = text(file, "displayName");
    entry.game_versions = texts(file, "gameVersions");

    cache.insert_or_assign(digest->second, entry);
    result.ids.insert_or_assign(digest->second, entry.project_id);
    result.found.insert_or_assign(digest->second, std::move(entry));
  }
  for (const auto& digest : incomplete) {
    if (!result.found.contains(digest)) result.ids.erase(digest);
  }
  return result;
}

}  // namespace

LookupResult lookup_modrinth(const modrinth::Settings& settings,
                             const std::vector<std::string>& digests, RemoteCache& cache,
                             const Clock& now) {
  try {
    return modrinth_lookup(settings, digests, cache, now);
  } catch (const std::exception& e) {
    logging::warn(kTarget, "Failed to look up mods on Modrinth: {}", e.what());
    return {};
  }
}

LookupResult lookup_curseforge(const curseforge::Settings& settings,
                               const std::vector<std::string>& digests,
                               const std::unordered_map<std::string, fs::path>& paths,
                               RemoteCache& cache, const Clock& now) {
  try {
    return curseforge_lookup(settings, digests, paths, cache, now);
  } catch (const std::exception& e) {
    logging::warn(kTarget, "Failed to look up mods on CurseForge: {}", e.what());
    return {};
  }
}

ListModsOptions online_lookups(modrinth::Settings modrinth, curseforge::Settings curseforge,
                               Clock now) {
  ListModsOptions options;
  options.lookup_modrinth = [modrinth, now](const std::vector<std::string>& digests,
                                            RemoteCache& cache) {
    return lookup_modrinth(modrinth, digests, cache, now);
  };
  options.lookup_curseforge = [curseforge, now](
                                  const std::vector<std::string>& digests,
                                  const std::unordered_map<std::string, fs::path>& paths,
                                  RemoteCache& cache) {
    return lookup_curseforge(curseforge, digests, paths, cache, now);
  };
  options.now = now;
  return options;
}

}  // namespace content::mods::remote
