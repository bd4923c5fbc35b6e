/*
 * Finds out which platform projects a set of mod files belongs to by asking Modrinth and
 * CurseForge. Each look-up sends one batched request that names the matches, then sends follow-up
 * requests side by side, and finally writes an entry per identified digest to the cache and the
 * result. In `ids`, a project id means identified, nullopt means the platform answered without
 * knowing the file, and an absent digest means there was no answer. Failed requests are logged and
 * leave digests without an answer or entries with less detail. online_lookups wraps both look-ups
 * as the callbacks of ListModsOptions.
 */
#include "content/mods/remote/lookup.hpp"

#include <algorithm>
#include <future>
#include <map>
#include <optional>

#include "content/remote/curseforge/records.hpp"
#include "content/remote/modrinth/records.hpp"
#include "curseforge/fingerprint.hpp"
#include "logging/log.hpp"

namespace content::mods::remote {

namespace fs = std::filesystem;
namespace mr = content::remote::modrinth;
namespace cf = content::remote::curseforge;
using content::remote::read_reply;

namespace {

constexpr std::string_view kLookupTarget = "content::mods::remote";

// Follow-up requests of a look-up that are out at once.
constexpr std::size_t kSideBySide = 8;

// One request of a look-up: its own time, within the whole's.
shared::Wait request_wait(const shared::Wait& whole, std::chrono::milliseconds own) {
  // The earlier deadline wins: with 10 s of its own and 4 s left of the whole, a request gets 4 s.
  // The stop is handed on unchanged, so stopping the whole also reaches each request.
  auto deadline = std::chrono::steady_clock::now() + own;
  if (whole.deadline) deadline = std::min(deadline, *whole.deadline);
  return {whole.stop, deadline};
}

// `ask(i)` for every i below `count`, up to kSideBySide at a time; the
// answers in order.
template <class Ask>
auto side_by_side(std::size_t count, const Ask& ask) {
  using Answer = decltype(ask(std::size_t{}));
  std::vector<Answer> answers;
  answers.reserve(count);
  // Works in batches: a count of 20 runs 0-7, then 8-15, then 16-19. A batch starts only when the
  // one before has been collected, so one slow request holds up the next eight.
  for (std::size_t first = 0; first < count; first += kSideBySide) {
    // Declared inside the loop on purpose: futures from std::async wait in their destructor, so
    // even when an answer throws, the other tasks end before the `ask` they refer to goes away.
    std::vector<std::future<Answer>> running;
    for (std::size_t i = first; i < std::min(count, first + kSideBySide); ++i)
      running.push_back(std::async(std::launch::async, [&ask, i] { return ask(i); }));
    // Collecting in start order is what makes answers[i] belong to ask(i), whichever request ends
    // first. get() also rethrows what `ask` threw.
    for (auto& answer : running) answers.push_back(answer.get());
  }
  return answers;
}

// Goes from digests to versions, from versions to projects, and from projects to team members.
// Each stage works only on what the stage before could read, so a digest can drop out on the way
// and then has no answer.
LookupResult modrinth_lookup(const modrinth::Settings& settings,
                             const std::vector<std::string>& digests, RemoteCache& cache,
                             const shared::Wait& whole, const Clock& now) {
  LookupResult result;
  if (digests.empty()) return result;
  auto versions = modrinth::version_files(settings, digests, "sha512",
                                          request_wait(whole, settings.request_time));
  // `ids` stays empty here: a failed request says nothing about the files, so none may be marked
  // unknown.
  if (!versions) {
    logging::warn(kLookupTarget, "Failed to look up mods on Modrinth: {}",
                  versions.error().message());
    return result;
  }
  // The platform answered: what it did not list, it does not know.
  for (const auto& digest : digests) {
    // Asked for A and B with only A listed, B gets nullopt now, and A gets its id only once its
    // project has been read.
    if (!versions->contains(digest)) result.ids.insert_or_assign(digest, std::nullopt);
  }
  // Each digest is already marked unknown, so there are no projects to ask for.
  if (versions->empty()) return result;

  // `identified` below keeps pointers to these keys and versions, so the map must not lose entries
  // after it has been filled.
  std::map<std::string, mr::Version> read_versions;  // of the digests asked about
  std::vector<std::string> project_ids;
  for (const auto& [digest, body] : *versions) {
    auto version = read_reply<mr::Version>(body);
    // The platform listed this digest, but its record cannot be read. It is left out of `ids`,
    // which is not the same as unknown.
    if (!version) continue;
    if (version->project_id) project_ids.push_back(*version->project_id);
    // Only digests that were asked about are recorded.
    if (std::find(digests.begin(), digests.end(), digest) == digests.end()) continue;
    read_versions.emplace(digest, std::move(*version));
  }
  auto fetched =
      modrinth::projects(settings, project_ids, request_wait(whole, settings.request_time));
  // The digests marked unknown above are still valid, so the partial result is returned rather
  // than an empty one.
  if (!fetched) {
    logging::warn(kLookupTarget, "Failed to fetch Modrinth projects: {}",
                  fetched.error().message());
    return result;
  }
  std::map<std::string, mr::Project> projects;
  for (auto& project : content::remote::read_list<mr::Project>(*fetched)) {
    // The first project with a given id is kept. One without an id could not be tied to a version.
    if (project.id) projects.emplace(*project.id, std::move(project));
  }

  // The identified versions with their projects, whose teams are asked side by side.
  std::vector<std::pair<const std::string*, const mr::Version*>> identified;
  for (const auto& [digest, version] : read_versions) {
    // Known to the platform, but its project could not be read: no answer, so a
    // stored project id stays.
    if (!version.project_id) continue;
    auto found = projects.find(*version.project_id);
    // Requests below dereference the team and use at() on the project, so both must be known to
    // exist here.
    if (found == projects.end() || !found->second.team) continue;
    identified.emplace_back(&digest, &version);
  }
  // Runs on several threads at once, which works because it only reads the maps; at() never
  // inserts, as operator[] would.
  const auto teams = side_by_side(identified.size(), [&](std::size_t i) {
    const mr::Project& project = projects.at(*identified[i].second->project_id);
    return modrinth::team_members(settings, *project.team,
                                  request_wait(whole, settings.request_time));
  });

  // Read once, after the last request, so the entries of one look-up share a time and go stale
  // together.
  const std::uint64_t ts = now();
  for (std::size_t i = 0; i < identified.size(); ++i) {
    const std::string& digest = *identified[i].first;
    const mr::Version& version = *identified[i].second;
    const mr::Project& project = projects.at(*version.project_id);

    RemoteCacheEntry entry;
    // A failed team request costs only the author names. The entry is still stored and counts as
    // fresh, so the names are not asked for again until it goes stale.
    if (const auto& members = teams[i]; !members) {
      logging::warn(kLookupTarget, "Failed to fetch Modrinth team members: {}",
                    members.error().message());
    } else {
      for (const auto& member : content::remote::read_list<mr::TeamMember>(*members)) {
        if (member.user && member.user->username) entry.authors.push_back(*member.user->username);
      }
    }
    entry.ts = ts;
    entry.platform = ModPlatform::Modrinth;
    copy::copy_given(version, entry, kModrinthVersionPlan);
    copy::copy_given(project, entry, kModrinthProjectPlan);
    // The list may be empty and its elements may be unset, so both are tested. Only the first file
    // supplies the download address.
    if (!version.files.empty() && version.files.front()) {
      entry.download_url = version.files.front()->url;
    }

    // The order matters: the cache takes a copy and `ids` reads the project id before the last
    // line moves the entry away.
    cache.insert_or_assign(digest, entry);
    result.ids.insert_or_assign(digest, entry.project_id);
    result.found.insert_or_assign(digest, std::move(entry));
  }
  return result;
}

// CurseForge is asked by a fingerprint of the file's contents, not by digest, so this look-up also
// needs the files themselves. `asked` leads from a fingerprint in the reply back to the digest
// that the caller knows.
LookupResult curseforge_lookup(const curseforge::Settings& settings,
                               const std::vector<std::string>& digests,
                               const std::unordered_map<std::string, fs::path>& paths,
                               RemoteCache& cache, const shared::Wait& whole, const Clock& now) {
  LookupResult result;
  if (digests.empty()) return result;
  std::map<std::uint32_t, std::string> asked;  // fingerprint to digest
  std::vector<std::uint32_t> fingerprints;
  std::vector<std::string> fingerprinted;
  for (const auto& digest : digests) {
    auto path = paths.find(digest);
    // Without a path there is nothing to fingerprint, so the digest stays out of `ids`: the
    // platform was never asked about it. A file whose fingerprint fails is treated the same way.
    if (path == paths.end()) continue;
    auto fingerprint = curseforge::file_fingerprint(path->second);
    if (!fingerprint) {
      logging::warn(kLookupTarget, "Failed to fingerprint {}: {}", path->second.string(),
                    fingerprint.error().message());
      continue;
    }
    // Tested before the insert, so a shared fingerprint is sent once. If A and B both give 7, then
    // 7 is sent once, `asked` maps 7 to B, and `fingerprinted` holds both; a match then identifies
    // B, while A stays unknown.
    if (!asked.contains(*fingerprint)) fingerprints.push_back(*fingerprint);
    asked.insert_or_assign(*fingerprint, digest);
    fingerprinted.push_back(digest);
  }
  if (fingerprints.empty()) return result;

  auto reply = curseforge::fingerprint_matches(settings, fingerprints,
                                               request_wait(whole, settings.request_time));
  if (!reply) {
    logging::warn(kLookupTarget, "Failed to look up mods on CurseForge: {}",
                  reply.error().message());
    return result;
  }
  auto read = read_reply<cf::FingerprintReply>(*reply);
  // Without the list there is no answer (a refused key, a mirror hiccup).
  if (!read || !read->data || !read->data->exact_matches) return result;

  // Every fingerprinted file is unknown unless a match says otherwise (also one
  // whose fingerprint a later file replaced: it can never be told apart).
  for (const auto& digest : fingerprinted) result.ids.insert_or_assign(digest, std::nullopt);
  // Digests cannot be withdrawn as soon as a fetch fails, because another match of the same digest
  // may still succeed.
  std::vector<std::string> incomplete;  // matched, but the mod could not be fetched
  // The matches of files asked about, whose mods are asked side by side.
  std::vector<std::pair<const cf::File*, std::map<std::uint32_t, std::string>::const_iterator>>
      matched;
  // `matched` points into `read` and holds iterators into `asked`, so neither may change until the
  // last loop is done.
  for (const auto& match : *read->data->exact_matches) {
    if (!match.file || !match.file->file_fingerprint || !match.file->mod_id) continue;
    // Converted to the 32-bit type the fingerprints were sent in, so that the map can find it. A
    // match for a fingerprint that was not asked about is dropped.
    auto digest = asked.find(static_cast<std::uint32_t>(*match.file->file_fingerprint));
    if (digest == asked.end()) continue;
    matched.emplace_back(&*match.file, digest);
  }
  const auto mods = side_by_side(matched.size(), [&](std::size_t i) {
    return curseforge::get_mod(settings, *matched[i].first->mod_id,
                               request_wait(whole, settings.request_time));
  });
  const std::uint64_t ts = now();
  for (std::size_t i = 0; i < matched.size(); ++i) {
    const cf::File& file = *matched[i].first;
    const auto digest = matched[i].second;
    const std::int64_t id = *file.mod_id;

    const auto& mod = mods[i];
    if (!mod) {
      logging::warn(kLookupTarget, "Failed to fetch CurseForge mod {}: {}", id,
                    mod.error().message());
      incomplete.push_back(digest->second);
      continue;
    }
    const auto mod_reply = read_reply<cf::ModReply>(*mod);
    // A reply that arrived but cannot be read gives an empty mod, and the entry is still written
    // from the file's data. Only a failed request makes the match incomplete.
    const cf::Mod data = mod_reply && mod_reply->data ? *mod_reply->data : cf::Mod{};
    RemoteCacheEntry entry;
    entry.ts = ts;
    entry.platform = ModPlatform::CurseForge;
    // Both ids come from the matched file, so they are set even when the mod's own record is
    // empty.
    entry.project_id = std::to_string(id);
    if (file.id) entry.version_id = std::to_string(*file.id);
    copy::copy_given(data, entry, kCurseForgeModPlan);
    copy::copy_given(file, entry, kCurseForgeFilePlan);
    if (data.logo) entry.icon_url = data.logo->url;
    for (const auto& author : data.authors) {
      if (author && author->name) entry.authors.push_back(*author->name);
    }

    // When several matches lead to one digest, the last one fetched replaces the others in the
    // cache, `ids` and `found` alike.
    cache.insert_or_assign(digest->second, entry);
    result.ids.insert_or_assign(digest->second, entry.project_id);
    result.found.insert_or_assign(digest->second, std::move(entry));
  }
  for (const auto& digest : incomplete) {
    // Takes back the provisional nullopt, so a failed fetch reads as no answer instead of unknown.
    // If one match of a digest failed and another succeeded, `found` holds it and the id stays.
    if (!result.found.contains(digest)) result.ids.erase(digest);
  }
  return result;
}

}  // namespace

// An exception discards the whole result, including ids already gathered, but entries written to
// `cache` before it stay there.
LookupResult lookup_modrinth(const modrinth::Settings& settings,
                             const std::vector<std::string>& digests, RemoteCache& cache,
                             const shared::Wait& whole, const Clock& now) {
  try {
    return modrinth_lookup(settings, digests, cache, whole, now);
  } catch (const std::exception& e) {
    logging::warn(kLookupTarget, "Failed to look up mods on Modrinth: {}", e.what());
    return {};
  }
}

// Keeps the same promise as lookup_modrinth: an exception becomes a warning and an empty result,
// which callers read as no answer for any digest.
LookupResult lookup_curseforge(const curseforge::Settings& settings,
                               const std::vector<std::string>& digests,
                               const std::unordered_map<std::string, fs::path>& paths,
                               RemoteCache& cache, const shared::Wait& whole, const Clock& now) {
  try {
    return curseforge_lookup(settings, digests, paths, cache, whole, now);
  } catch (const std::exception& e) {
    logging::warn(kLookupTarget, "Failed to look up mods on CurseForge: {}", e.what());
    return {};
  }
}

ListModsOptions online_lookups(modrinth::Settings modrinth, curseforge::Settings curseforge,
                               LookupBounds bounds, Clock now) {
  ListModsOptions options;
  // The settings, bounds and clock are captured by value, so the options may outlive this call's
  // arguments. The wait is made inside the callback, so each look-up gets its own instead of
  // sharing one made along with the options.
  options.lookup_modrinth = [modrinth, bounds, now](const std::vector<std::string>& digests,
                                                    RemoteCache& cache) {
    return lookup_modrinth(modrinth, digests, cache,
                           shared::Wait::within(bounds.whole, bounds.stop), now);
  };
  options.lookup_curseforge = [curseforge, bounds, now](
                                  const std::vector<std::string>& digests,
                                  const std::unordered_map<std::string, fs::path>& paths,
                                  RemoteCache& cache) {
    return lookup_curseforge(curseforge, digests, paths, cache,
                             shared::Wait::within(bounds.whole, bounds.stop), now);
  };
  // The clock that stamps entries is also the one callers compare them with, so ages come from a
  // single source.
  options.now = now;
  return options;
}

}  // namespace content::mods::remote
