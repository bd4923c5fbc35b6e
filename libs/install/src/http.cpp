/*
 * Fetches documents over the shared HTTP client for the rest of the installation. get_body() sends
 * the request and accepts only a 2xx status; get_checked_body() builds on it and compares the body
 * with a digest before handing it on.
 */
#include "http.hpp"

#include "download/engine.hpp"
#include "shared/http_client.hpp"

namespace install::detail {

std::expected<std::string, Error> get_body(shared::HttpClient& http, const std::string& url,
                                           const MetadataWait& wait, MetadataTime time) {
  auto request = shared::HttpRequest::get(url);
  // The member pointer selects one duration from the table, and the deadline counts from this
  // moment on the steady clock, so changes to the system time do not move it.
  request.deadline = std::chrono::steady_clock::now() + wait.times.*time;
  auto response = http.send(request, wait.stop);
  if (!response) return std::unexpected(Error::http(response.error()));
  // An error page is no document: say which status and address, not what its body is.
  if (response->status < 200 || response->status > 299) {
    return std::unexpected(Error::http(shared::HttpError::from_status(response->status, url)));
  }
  return std::move(response->body);
}

std::expected<std::string, Error> get_checked_body(shared::HttpClient& http, const std::string& url,
                                                   const MetadataWait& wait, MetadataTime time,
                                                   const download::Checksum& checksum,
                                                   std::optional<std::uint64_t> size) {
  auto body = get_body(http, url, wait, time);
  if (!body) return std::unexpected(body.error());
  // Without a digest the size is not checked either, even when one is given.
  if (checksum.kind == download::Checksum::Kind::None) return body;
  if (auto checked = download::verify_body(*body, url, checksum, size); !checked) {
    return std::unexpected(Error::from(checked.error()));
  }
  return body;
}

}  // namespace install::detail
