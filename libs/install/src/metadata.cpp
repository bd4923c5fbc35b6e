#include "install/metadata.hpp"

#include "http.hpp"

namespace install {

std::expected<std::string, std::string> fetch_text(shared::HttpClient& http,
                                                   const std::string& url) {
  auto body = detail::get_body(http, url);
  if (!body) return std::unexpected(body.error().message());
  return std::move(*body);
}

std::expected<version::VersionManifest, Error> fetch_version_manifest(
    shared::HttpClient& http, const shared::Endpoints& endpoints) {
  auto manifest = version::fetch_version_manifest(
      [&http](const std::string& url) { return fetch_text(http, url); }, endpoints.version_meta);
  if (!manifest) return std::unexpected(Error(Error::Kind::Http, manifest.error().message()));
  return std::move(*manifest);
}

std::expected<version::VersionManifest, Error> version_manifest(
    shared::HttpClient& http, const shared::Endpoints& endpoints) {
  auto manifest = version::version_manifest(
      [&http](const std::string& url) { return fetch_text(http, url); }, endpoints.version_meta);
  if (!manifest) return std::unexpected(Error(Error::Kind::Http, manifest.error().message()));
  return std::move(*manifest);
}

}  // namespace install
