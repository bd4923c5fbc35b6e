#pragma once
// The game vendor's version manifest: every published version with the
// address and digest of its document.

#include <cstdint>
#include <expected>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "records/json_stream.hpp"
#include "version/error.hpp"
#include "version/timed_cache.hpp"

namespace version {

namespace json = records::json;

struct LatestVersion {
  std::string release;
  std::string snapshot;
  static constexpr std::string_view kRecordName = "LatestVersion";
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("release", self.release);
    visit("snapshot", self.snapshot);
  }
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
  static constexpr std::string_view kRecordName = "VersionInfo";
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("id", self.id);
    visit("type", self.type);
    visit("url", self.url);
    visit("time", self.time);
    visit("releaseTime", self.release_time);
    visit("sha1", self.sha1);
    visit("complianceLevel", self.compliance_level);
  }
  bool operator==(const VersionInfo&) const = default;
};

struct VersionManifest {
  LatestVersion latest;
  std::vector<VersionInfo> versions;  // in the order received
  static constexpr std::string_view kRecordName = "VersionManifest";
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("latest", self.latest);
    visit("versions", self.versions);
  }
  bool operator==(const VersionManifest&) const = default;

  [[nodiscard]] static json::Result<VersionManifest> deserialize(std::string_view text);
};

// GETs a URL with the shared HTTP client and gives the whole body, whatever
// the status, or the client's error text.
using FetchText = std::function<std::expected<std::string, std::string>(const std::string& url)>;

inline constexpr std::string_view kManifestPath = "/mc/game/version_manifest_v2.json";

// Always goes to the network. A transport failure or a body that is not a
// manifest is the Http kind; so is a manifest naming a version id that is not
// one folder name (`is_valid_version_id`).
[[nodiscard]] std::expected<VersionManifest, Error> fetch_version_manifest(
    const FetchText& fetch, const std::string& version_meta_base);

// The process-wide copy when it is younger than 1800 seconds, else a fresh
// fetch that replaces it.
[[nodiscard]] std::expected<VersionManifest, Error> version_manifest(
    const FetchText& fetch, const std::string& version_meta_base);

// For tests, which run many cases in one process: the process-wide copy is
// empty while it lives, and emptied again at its end.
class FreshManifestCopy {
 public:
  FreshManifestCopy();
  ~FreshManifestCopy();
  FreshManifestCopy(const FreshManifestCopy&) = delete;
  FreshManifestCopy& operator=(const FreshManifestCopy&) = delete;
};

}  // namespace version
