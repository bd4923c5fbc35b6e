#pragma once
// What a download run takes from the user's download settings.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "shared/endpoints.hpp"
#include "shared/http_client.hpp"

namespace download {

class VerifiedFiles;

// The range of downloads in flight that a user's "max connections" is held to:
// at least one, and no more than a server or this machine serves usefully at
// once (each one holds a file and a transfer; a thread drives four).
inline constexpr std::size_t kMinConnections = 1;
inline constexpr std::size_t kMaxConnections = 128;

// The number of downloads in flight for a user's "max connections".
[[nodiscard]] constexpr std::size_t connection_limit(std::uint64_t wanted) {
  if (wanted < kMinConnections) return kMinConnections;
  if (wanted > kMaxConnections) return kMaxConnections;
  return static_cast<std::size_t>(wanted);
}

// A transfer that moves fewer bytes than this over its window fails its
// attempt. 1 KiB a second is below any link a game file is worth waiting on
// (a megabyte then takes 17 minutes), yet far above a server that only keeps
// its connection alive; over a whole minute, a link that moves in bursts is
// not cut between them.
struct StallFloor {
  long bytes_per_second = 1024;
  std::chrono::seconds window{60};
};

struct DownloadSettings {
  // Bytes a second that a run's transfers receive together at most; 1,024 or
  // less means no limit.
  std::uint64_t max_download_speed = 0;
  std::vector<std::string> library_mirrors;  // base addresses, used as written
  std::vector<std::string> asset_mirrors;
  // The hosts that classify items and the official bases a mirror replaces.
  shared::Endpoints endpoints;
  // Downloads in flight at once: the user's "max connections" held to its range
  // where the user's settings apply, 8 where they do not.
  std::size_t concurrency_limit = 8;
  // Every transfer of the run goes through it; set by whoever builds the settings.
  shared::HttpClientHandle http;

  StallFloor stall_floor;
  // Files this Play has proved already: an existing file it vouches for is
  // not read again, and every file the run proves is added to it. None: each
  // existing file is hashed.
  std::shared_ptr<VerifiedFiles> verified;

  bool limits_speed() const { return max_download_speed > 1024; }
};

}  // namespace download
