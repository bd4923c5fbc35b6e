#include "http.hpp"

#include "shared/http_client.hpp"

namespace install::detail {

std::expected<std::string, Error> get_body(const std::string& url) {
  auto response = shared::http_client()->send(shared::HttpRequest::get(url));
  if (!response) return std::unexpected(Error::http(response.error()));
  // An error page is no document: say which status and address, not what its body is.
  if (response->status < 200 || response->status > 299) {
    return std::unexpected(Error::http(shared::HttpError::from_status(response->status, url)));
  }
  return std::move(response->body);
}

std::string encode_segment(std::string_view text) {
  // "." and ".." would be taken as steps up the path.
  if (text == "." || text == "..") return text.size() == 1 ? "%2E" : "%2E%2E";
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (unsigned char c : text) {
    bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                      c == '-' || c == '.' || c == '_' || c == '~';
    if (unreserved) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    }
  }
  return out;
}

}  // namespace install::detail
