#pragma once
// authlib-injector, the Java agent through which a game signs in to a
// Yggdrasil server: the current release kept as authlib-injector.jar.

#include <expected>
#include <filesystem>
#include <stop_token>

#include "download/progress.hpp"
#include "install/error.hpp"
#include "shared/endpoints.hpp"
#include "shared/http_client.hpp"

namespace install::authlib_injector {

// Asks the release index for the current release on every call and downloads
// it (checked by its SHA-256) unless the jar already holds exactly it.
[[nodiscard]] std::expected<void, Error> ensure_authlib_injector(shared::HttpClient& http,
                                                                 const download::Progress& progress,
                                                                 const std::filesystem::path& jar,
                                                                 const shared::Endpoints& endpoints,
                                                                 std::stop_token stop);

}  // namespace install::authlib_injector
