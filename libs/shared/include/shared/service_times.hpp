#pragma once
// How long the launcher waits for a content platform, an account service or
// the game's metadata to answer, by what it asks. Each entry is either per
// request (`..._request`: every request of its kind has it anew) or for a
// whole operation (`..._whole`: all its requests together share it).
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
  // one page of a platform's search.
  std::chrono::milliseconds search_whole{std::chrono::seconds(30)};
  // a project's details with its description.
  std::chrono::milliseconds project_whole{std::chrono::seconds(30)};
  // a project's versions or files and the address of the
  // one to install.
  std::chrono::milliseconds files_whole{std::chrono::seconds(30)};
  // anything else one platform request asks (installed files
  // identified, translated summaries).
  std::chrono::milliseconds lookup_request{std::chrono::seconds(30)};
  // the identification of a folder's mods on one platform,
  // with their projects and teams; each of its requests has `lookup_request` too.
  std::chrono::milliseconds identification_whole{std::chrono::minutes(2)};
  // a details page's icon and gallery, all together: a
  // picture still coming then is left out.
  std::chrono::milliseconds pictures_whole{std::chrono::seconds(45)};
  // one icon of a list, through the response cache.
  std::chrono::milliseconds icon_request{std::chrono::seconds(15)};
  // one request of a sign-in, of an account's renewal or of a
  // cape change.
  std::chrono::milliseconds sign_in_request{std::chrono::seconds(30)};
  // a password sign-in with its profiles, or the look-up of
  // a sign-in server's name, all its requests together.
  std::chrono::milliseconds password_sign_in_whole{std::chrono::seconds(45)};
  // a Yggdrasil account's renewal before a launch, all its
  // requests together.
  std::chrono::milliseconds renewal_whole{std::chrono::seconds(45)};
  // the skin and cape pictures of one profile, all together.
  std::chrono::milliseconds skins_whole{std::chrono::seconds(30)};

  // The game's metadata, each per request.
  // The game vendor's version manifest.
  std::chrono::milliseconds version_manifest_request{std::chrono::seconds(30)};
  // One version document.
  std::chrono::milliseconds version_document_request{std::chrono::seconds(30)};
  // A version's asset index.
  std::chrono::milliseconds asset_index_request{std::chrono::seconds(30)};
  // The index of Java runtimes, or one runtime's file list.
  std::chrono::milliseconds runtime_index_request{std::chrono::seconds(30)};
  // A mod loader's list of versions.
  std::chrono::milliseconds loader_list_request{std::chrono::seconds(30)};
  // A mod loader's profile (its version document).
  std::chrono::milliseconds loader_profile_request{std::chrono::seconds(30)};
  // An authentication server's index of its injector's builds.
  std::chrono::milliseconds auth_server_index_request{std::chrono::seconds(30)};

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
