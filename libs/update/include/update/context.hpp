#pragma once
// What the self-update code takes from the process: where the launcher keeps
// its data, the update service, the key that signs releases, the running
// version and executable, and the environment. The program builds it from its
// own paths and endpoints; tests hand in their own.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "shared/http_client.hpp"

namespace update {

// The public half of the key that signs every published build (minisign).
inline constexpr std::string_view kUpdatePublicKey =
    "RWRQegogQz7umPsGyb82mFDArmd+BQwrojzgLW++TmEx+iCdAxsr62W0";

using EnvLookup = std::function<std::optional<std::string>(std::string_view name)>;

struct Context {
  std::filesystem::path launcher_dir;  // `updates` lives under it
  std::string service_base;            // the update service, ending in "/update/v1"
  std::string public_key{kUpdatePublicKey};
  std::string running_version;
  std::filesystem::path executable;  // empty: unavailable
  EnvLookup env;                     // the process environment unless set
  shared::HttpClientHandle http;     // every request of the update goes through it

  std::optional<std::string> getenv(std::string_view name) const;
  shared::HttpClient& client() const;
};

// The process's own environment and executable, with the running version and
// the launcher's HTTP client.
Context process_context(std::filesystem::path launcher_dir, std::string service_base,
                        std::string running_version, shared::HttpClientHandle http);

// The running executable (/proc/self/exe); empty when the system does not say.
std::filesystem::path running_executable();

// The process environment; nothing for an unset variable.
std::optional<std::string> process_env(std::string_view name);

}  // namespace update
