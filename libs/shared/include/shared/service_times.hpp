#pragma once
// How long the launcher waits for a content platform, an account service or
// the game's metadata to answer, by what it asks. Each entry is either per
// request (every request of its kind has it anew) or for a whole operation
// (all its requests together share it), as its comment says.
//
// A time is the deadline of a reply's head and first bytes; past it the
// request ends as too slow (HttpError::Kind::TooSlow). A reply that has begun
// is judged by its movement instead (http_client.hpp: `HttpRequest::deadline`),
// so a large document that keeps coming on a slow link completes while one
// that trickles in at 20 bytes a second ends about as soon as a mute server.
// Each is under a minute, and far above what an answer of its kind needs to
// begin on a slow but moving link.
//
// The launcher uses the defaults; tests give the services that take a table
// shorter ones.

#include <chrono>

namespace shared {

struct ServiceTimes {
  // Whole operation: one page of a platform's search.
  std::chrono::milliseconds search{std::chrono::seconds(30)};
  // Whole operation: a project's details with its description.
  std::chrono::milliseconds project{std::chrono::seconds(30)};
  // Whole operation: a project's versions or files and the address of the
  // one to install.
  std::chrono::milliseconds files{std::chrono::seconds(30)};
  // Per request: anything else one platform request asks (installed files
  // identified, translated summaries).
  std::chrono::milliseconds lookup{std::chrono::seconds(30)};
  // Whole operation: the identification of a folder's mods on one platform,
  // with their projects and teams; each of its requests has `lookup` too.
  std::chrono::milliseconds identification{std::chrono::minutes(2)};
  // Whole operation: a details page's icon and gallery, all together: a
  // picture still coming then is left out.
  std::chrono::milliseconds pictures{std::chrono::seconds(45)};
  // Per request: one icon of a list, through the response cache.
  std::chrono::milliseconds icon{std::chrono::seconds(15)};
  // Per request: one request of a sign-in, of an account's renewal or of a
  // cape change.
  std::chrono::milliseconds sign_in_step{std::chrono::seconds(30)};
  // Whole operation: a password sign-in with its profiles, or the look-up of
  // a sign-in server's name, all its requests together.
  std::chrono::milliseconds password_sign_in{std::chrono::seconds(45)};
  // Whole operation: a Yggdrasil account's renewal before a launch, all its
  // requests together.
  std::chrono::milliseconds renewal{std::chrono::seconds(45)};
  // Whole operation: the skin and cape pictures of one profile, all together.
  std::chrono::milliseconds skins{std::chrono::seconds(30)};

  // The game's metadata, each per request.
  // The game vendor's version manifest.
  std::chrono::milliseconds version_manifest{std::chrono::seconds(30)};
  // One version document.
  std::chrono::milliseconds version_document{std::chrono::seconds(30)};
  // A version's asset index.
  std::chrono::milliseconds asset_index{std::chrono::seconds(30)};
  // The index of Java runtimes, or one runtime's file list.
  std::chrono::milliseconds runtime_index{std::chrono::seconds(30)};
  // A mod loader's list of versions.
  std::chrono::milliseconds loader_list{std::chrono::seconds(30)};
  // A mod loader's profile (its version document).
  std::chrono::milliseconds loader_profile{std::chrono::seconds(30)};
  // An authentication server's index of its injector's builds.
  std::chrono::milliseconds auth_server_index{std::chrono::seconds(30)};

  // A table whose every entry is `time` (tests, and the developer tool's
  // runs against servers that stop answering).
  static constexpr ServiceTimes every(std::chrono::milliseconds time) {
    return {time, time, time, time, time, time, time, time, time,
            time, time, time, time, time, time, time, time, time};
  }
};

// The launcher's table.
inline constexpr ServiceTimes kServiceTimes{};

}  // namespace shared
