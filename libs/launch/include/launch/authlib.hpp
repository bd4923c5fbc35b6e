#pragma once
// What a game launched with a Yggdrasil account needs on its JVM command line:
// the authlib-injector agent pointed at the account's server, with the
// server's metadata fetched in advance so the agent need not fetch it itself.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace launch::authlib {

// The whole body of one GET of the API root, whatever its status; nothing when
// the request or the reading fails.
std::optional<std::string> fetch_raw_metadata(const std::string& api_root);

// Standard Base64 with padding.
std::string base64(std::string_view bytes);

// "-javaagent:<jar>=<api root>", "-Dauthlibinjector.side=client" and, when the
// metadata could be fetched, "-Dauthlibinjector.yggdrasil.prefetched=<Base64>".
std::vector<std::string> agent_options(const std::filesystem::path& jar,
                                       const std::string& api_root);

}  // namespace launch::authlib
