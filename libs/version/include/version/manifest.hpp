#pragma once
// The game vendor's version manifest: every published version with the
// address and digest of its document.

#include <cstdint>
#include <expected>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "version/error.hpp"
#include "version/json_reader.hpp"
#include "version/timed_cache.hpp"

namespace version {

struct LatestVersion {
  std::string release;
  std::string snapshot;
  bool operator==(const LatestVersion&) const = default;
};

struct VersionInfo {
  std::string id;
  std::string type;
  std::string url;
  std::string time;
  std::string release_time;
  std::string sha1;
  std::uint8_t compliance_level = 0;
  bool operator==(const VersionInfo&) const = default;
};

struct VersionManifest {
  LatestVersion latest;
  std::vector<VersionInfo> versions;  // in the order received
  bool operator==(const VersionManifest&) const = default;

  [[nodiscard]] static json::Result<VersionManifest> deserialize(std::string_view text);
};

// GETs a URL with the shared HTTP client and gives the whole body, whatever
// the status, or the client's error text.
using FetchText = std::function<std::expected<std::string, std::string>(const std::string& url)>;

inline constexpr std::string_view kManifestPath = "/mc/game/version_manifest_v2.json";

// Always goes to the network. A transport failure or a body that is not a
// manifest is the Http kind.
[[nodiscard]] std::expected<VersionManifest, Error> fetch_version_manifest(
    const FetchText& fetch, const std::string& version_meta_base);

// The process-wide copy when it is younger than 1800 seconds, else a fresh
// fetch that replaces it.
[[nodiscard]] std::expected<VersionManifest, Error> version_manifest(
    const FetchText& fetch, const std::string& version_meta_base);

}  // namespace version
