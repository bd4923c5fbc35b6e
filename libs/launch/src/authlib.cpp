#include "launch/authlib.hpp"

#include <fmt/format.h>

#include "launch/arguments.hpp"
#include "shared/base64.hpp"
#include "shared/http_client.hpp"

namespace launch::authlib {

std::expected<std::optional<std::string>, Error> fetch_raw_metadata(shared::HttpClient& http,
                                                                    const std::string& api_root) {
  std::string body;
  bool too_large = false;
  bool error_page = false;
  shared::StreamHandler handler;
  handler.on_head = [&](const shared::HttpHead& head) {
    // An error page is no metadata; the agent then fetches it itself.
    error_page = head.status < 200 || head.status > 299;
    if (error_page) return false;
    auto length = head.content_length();
    too_large = length && *length > kMaxMetadataBytes;
    return !too_large;
  };
  handler.on_chunk = [&](std::string_view chunk) {
    too_large = body.size() + chunk.size() > kMaxMetadataBytes;
    if (!too_large) body.append(chunk);
    return !too_large;
  };
  auto head = http.stream(shared::HttpRequest::get(api_root), handler);
  // It travels as one JVM argument: a huge one would keep the game from starting
  // with no word on why.
  if (too_large) {
    return std::unexpected(Error::message(
        fmt::format("The metadata of the authentication server {} is larger than {} bytes",
                    api_root, kMaxMetadataBytes)));
  }
  if (!head || error_page) return std::nullopt;
  return body;
}

std::expected<std::vector<std::string>, Error> agent_options(shared::HttpClient& http,
                                                             const std::filesystem::path& jar,
                                                             const std::string& api_root) {
  std::vector<std::string> options = {
      "-javaagent:" + arguments::path_text(jar) + "=" + api_root,
      "-Dauthlibinjector.side=client",
  };
  auto metadata = fetch_raw_metadata(http, api_root);
  if (!metadata) return std::unexpected(metadata.error());
  if (*metadata) {
    options.push_back("-Dauthlibinjector.yggdrasil.prefetched=" +
                      shared::base64::encode(**metadata, shared::base64::Padding::Canonical));
  }
  return options;
}

}  // namespace launch::authlib
