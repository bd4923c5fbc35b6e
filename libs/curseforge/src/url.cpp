/*
 * Builds request addresses with libcurl's URL parser and its own percent-encoding. build_url()
 * lets the parser check and normalise the base, takes path, query and fragment out, and joins them
 * again by hand round the encoded segments. append_query() turns a JSON object into name and value
 * pairs for append_query_pairs(), which form-encodes them and inserts them before any fragment.
 * Path and form text follow different encoding rules, so the two encoders are not interchangeable.
 */
#include "curseforge/url.hpp"

#include <curl/curl.h>

#include <memory>

namespace curseforge {

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

bool unreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

// Taking an unsigned char keeps both table indexes within 0 to 15: '/' is 0x2F, so it gives "%2F".
void percent(std::string& out, unsigned char c) {
  out += '%';
  out += kHex[c >> 4];
  out += kHex[c & 15];
}

// A path segment: unreserved characters and the sub-delimiters of a segment stay,
// the rest is encoded. "." and ".." are encoded too, so they stay names.
std::string encode_segment(std::string_view segment) {
  std::string out;
  const bool dots = segment == "." || segment == "..";
  for (unsigned char c : segment) {
    constexpr std::string_view kKept = "!$&'()*+,;=:@";
    // The dot is encoded only when the whole segment is "." or "..": ".." becomes "%2E%2E", while
    // "a.b" stays as it is.
    if ((unreserved(c) && !(dots && c == '.')) || kKept.find(static_cast<char>(c)) != kKept.npos) {
      out += static_cast<char>(c);
    } else {
      percent(out, c);
    }
  }
  return out;
}

// Unlike a path segment, a space becomes "+", "*" stays and "~" is encoded: "jei & more" gives
// "jei+%26+more".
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

struct UrlDeleter {
  void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
struct TextDeleter {
  void operator()(char* text) const { curl_free(text); }
};

}  // namespace

// One part of a parsed URL; empty when the URL has none.
std::expected<std::string, Error> part(CURLU* url, CURLUPart which) {
  char* raw = nullptr;
  auto rc = curl_url_get(url, which, &raw, 0);
  if (rc == CURLUE_NO_QUERY || rc == CURLUE_NO_FRAGMENT) return std::string();
  if (rc != CURLUE_OK) return std::unexpected(Error::url(curl_url_strerror(rc)));
  // The temporary owner lives to the end of this statement, so the text is copied before curl_free
  // releases it.
  return std::string(std::unique_ptr<char, TextDeleter>(raw).get());
}

std::expected<std::string, Error> build_url(std::string_view base,
                                            const std::vector<std::string>& segments) {
  std::unique_ptr<CURLU, UrlDeleter> url(curl_url());
  if (!url) return std::unexpected(Error::url("out of memory"));
  // With no flags set, curl rejects a base without a scheme instead of guessing one. The copy
  // supplies the terminating null that a string_view does not promise.
  if (auto rc = curl_url_set(url.get(), CURLUPART_URL, std::string(base).c_str(), 0);
      rc != CURLUE_OK) {
    return std::unexpected(Error::url(curl_url_strerror(rc)));
  }
  // These must be read before the loop below clears them from the handle.
  auto path = part(url.get(), CURLUPART_PATH);
  auto query = part(url.get(), CURLUPART_QUERY);
  auto fragment = part(url.get(), CURLUPART_FRAGMENT);
  if (!path || !query || !fragment) {
    return std::unexpected(!path ? path.error() : !query ? query.error() : fragment.error());
  }
  // Each segment brings its own slash: "/curseforge/" is cut to "/curseforge", and "v1" and "mods"
  // then make "/curseforge/v1/mods".
  if (path->ends_with('/')) path->pop_back();  // the root, or a base written with a final slash
  for (const auto& segment : segments) *path += "/" + encode_segment(segment);
  if (path->empty()) *path = "/";
  // Scheme, credentials, host and port as the parser wrote them; the rest is ours
  // (the parser would rewrite the escapes of the path).
  for (auto which : {CURLUPART_PATH, CURLUPART_QUERY, CURLUPART_FRAGMENT}) {
    curl_url_set(url.get(), which, which == CURLUPART_PATH ? "/" : nullptr, 0);
  }
  auto origin = part(url.get(), CURLUPART_URL);
  if (!origin) return std::unexpected(origin.error());
  // The cleared path still prints as "/", which would double the slash that starts the new path.
  if (origin->ends_with('/')) origin->pop_back();
  std::string out = *origin + *path;
  if (!query->empty()) out += "?" + *query;
  if (!fragment->empty()) out += "#" + *fragment;
  return out;
}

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
  // The fragment is already cut off, so a "?" inside it cannot be taken for a query. "/a" gets
  // "?", "/a?x=1" gets "&", and "/a?" or "/a?x=1&" gets nothing.
  const auto question = url.find('?');
  if (question == std::string::npos) {
    url += "?";
  } else if (question + 1 < url.size() && !url.ends_with('&')) {
    url += "&";
  }
  url += query + fragment;
}

void append_query(std::string& url, const nlohmann::json& params) {
  if (!params.is_object()) return;
  std::vector<std::pair<std::string, std::string>> pairs;
  for (const auto& [key, value] : params.items()) {
    if (value.is_null()) continue;
    // Text skips dump(), which would put quotes round it. The replace handler substitutes invalid
    // UTF-8 inside other values, where the default would throw.
    pairs.emplace_back(key,
                       value.is_string()
                           ? value.get<std::string>()
                           : value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  }
  append_query_pairs(url, pairs);
}

}  // namespace curseforge
