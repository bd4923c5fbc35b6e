#pragma once
// URLs: parsing the parts the HTTP code decides on, building request addresses
// from a base and path segments, and the percent and form encodings.

#include <expected>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace shared {

struct ParsedUrl {
  std::string scheme;  // lower case
  std::string host;    // without the brackets of an IPv6 literal; may be empty
};

// Fails with the parser's explanation for anything that is not an absolute URL.
[[nodiscard]] std::expected<ParsedUrl, std::string> parse_url(std::string_view url);

// Whether two http or https URLs have one origin: the same scheme, host (without
// regard to ASCII case) and port, a default port counting as given. False for
// anything that does not parse.
bool same_origin(std::string_view a, std::string_view b);

// Keeps A-Z a-z 0-9 - . _ ~ and writes every other byte as "%XX" (upper case).
std::string percent_encode(std::string_view text);
// Every "%" with two hexadecimal digits becomes that byte; everything else is kept.
std::string percent_decode(std::string_view text);
// application/x-www-form-urlencoded: A-Z a-z 0-9 - . _ * kept, space as "+".
std::string form_encode(std::string_view text);

enum class SegmentChars {
  Path,        // unreserved characters and the sub-delimiters ! $ & ' ( ) * + , ; = : @
  Unreserved,  // A-Z a-z 0-9 - . _ ~ only
};
// One path segment, every other byte percent-encoded ("/" included); "." and
// ".." are encoded too, so they stay names and never step up the path.
std::string encode_segment(std::string_view segment, SegmentChars kept = SegmentChars::Path);

// The base with each segment appended as one encoded path segment. The parser
// normalises the base: a root gives "/v1/mods", a base with a path of its own
// "/curseforge/v1/mods" (a final "/" of the base is dropped). Query and
// fragment of the base are kept. Fails with the parser's message.
[[nodiscard]] std::expected<std::string, std::string> build_url(
    std::string_view base, const std::vector<std::string>& segments);

// `root` as written, with each encoded segment appended after a "/" (none after
// a path that is exactly "/"); query and fragment stay behind the path. Any
// scheme is taken; a special one (http, https, ws, wss, ftp, file) needs a
// valid host and port.
struct AppendError {
  enum class Kind { Parse, CannotBeABase } kind;
  std::string message;
};
[[nodiscard]] std::expected<std::string, AppendError> append_segments(
    std::string_view root, std::initializer_list<std::string_view> segments);

// Adds form-urlencoded parameters after any query the URL has; none adds no "?".
void append_query_pairs(std::string& url,
                        const std::vector<std::pair<std::string, std::string>>& pairs);

// The members of a JSON object as parameters: null members are left out, text is
// sent as it is and anything else as its compact JSON. Anything but an object adds
// nothing.
void append_query(std::string& url, const nlohmann::json& params);

}  // namespace shared
