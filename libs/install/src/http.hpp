#pragma once
// GET requests of the installation through the shared HTTP client: a status
// outside 2xx fails with that status and the address, and a body that is not
// the expected JSON is the client's decoding error. Documents whose parent
// names their digest are proven by it before they are read.

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "download/item.hpp"
#include "install/context.hpp"
#include "install/error.hpp"
#include "records/json_stream.hpp"
#include "shared/http_client.hpp"
#include "shared/url.hpp"

namespace install::detail {

// Which deadline of the table a request has.
using MetadataTime = std::chrono::milliseconds shared::ServiceTimes::*;

// The body of a GET that ends at the wait's stop, and as too slow when its
// reply has not begun by its deadline or then stops moving.
[[nodiscard]] std::expected<std::string, Error> get_body(shared::HttpClient& http,
                                                         const std::string& url,
                                                         const MetadataWait& wait,
                                                         MetadataTime time);

// The digest a parent document names for a child document: none when it names none.
inline download::Checksum named_sha1(std::string_view sha1) {
  return sha1.empty() ? download::Checksum::none() : download::Checksum::sha1(std::string(sha1));
}

// The body once it is the document its parent names: a digest and size given
// are checked before anything reads it, and a body that fails fails as a
// downloaded file does. Without a digest the body is taken as it came.
[[nodiscard]] std::expected<std::string, Error> get_checked_body(
    shared::HttpClient& http, const std::string& url, const MetadataWait& wait, MetadataTime time,
    const download::Checksum& checksum, std::optional<std::uint64_t> size);

template <class Parse>
using Parsed = typename std::invoke_result_t<Parse, std::string_view>::value_type;

// `body` read by `parse` (text to a records::json::Result).
template <class Parse>
auto parse_body(const std::string& body, Parse parse) -> std::expected<Parsed<Parse>, Error> {
  auto parsed = parse(std::string_view(body));
  if (!parsed) return std::unexpected(Error::decode(parsed.error().to_string()));
  return std::move(*parsed);
}

template <class Parse>
auto get_parsed(shared::HttpClient& http, const std::string& url, const MetadataWait& wait,
                MetadataTime time, Parse parse) -> std::expected<Parsed<Parse>, Error> {
  auto body = get_body(http, url, wait, time);
  if (!body) return std::unexpected(body.error());
  return parse_body(*body, parse);
}

template <class Parse>
auto get_checked_parsed(shared::HttpClient& http, const std::string& url, const MetadataWait& wait,
                        MetadataTime time, const download::Checksum& checksum,
                        std::optional<std::uint64_t> size, Parse parse)
    -> std::expected<Parsed<Parse>, Error> {
  auto body = get_checked_body(http, url, wait, time, checksum, size);
  if (!body) return std::unexpected(body.error());
  return parse_body(*body, parse);
}

template <class T>
[[nodiscard]] std::expected<T, Error> get_json(shared::HttpClient& http, const std::string& url,
                                               const MetadataWait& wait, MetadataTime time) {
  return get_parsed(http, url, wait, time,
                    [](std::string_view text) { return records::json::parse_text<T>(text); });
}

// One path segment with every byte outside the unreserved set percent-encoded,
// so a version text can never add a segment or a query to an address.
inline std::string encode_segment(std::string_view text) {
  return shared::encode_segment(text, shared::SegmentChars::Unreserved);
}

}  // namespace install::detail
