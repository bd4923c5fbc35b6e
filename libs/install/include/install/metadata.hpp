#pragma once
// The game vendor's version manifest and version documents as the
// installation reads them: through the shared HTTP client, failing with
// install::Error.

#include <expected>
#include <string>

#include "install/context.hpp"
#include "install/error.hpp"
#include "shared/endpoints.hpp"
#include "shared/http_client.hpp"
#include "version/document.hpp"
#include "version/manifest.hpp"

namespace install {

using version::version_json_path;

// Always asks the service.
[[nodiscard]] std::expected<version::VersionManifest, Error> fetch_version_manifest(
    shared::HttpClient& http, const shared::Endpoints& endpoints, const MetadataWait& wait);

// The process-wide copy while it is younger than 1800 seconds.
[[nodiscard]] std::expected<version::VersionManifest, Error> version_manifest(
    shared::HttpClient& http, const shared::Endpoints& endpoints, const MetadataWait& wait);

}  // namespace install
