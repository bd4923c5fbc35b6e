#include "version/manifest.hpp"

namespace version {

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
