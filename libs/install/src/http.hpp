#pragma once
// GET requests of the installation through the shared HTTP client: a status
// outside 2xx fails with that status and the address, and a body that is not
// the expected JSON is the client's decoding error.

#include <expected>
#include <string>
#include <string_view>
#include <type_traits>

#include "install/error.hpp"
#include "records/json_stream.hpp"
#include "shared/http_client.hpp"
#include "shared/url.hpp"

namespace install::detail {

[[nodiscard]] std::expected<std::string, Error> get_body(shared::HttpClient& http,
                                                         const std::string& url);

// The body read by `parse` (text to a records::json::Result).
template <class Parse>
auto get_parsed(shared::HttpClient& http, const std::string& url, Parse parse)
    -> std::expected<typename std::invoke_result_t<Parse, std::string_view>::value_type, Error> {
  auto body = get_body(http, url);
  if (!body) return std::unexpected(body.error());
  auto parsed = parse(std::string_view(*body));
  if (!parsed) return std::unexpected(Error::decode(parsed.error().to_string()));
  return std::move(*parsed);
}

template <class T>
[[nodiscard]] std::expected<T, Error> get_json(shared::HttpClient& http, const std::string& url) {
  return get_parsed(http, url,
                    [](std::string_view text) { return records::json::parse_text<T>(text); });
}

// One path segment with every byte outside the unreserved set percent-encoded,
// so a version text can never add a segment or a query to an address.
inline std::string encode_segment(std::string_view text) {
  return shared::encode_segment(text, shared::SegmentChars::Unreserved);
}

}  // namespace install::detail
