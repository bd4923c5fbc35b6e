#pragma once
// authlib-injector, the Java agent through which a game signs in to a
// Yggdrasil server: the current release kept as authlib-injector.jar.

#include <expected>
#include <filesystem>

#include "download/progress.hpp"
#include "install/context.hpp"
#include "install/error.hpp"
#include "shared/endpoints.hpp"
#include "shared/http_client.hpp"

namespace install::authlib_injector {

// Asks the release index for the current release on every call and downloads
// it (checked by its SHA-256) unless the jar already holds exactly it. The
// index has the wait's `auth_server_index` time, and the wait's stop ends
// the index's request and the download.
[[nodiscard]] std::expected<void, Error> ensure_authlib_injector(shared::HttpClient& http,
                                                                 const download::Progress& progress,
                                                                 const std::filesystem::path& jar,
                                                                 const shared::Endpoints& endpoints,
                                                                 const MetadataWait& wait);

}  // namespace install::authlib_injector
