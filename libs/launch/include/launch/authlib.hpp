#pragma once
// What a game launched with a Yggdrasil account needs on its JVM command line:
// the authlib-injector agent pointed at the account's server, with the
// server's metadata fetched in advance so the agent need not fetch it itself.

#include <cstddef>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "launch/error.hpp"
#include "shared/http_client.hpp"

namespace launch::authlib {

// The most metadata that is passed on; it becomes one JVM argument.
inline constexpr std::size_t kMaxMetadataBytes = 64 * 1024;

// The whole body of one GET of the API root; nothing when the request or the
// reading fails or the status is not 2xx; an error when it is larger than
// kMaxMetadataBytes.
[[nodiscard]] std::expected<std::optional<std::string>, Error> fetch_raw_metadata(
    shared::HttpClient& http, const std::string& api_root);

// "-javaagent:<jar>=<api root>", "-Dauthlibinjector.side=client" and, when the
// metadata could be fetched, "-Dauthlibinjector.yggdrasil.prefetched=<Base64>".
// Metadata past the limit fails the launch.
[[nodiscard]] std::expected<std::vector<std::string>, Error> agent_options(
    shared::HttpClient& http, const std::filesystem::path& jar, const std::string& api_root);

}  // namespace launch::authlib
