#include "shared/url.hpp"

#include <curl/curl.h>

#include <memory>

namespace shared {
namespace {

struct UrlDeleter {
  void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

bool is_scheme_char(char c, bool first) {
  bool alpha = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  if (first) return alpha;
  return alpha || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
}

std::string lower(std::string_view text) {
  std::string out(text);
  for (auto& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

}  // namespace

std::expected<ParsedUrl, std::string> parse_url(std::string_view url) {
  auto colon = url.find(':');
  if (colon == 0 || colon == std::string_view::npos)
    return std::unexpected("relative URL without a base");
  for (std::size_t i = 0; i < colon; ++i) {
    if (!is_scheme_char(url[i], i == 0)) return std::unexpected("relative URL without a base");
  }
  ParsedUrl parsed{lower(url.substr(0, colon)), {}};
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
  get_flags |= CURLU_PUNYCODE;
#endif
  if (curl_url_get(handle.get(), CURLUPART_HOST, &host, get_flags) == CURLUE_OK &&
      host != nullptr) {
    std::string_view h(host);
    if (h.size() >= 2 && h.front() == '[' && h.back() == ']') h = h.substr(1, h.size() - 2);
    parsed.host = std::string(h);
  }
  curl_free(host);
  if (parsed.host.empty()) return std::unexpected("empty host");
  return parsed;
}

}  // namespace shared
