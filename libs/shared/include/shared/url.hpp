#pragma once
// Absolute URL parsing: the parts the HTTP code decides on.

#include <expected>
#include <string>
#include <string_view>

namespace shared {

struct ParsedUrl {
  std::string scheme;  // lower case
  std::string host;    // without the brackets of an IPv6 literal; may be empty
};

// Fails with the parser's explanation for anything that is not an absolute URL.
std::expected<ParsedUrl, std::string> parse_url(std::string_view url);

}  // namespace shared
