#pragma once
// Fetching the Forge and NeoForge installers: their addresses on the loaders'
// maven repositories, the published SHA-1, and the download into the
// temporary directory with the download-installer stage.

#include <expected>
#include <filesystem>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

#include "download/item.hpp"
#include "install/context.hpp"
#include "install/error.hpp"
#include "install/progress.hpp"

namespace install {

// The trimmed text of `url` + ".sha1" as a SHA-1 digest. A failed request or a
// status outside 2xx is tried again, five attempts in all, as downloads are;
// none when every attempt failed.
std::optional<download::Checksum> fetch_sha1(shared::HttpClient& http, const std::string& url,
                                             std::stop_token stop);

std::string forge_installer_url(const shared::Endpoints& endpoints, std::string_view minecraft,
                                std::string_view forge_version);
std::string neoforge_installer_url(const shared::Endpoints& endpoints,
                                   std::string_view neoforge_version);

struct InstallerDownload {
  std::string_view loader;  // "forge" or "neoforge": the log target and the messages
  std::string url;
  std::filesystem::path target;  // inside the temporary directory
};

// Downloads the installer and checks it against its published digest. An
// installer whose digest cannot be had is not downloaded: it is code we are
// about to run.
[[nodiscard]] std::expected<void, Error> download_installer(const InstallerDownload& installer,
                                                            const Context& context,
                                                            const SharedReporter& reporter);

}  // namespace install
