#pragma once
// How long the launcher waits for a content platform or an account service to
// answer, by what it asks; past it the request ends as too slow
// (HttpError::Kind::TooSlow). The client's stall guard only ends a reply
// that moves under 10 bytes a second: one that trickles in at 20 runs on for
// ever without these. Each is under a minute, and far above what an answer of
// its kind (a JSON document of a few hundred KiB, a picture of a few MiB at
// most) needs on a slow but moving link.
//
// The launcher uses the defaults; tests give the services that take a table
// shorter ones.

#include <chrono>

namespace shared {

struct ServiceTimes {
  // One page of a platform's search.
  std::chrono::milliseconds search{std::chrono::seconds(30)};
  // A project's details with its description.
  std::chrono::milliseconds project{std::chrono::seconds(30)};
  // A project's versions or files and the address of the one to install.
  std::chrono::milliseconds files{std::chrono::seconds(30)};
  // Anything else one platform request asks (installed files identified,
  // translated summaries).
  std::chrono::milliseconds lookup{std::chrono::seconds(30)};
  // A details page's icon and gallery, all together: a picture still coming
  // then is left out.
  std::chrono::milliseconds pictures{std::chrono::seconds(45)};
  // One icon of a list, through the response cache.
  std::chrono::milliseconds icon{std::chrono::seconds(15)};
  // One request of a sign-in, of an account's renewal or of a cape change.
  std::chrono::milliseconds sign_in_step{std::chrono::seconds(30)};
  // A password sign-in with its profiles, or the look-up of a sign-in
  // server's name, all its requests together.
  std::chrono::milliseconds password_sign_in{std::chrono::seconds(45)};
  // A Yggdrasil account's renewal before a launch, all its requests together.
  std::chrono::milliseconds renewal{std::chrono::seconds(45)};
  // The skin and cape pictures of one profile, all together.
  std::chrono::milliseconds skins{std::chrono::seconds(30)};
};

// The launcher's table.
inline constexpr ServiceTimes kServiceTimes{};

}  // namespace shared
