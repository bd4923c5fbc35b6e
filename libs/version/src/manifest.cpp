/*
 * Downloads the version manifest, checks its ids and shares one cached copy across the process.
 * version_manifest goes through that cache, while fetch_version_manifest calls `fetch` every time.
 * Transfer, decoding and id failures all come out as Error::Kind::Http.
 */
#include "version/manifest.hpp"

#include <optional>

#include "version/document.hpp"

namespace version {
namespace {

// Each id may become a folder under `versions`: one that is not a plain
// folder name makes the whole manifest unusable, before anything is created
// from it.
std::optional<std::string> unusable_id(const VersionManifest& manifest) {
  for (const std::string* id : {&manifest.latest.release, &manifest.latest.snapshot}) {
    // An empty "latest" id is let through as not given; ids in the version list get no such
    // exception.
    if (!id->empty() && !is_valid_version_id(*id)) return *id;
  }
  for (const auto& info : manifest.versions) {
    if (!is_valid_version_id(info.id)) return info.id;
  }
  return std::nullopt;
}

}  // namespace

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
  if (auto id = unusable_id(*manifest)) {
    return std::unexpected(
        Error(Error::Kind::Http,
              "error decoding response body: the version id \"" + *id + "\" is not a folder name"));
  }
  return std::move(*manifest);
}

namespace {

TimedCache<VersionManifest>& process_copy() {
  // Built on first use, which C++ makes thread-safe for local statics.
  static TimedCache<VersionManifest> cache;
  return cache;
}

}  // namespace

std::expected<VersionManifest, Error> version_manifest(const FetchText& fetch,
                                                       const std::string& version_meta_base) {
  // The cache call receives no key, so version_meta_base matters only when the lambda actually
  // runs.
  return process_copy().get([&] { return fetch_version_manifest(fetch, version_meta_base); });
}

// Clearing on entry keeps an older copy from being used within this object's lifetime; the
// destructor clears again, so what was cached meanwhile does not outlast it.
FreshManifestCopy::FreshManifestCopy() {
  process_copy().clear();
}

FreshManifestCopy::~FreshManifestCopy() {
  process_copy().clear();
}

}  // namespace version
