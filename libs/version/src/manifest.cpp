#include "version/manifest.hpp"

namespace version {

namespace json {

template <>
struct Record<LatestVersion> {
  static constexpr std::string_view name = "LatestVersion";
  static constexpr auto members = std::make_tuple(member("release", &LatestVersion::release),
                                                  member("snapshot", &LatestVersion::snapshot));
};

template <>
struct Record<VersionInfo> {
  static constexpr std::string_view name = "VersionInfo";
  static constexpr auto members = std::make_tuple(
      member("id", &VersionInfo::id), member("type", &VersionInfo::type),
      member("url", &VersionInfo::url), member("time", &VersionInfo::time),
      member("releaseTime", &VersionInfo::release_time), member("sha1", &VersionInfo::sha1),
      member("complianceLevel", &VersionInfo::compliance_level));
};

template <>
struct Record<VersionManifest> {
  static constexpr std::string_view name = "VersionManifest";
  static constexpr auto members = std::make_tuple(member("latest", &VersionManifest::latest),
                                                  member("versions", &VersionManifest::versions));
};

}  // namespace json

json::Result<VersionManifest> VersionManifest::deserialize(std::string_view text) {
  return json::parse_text<VersionManifest>(text);
}

std::expected<VersionManifest, Error> fetch_version_manifest(const FetchText& fetch,
                                                             const std::string& version_meta_base) {
  auto body = fetch(version_meta_base + std::string(kManifestPath));
  if (!body) return std::unexpected(Error(Error::Kind::Http, body.error()));
  auto manifest = VersionManifest::deserialize(*body);
  if (!manifest) {
    return std::unexpected(
        Error(Error::Kind::Http, "error decoding response body: " + manifest.error().to_string()));
  }
  return std::move(*manifest);
}

std::expected<VersionManifest, Error> version_manifest(const FetchText& fetch,
                                                       const std::string& version_meta_base) {
  static TimedCache<VersionManifest> cache;
  return cache.get([&] { return fetch_version_manifest(fetch, version_meta_base); });
}

}  // namespace version
