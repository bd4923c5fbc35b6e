/*
 * Checks, compares, encodes and extends URLs. parse_url, origin_of and split all begin with
 * scheme_of, which turns away relative addresses. For whole URLs there are two ways to add path
 * segments: build_url lets libcurl parse the base and write its origin, while append_segments cuts
 * the text by hand with split and keeps query and fragment behind the new path. Both escape each
 * segment with encode_segment, so a slash inside one never starts a new level. Query pairs go
 * through form_encode instead, whose rules differ.
 */
#include "shared/url.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>
#include <optional>

#include "shared/hex.hpp"
#include "shared/text.hpp"

namespace shared {
namespace {

struct UrlDeleter {
  void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
struct TextDeleter {
  void operator()(char* text) const { curl_free(text); }
};

constexpr char kHex[] = "0123456789ABCDEF";

bool is_unreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

void percent(std::string& out, unsigned char c) {
  out += '%';
  // The high four bits come first: 0xC3 becomes "%C3". The unsigned type keeps both indexes within
  // 0 to 15.
  out += kHex[c >> 4];
  out += kHex[c & 15];
}

bool is_scheme_char(char c, bool first) {
  bool alpha = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  if (first) return alpha;
  return alpha || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
}

// The scheme of an absolute URL in lower case; nothing for anything else.
std::optional<std::string> scheme_of(std::string_view url) {
  auto colon = url.find(':');
  if (colon == 0 || colon == std::string_view::npos) return std::nullopt;
  // A character outside the scheme set before the colon makes the text relative: "a/b:c" fails at
  // the slash. "localhost:80", however, reads as the scheme "localhost".
  for (std::size_t i = 0; i < colon; ++i) {
    if (!is_scheme_char(url[i], i == 0)) return std::nullopt;
  }
  return text::ascii_lower(url.substr(0, colon));
}

// One part of a parsed URL; empty when the URL has none.
std::expected<std::string, std::string> part(CURLU* url, CURLUPart which) {
  char* raw = nullptr;
  auto rc = curl_url_get(url, which, &raw, 0);
  // A URL without query or fragment is normal, so these two codes give an empty string and not an
  // error.
  if (rc == CURLUE_NO_QUERY || rc == CURLUE_NO_FRAGMENT) return std::string();
  if (rc != CURLUE_OK) return std::unexpected(curl_url_strerror(rc));
  // curl allocated the text; the temporary owner frees it after the string has been copied.
  return std::string(std::unique_ptr<char, TextDeleter>(raw).get());
}

constexpr std::array<std::string_view, 6> kSpecialSchemes{"http", "https", "ws",
                                                          "wss",  "ftp",   "file"};

AppendError parse_error(std::string text) {
  return AppendError{AppendError::Kind::Parse, std::move(text)};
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
  // True when neither an authority nor a slash follows the scheme, as in "mailto:a@b"; such a URL
  // has no path to extend.
  bool opaque = false;
};

// Checks only and changes nothing: split puts the authority into the head as it stands.
std::expected<void, AppendError> check_authority(std::string_view authority, bool special) {
  // The host starts after the last '@', so one inside the credentials does no harm.
  std::string_view host = authority.substr(
      authority.rfind('@') == std::string_view::npos ? 0 : authority.rfind('@') + 1);
  std::string_view port;
  // An IPv6 address has colons of its own, so its port is looked for only after the bracket:
  // "[::1]:80" gives host "[::1]" and port "80".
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
  // Other schemes may have an empty authority.
  if (special && host.empty()) return std::unexpected(parse_error("empty host"));
  if (!host.starts_with('[') && std::any_of(host.begin(), host.end(), is_forbidden_host_char)) {
    return std::unexpected(parse_error("invalid domain character"));
  }
  // The order matters: length and digits are tested first, so stoul can neither throw nor
  // overflow. "65535" passes, "65536" fails, and an empty port, as in "host:", is accepted.
  if (port.size() > 5 ||
      !std::all_of(port.begin(), port.end(),
                   [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }) ||
      (!port.empty() && std::stoul(std::string(port)) > 65535)) {
    return std::unexpected(parse_error("invalid port number"));
  }
  return {};
}

std::expected<SplitUrl, AppendError> split(std::string_view text) {
  auto lowered = scheme_of(text);
  if (!lowered) return std::unexpected(parse_error("relative URL without a base"));
  const std::string scheme = *lowered;
  // Lowering the case keeps the length, so the size of the scheme is also the position of its
  // colon.
  const auto colon = scheme.size();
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

}  // namespace

// Fills in the host for http and https only; for other schemes it stays empty and the rest of the
// URL goes unchecked.
std::expected<ParsedUrl, std::string> parse_url(std::string_view url) {
  auto scheme = scheme_of(url);
  if (!scheme) return std::unexpected("relative URL without a base");
  ParsedUrl parsed{*scheme, {}};
  // Addresses of other schemes (data:, mailto:, ...) need no host to be URLs.
  if (parsed.scheme != "http" && parsed.scheme != "https") return parsed;

  std::unique_ptr<CURLU, UrlDeleter> handle(curl_url());
  std::string text(url);
  unsigned flags = CURLU_NON_SUPPORT_SCHEME;
  if (auto rc = curl_url_set(handle.get(), CURLUPART_URL, text.c_str(), flags); rc != CURLUE_OK) {
    return std::unexpected(curl_url_strerror(rc));
  }
  char* host = nullptr;
  unsigned get_flags = 0;
#ifdef CURLU_PUNYCODE
  // Where this libcurl knows the flag, an international host name is returned in its ASCII form.
  get_flags |= CURLU_PUNYCODE;
#endif
  if (curl_url_get(handle.get(), CURLUPART_HOST, &host, get_flags) == CURLUE_OK &&
      host != nullptr) {
    std::string_view h(host);
    // An IPv6 host is stored without brackets: "[::1]" becomes "::1".
    if (h.size() >= 2 && h.front() == '[' && h.back() == ']') h = h.substr(1, h.size() - 2);
    // Copied before curl_free below, since `h` only points into curl's text.
    parsed.host = std::string(h);
  }
  curl_free(host);
  // A host that could not be read ends up here as well, because the result of curl_url_get is not
  // reported separately.
  if (parsed.host.empty()) return std::unexpected("empty host");
  return parsed;
}

namespace {

struct Origin {
  std::string scheme, host, port;
  bool operator==(const Origin&) const = default;
};

// Nothing for schemes other than http and https, or when the URL does not parse.
std::optional<Origin> origin_of(std::string_view url) {
  auto scheme = scheme_of(url);
  if (!scheme || (*scheme != "http" && *scheme != "https")) return std::nullopt;
  std::unique_ptr<CURLU, UrlDeleter> handle(curl_url());
  const std::string text(url);
  if (curl_url_set(handle.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) return std::nullopt;
  Origin origin{*scheme, {}, {}};
  char* raw = nullptr;
  if (curl_url_get(handle.get(), CURLUPART_HOST, &raw, 0) != CURLUE_OK) return std::nullopt;
  // Host names ignore case, while the comparison of Origin does not.
  origin.host = text::ascii_lower(std::unique_ptr<char, TextDeleter>(raw).get());
  raw = nullptr;
  if (curl_url_get(handle.get(), CURLUPART_PORT, &raw, CURLU_DEFAULT_PORT) != CURLUE_OK)
    return std::nullopt;
  origin.port = std::unique_ptr<char, TextDeleter>(raw).get();
  return origin;
}

}  // namespace

bool same_origin(std::string_view a, std::string_view b) {
  auto first = origin_of(a);
  auto second = origin_of(b);
  // Two URLs without an origin are not equal, even if their text is the same.
  return first && second && *first == *second;
}

// Works on bytes: a two-byte UTF-8 character gives two escapes.
std::string percent_encode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (unsigned char c : text) {
    if (is_unreserved(c)) {
      out.push_back(static_cast<char>(c));
    } else {
      percent(out, c);
    }
  }
  return out;
}

std::string percent_decode(std::string_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // An escape that is incomplete or not hexadecimal is copied as it stands, so decoding cannot
    // fail. A '+' also stays a '+'.
    if (text[i] == '%' && i + 2 < text.size()) {
      const int high = hex::digit_value(text[i + 1]);
      const int low = hex::digit_value(text[i + 2]);
      if (high >= 0 && low >= 0) {
        bytes.push_back(static_cast<char>(high * 16 + low));
        // Skips the two digits, so the result is not decoded again: "%2541" gives "%41". The bytes
        // returned need not be valid UTF-8.
        i += 2;
        continue;
      }
    }
    bytes.push_back(text[i]);
  }
  return bytes;
}

// The form rules differ from percent_encode: a space becomes '+', '*' is kept and '~' is escaped.
std::string form_encode(std::string_view text) {
  std::string out;
  for (unsigned char c : text) {
    if (c == ' ') {
      out += '+';
    } else if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
               c == '-' || c == '.' || c == '_' || c == '*') {
      out += static_cast<char>(c);
    } else {
      percent(out, c);
    }
  }
  return out;
}

std::string encode_segment(std::string_view segment, SegmentChars kept) {
  std::string out;
  // A segment of just one or two dots would mean "here" or "one level up" in a path, so its dots
  // are written as %2E. In "a.b" the dot stays.
  const bool dots = segment == "." || segment == "..";
  for (unsigned char c : segment) {
    constexpr std::string_view kSubDelimiters = "!$&'()*+,;=:@";
    const bool keep = (is_unreserved(c) && !(dots && c == '.')) ||
                      (kept == SegmentChars::Path &&
                       kSubDelimiters.find(static_cast<char>(c)) != std::string_view::npos);
    if (keep) {
      out += static_cast<char>(c);
    } else {
      percent(out, c);
    }
  }
  return out;
}

std::expected<std::string, std::string> build_url(std::string_view base,
                                                  const std::vector<std::string>& segments) {
  std::unique_ptr<CURLU, UrlDeleter> url(curl_url());
  if (!url) return std::unexpected("out of memory");
  if (auto rc = curl_url_set(url.get(), CURLUPART_URL, std::string(base).c_str(), 0);
      rc != CURLUE_OK) {
    return std::unexpected(curl_url_strerror(rc));
  }
  // Read without decoding, so escapes already in the base are kept and not encoded twice.
  auto path = part(url.get(), CURLUPART_PATH);
  auto query = part(url.get(), CURLUPART_QUERY);
  auto fragment = part(url.get(), CURLUPART_FRAGMENT);
  if (!path || !query || !fragment) {
    return std::unexpected(!path ? path.error() : !query ? query.error() : fragment.error());
  }
  // Each segment brings its own slash: "/a/" is cut to "/a", and adding "b c" gives "/a/b%20c".
  if (path->ends_with('/')) path->pop_back();  // the root, or a base written with a final slash
  for (const auto& segment : segments) *path += "/" + encode_segment(segment);
  // A root base without segments was emptied above and gets its slash back.
  if (path->empty()) *path = "/";
  // Scheme, credentials, host and port as the parser wrote them; the rest is ours
  // (the parser would rewrite the escapes of the path).
  for (auto which : {CURLUPART_PATH, CURLUPART_QUERY, CURLUPART_FRAGMENT}) {
    // A null removes the part; the path is reset to the root.
    curl_url_set(url.get(), which, which == CURLUPART_PATH ? "/" : nullptr, 0);
  }
  auto origin = part(url.get(), CURLUPART_URL);
  if (!origin) return std::unexpected(origin.error());
  // curl ends the bare origin with a slash, and the path added next starts with one.
  if (origin->ends_with('/')) origin->pop_back();
  std::string out = *origin + *path;
  if (!query->empty()) out += "?" + *query;
  if (!fragment->empty()) out += "#" + *fragment;
  return out;
}

// Adds {y, 2} to "a?x=1#f" as "a?x=1&y=2#f".
void append_query_pairs(std::string& url,
                        const std::vector<std::pair<std::string, std::string>>& pairs) {
  if (pairs.empty()) return;
  // The fragment stays last.
  const auto hash = url.find('#');
  std::string fragment = hash == std::string::npos ? "" : url.substr(hash);
  if (hash != std::string::npos) url.erase(hash);
  std::string query;
  for (const auto& [name, value] : pairs) {
    if (!query.empty()) query += '&';
    query += form_encode(name) + "=" + form_encode(value);
  }
  const auto question = url.find('?');
  if (question == std::string::npos) {
    url += "?";
  } else if (question + 1 < url.size() && !url.ends_with('&')) {
    url += "&";
  }
  url += query + fragment;
}

// Anything but an object is ignored, and null members are left out. If no pair remains, the URL is
// unchanged.
void append_query(std::string& url, const nlohmann::json& params) {
  if (!params.is_object()) return;
  std::vector<std::pair<std::string, std::string>> pairs;
  for (const auto& [key, value] : params.items()) {
    if (value.is_null()) continue;
    pairs.emplace_back(key,
                       value.is_string()
                           ? value.get<std::string>()
                           : value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  }
  append_query_pairs(url, pairs);
}

std::expected<std::string, AppendError> append_segments(
    std::string_view root, std::initializer_list<std::string_view> segments) {
  auto url = split(root);
  if (!url) return std::unexpected(url.error());
  if (url->opaque) {
    return std::unexpected(AppendError{AppendError::Kind::CannotBeABase, "cannot be a base"});
  }
  for (std::string_view segment : segments) {
    // A root path already supplies the slash: "/" and "a" give "/a". An empty path, possible for
    // schemes outside the special list, gets one here.
    if (url->path != "/") url->path.push_back('/');
    url->path += encode_segment(segment);
  }
  return url->head + url->path + url->tail;
}

}  // namespace shared
