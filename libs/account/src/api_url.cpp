#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "account/yggdrasil.hpp"

namespace account::yggdrasil {
namespace {

constexpr std::array<std::string_view, 6> kSpecialSchemes{"http", "https", "ws",
                                                          "wss",  "ftp",   "file"};

Error parse_error(std::string text) {
  return Error(Error::Kind::UrlParse, std::move(text));
}

bool is_scheme_char(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
}

// Code points that may not appear in a host name.
bool is_forbidden_host_char(char c) {
  auto u = static_cast<unsigned char>(c);
  return u <= 0x20 || u == 0x7f ||
         std::string_view("#%/:<>?@[\\]^|").find(c) != std::string_view::npos;
}

// An absolute URL cut into what goes before its path, the path, and its query
// and fragment, so that segments can be added to the path alone.
struct SplitUrl {
  std::string head;  // scheme, and "//" with the authority when there is one
  std::string path;
  std::string tail;  // "?query" and "#fragment" as given
  bool opaque = false;
};

std::expected<void, Error> check_authority(std::string_view authority, bool special) {
  std::string_view host = authority.substr(
      authority.rfind('@') == std::string_view::npos ? 0 : authority.rfind('@') + 1);
  std::string_view port;
  if (host.starts_with('[')) {
    auto close = host.find(']');
    if (close == std::string_view::npos)
      return std::unexpected(parse_error("invalid IPv6 address"));
    port = host.substr(close + 1);
    host = host.substr(0, close + 1);
    if (!port.empty() && !port.starts_with(':'))
      return std::unexpected(parse_error("invalid port number"));
    if (!port.empty()) port.remove_prefix(1);
  } else if (auto colon = host.rfind(':'); colon != std::string_view::npos) {
    port = host.substr(colon + 1);
    host = host.substr(0, colon);
  }
  if (special && host.empty()) return std::unexpected(parse_error("empty host"));
  if (!host.starts_with('[') && std::any_of(host.begin(), host.end(), is_forbidden_host_char)) {
    return std::unexpected(parse_error("invalid domain character"));
  }
  if (port.size() > 5 ||
      !std::all_of(port.begin(), port.end(),
                   [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }) ||
      (!port.empty() && std::stoul(std::string(port)) > 65535)) {
    return std::unexpected(parse_error("invalid port number"));
  }
  return {};
}

std::expected<SplitUrl, Error> split(std::string_view text) {
  auto colon = text.find(':');
  if (colon == std::string_view::npos || colon == 0 ||
      !std::isalpha(static_cast<unsigned char>(text[0])) ||
      !std::all_of(text.begin(), text.begin() + colon, is_scheme_char)) {
    return std::unexpected(parse_error("relative URL without a base"));
  }
  std::string scheme(text.substr(0, colon));
  std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  const bool special =
      std::find(kSpecialSchemes.begin(), kSpecialSchemes.end(), scheme) != kSpecialSchemes.end();
  std::string rest(text.substr(colon + 1));
  if (special) std::replace(rest.begin(), rest.end(), '\\', '/');

  SplitUrl url;
  url.head = scheme + ":";
  std::string_view remaining = rest;
  const bool has_authority = special || remaining.starts_with("//");
  if (has_authority) {
    std::size_t slashes = 0;
    while (slashes < remaining.size() && remaining[slashes] == '/') ++slashes;
    if (!special) slashes = 2;
    remaining.remove_prefix(slashes);
    auto end = remaining.find_first_of("/?#");
    std::string_view authority = remaining.substr(0, end);
    if (scheme != "file") {
      if (auto checked = check_authority(authority, special); !checked) {
        return std::unexpected(checked.error());
      }
    }
    url.head += "//" + std::string(authority);
    remaining.remove_prefix(authority.size());
  } else if (!remaining.starts_with('/')) {
    url.opaque = true;
  }
  auto tail = remaining.find_first_of("?#");
  url.path = std::string(remaining.substr(0, tail));
  if (tail != std::string_view::npos) url.tail = std::string(remaining.substr(tail));
  if (special && url.path.empty()) url.path = "/";
  return url;
}

void append_encoded(std::string& out, std::string_view segment) {
  static constexpr std::string_view kKept = "-._~!$&'()*+,;=:@";
  for (char c : segment) {
    auto u = static_cast<unsigned char>(c);
    if (std::isalnum(u) || kKept.find(c) != std::string_view::npos) {
      out.push_back(c);
    } else {
      static constexpr char kHex[] = "0123456789ABCDEF";
      out.push_back('%');
      out.push_back(kHex[u >> 4]);
      out.push_back(kHex[u & 15]);
    }
  }
}

}  // namespace

std::expected<std::string, Error> api_url(std::string_view api_root,
                                          std::initializer_list<std::string_view> segments) {
  auto url = split(api_root);
  if (!url) return std::unexpected(url.error());
  if (url->opaque) return std::unexpected(Error(Error::Kind::CannotBeABase));
  for (std::string_view segment : segments) {
    if (url->path != "/") url->path.push_back('/');
    append_encoded(url->path, segment);
  }
  return url->head + url->path + url->tail;
}

std::expected<std::string, Error> profile_url(std::string_view api_root, const uuid::Uuid& id) {
  const std::string simple = id.to_simple_string();
  return api_url(api_root, {"sessionserver", "session", "minecraft", "profile", simple});
}

}  // namespace account::yggdrasil
