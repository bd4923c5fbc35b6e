#pragma once
// Fetching the plug-in file: the maker's download server first, then the
// code-hosting service's release downloads, each checked by the download
// engine against the expected digest.

#include <expected>
#include <filesystem>
#include <stop_token>
#include <string>
#include <vector>

#include "download/progress.hpp"
#include "multiplayer/error.hpp"
#include "shared/http_client.hpp"

namespace multiplayer::library {

// The two addresses of the plug-in file, in the order they are tried.
std::vector<std::string> download_urls(const std::string& download_host,
                                       const std::string& releases_host,
                                       const std::string& organisation);

// Tries each address in turn with a fresh progress record; a failing source is
// dropped silently. Progress reaches `listener` at most every 100 ms and only
// when it changed. An empty digest downloads nothing (`DownloadFailed`).
[[nodiscard]] std::expected<void, Error> download(
    shared::HttpClient& http, const std::vector<std::string>& urls,
    const std::filesystem::path& destination, const std::string& expected_digest,
    const download::DownloadProgressListener& listener, std::stop_token stop = {});

}  // namespace multiplayer::library
