/*
 * Fetches the version manifest for installs and keeps the HTTP cause of a failure. Both entry
 * points build a KeptCause on the stack, pass its callback to the version library and, on failure,
 * ask the same object for the error. The callback records the cause while it runs, so error() is
 * meaningful only after that call has returned.
 */
#include "install/metadata.hpp"

#include "http.hpp"

namespace install {

namespace {

// The manifest reader sees the failure as text; the client's own error is
// kept here so that callers can tell an unreachable server from a bad reply.
struct KeptCause {
  shared::HttpClient& http;
  const MetadataWait& wait;
  std::optional<shared::HttpError> cause;

  // The callback captures this, so the KeptCause has to outlive it; both callers hold it as a
  // local across the whole call.
  version::FetchText fetch() {
    return [this](const std::string& url) -> std::expected<std::string, std::string> {
      auto body =
          detail::get_body(http, url, wait, &shared::ServiceTimes::version_manifest_request);
      if (!body) {
        cause = body.error().http_cause();
        return std::unexpected(body.error().message());
      }
      return std::move(*body);
    };
  }
  Error error(const version::Error& failure) const {
    // No kept cause means no HTTP error was recorded, for instance when the fetched text was
    // rejected afterwards; the message is then what remains.
    if (cause) return Error::http(*cause);
    return Error(Error::Kind::Http, failure.message());
  }
};

}  // namespace

std::expected<version::VersionManifest, Error> fetch_version_manifest(
    shared::HttpClient& http, const shared::Endpoints& endpoints, const MetadataWait& wait) {
  KeptCause kept{http, wait, std::nullopt};
  auto manifest = version::fetch_version_manifest(kept.fetch(), endpoints.version_meta);
  if (!manifest) return std::unexpected(kept.error(manifest.error()));
  return std::move(*manifest);
}

std::expected<version::VersionManifest, Error> version_manifest(shared::HttpClient& http,
                                                                const shared::Endpoints& endpoints,
                                                                const MetadataWait& wait) {
  KeptCause kept{http, wait, std::nullopt};
  auto manifest = version::version_manifest(kept.fetch(), endpoints.version_meta);
  if (!manifest) return std::unexpected(kept.error(manifest.error()));
  return std::move(*manifest);
}

}  // namespace install
