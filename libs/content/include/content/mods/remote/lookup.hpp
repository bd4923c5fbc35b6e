#pragma once
// Identifying local mod files online: on Modrinth by their SHA-512 digests, on
// CurseForge by their fingerprints. A lookup never fails as a whole; it logs what
// went wrong and returns what it found.
//
// `ids` holds only the answers that came back: a project id for each identified
// digest, an absent id for each digest the platform said it does not know. A digest
// the platform could not be asked about (unreachable, a failed follow-up request,
// a project the project fetch left out, an unreadable file) is left out, so that
// saving the ids keeps what was known.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <stop_token>
#include <string>
#include <unordered_map>
#include <vector>

#include "content/mods/remote/list.hpp"
#include "curseforge/client.hpp"
#include "modrinth/client.hpp"
#include "shared/clock.hpp"

namespace content::mods::remote {

using Clock = std::function<std::uint64_t()>;  // Unix seconds

// How the platforms' records fill a cache entry: what the plans name by the
// members' keys, the rest by hand.
inline constexpr copy::Rename kModrinthVersionRenames[] = {{"id", "version_id"}};
inline constexpr std::string_view kModrinthVersionLeft[] = {"files"};
inline constexpr copy::Plan kModrinthVersionPlan{.renames = kModrinthVersionRenames,
                                                 .left = kModrinthVersionLeft};
inline constexpr copy::Rename kModrinthProjectRenames[] = {{"title", "name"}};
inline constexpr std::string_view kModrinthProjectLeft[] = {
    "id", "team", "body", "source_url", "gallery", "downloads", "followers"};
inline constexpr copy::Plan kModrinthProjectPlan{.renames = kModrinthProjectRenames,
                                                 .left = kModrinthProjectLeft};
inline constexpr copy::Rename kCurseForgeModRenames[] = {{"summary", "description"}};
inline constexpr std::string_view kCurseForgeModLeft[] = {"id",
                                                          "classId",
                                                          "links",
                                                          "logo",
                                                          "authors",
                                                          "categories",
                                                          "latestFilesIndexes",
                                                          "downloadCount",
                                                          "thumbsUpCount"};
inline constexpr copy::Plan kCurseForgeModPlan{.renames = kCurseForgeModRenames,
                                               .left = kCurseForgeModLeft};
inline constexpr copy::Rename kCurseForgeFileRenames[] = {{"displayName", "version_number"},
                                                          {"downloadUrl", "download_url"},
                                                          {"gameVersions", "game_versions"}};
inline constexpr std::string_view kCurseForgeFileLeft[] = {
    "id", "modId", "fileFingerprint", "fileName", "isAvailable", "fileLength", "hashes"};
inline constexpr copy::Plan kCurseForgeFilePlan{.renames = kCurseForgeFileRenames,
                                                .left = kCurseForgeFileLeft};

// New descriptions are added to `cache`, stamped with one time per call.
// `whole` bounds the look-up's requests together (its stop, its deadline);
// each has the settings' `request_time` as well. The follow-up requests of
// the identified projects (their teams, CurseForge's mods) go out side by
// side, a few at a time.
LookupResult lookup_modrinth(const modrinth::Settings& settings,
                             const std::vector<std::string>& digests, RemoteCache& cache,
                             const shared::Wait& whole,
                             const Clock& now = shared::clock::unix_seconds);

// Each file is read from `paths` (digest to path) for its fingerprint.
LookupResult lookup_curseforge(const curseforge::Settings& settings,
                               const std::vector<std::string>& digests,
                               const std::unordered_map<std::string, std::filesystem::path>& paths,
                               RemoteCache& cache, const shared::Wait& whole,
                               const Clock& now = shared::clock::unix_seconds);

// What bounds each look-up of the options: the stop of the page that asks
// (it went), and the time of each look-up as a whole.
struct LookupBounds {
  std::stop_token stop;
  std::chrono::milliseconds whole;
};

// Options whose lookups ask the two platforms.
ListModsOptions online_lookups(modrinth::Settings modrinth, curseforge::Settings curseforge,
                               LookupBounds bounds, Clock now = shared::clock::unix_seconds);

}  // namespace content::mods::remote
