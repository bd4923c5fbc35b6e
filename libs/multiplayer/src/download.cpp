/*
 * Builds the two addresses of the plug-in file and fetches it from the first one that delivers.
 * The digest and size for each attempt are the same; only the address changes.
 */
#include "multiplayer/download.hpp"

#include "download/engine.hpp"
#include "multiplayer/library.hpp"

namespace multiplayer::library {

std::vector<std::string> download_urls(const std::string& download_host,
                                       const std::string& releases_host,
                                       const std::string& organisation) {
  const std::string tag(kVersionTag);
  const std::string file(kFileName);
  // Each address adds its own slash after the host, so the hosts are expected without a trailing
  // one.
  return {
      download_host + "/ravlet/" + tag + "/" + file,
      releases_host + "/" + organisation + "/pelmo-ravlet/releases/download/" + tag + "/" + file};
}

std::expected<void, Error> download(shared::HttpClient& http, const std::vector<std::string>& urls,
                                    const std::filesystem::path& destination,
                                    const std::string& expected_digest,
                                    const download::DownloadProgressListener& listener,
                                    std::stop_token stop) {
  // Without a digest nothing downloaded could ever be loaded.
  if (expected_digest.size() != 64) return std::unexpected(Error::download_failed());
  // One notifier serves all sources, while each source below gets its own progress record.
  download::ProgressNotifier notifier(listener);
  for (const auto& url : urls) {
    if (stop.stop_requested()) break;
    download::DownloadItem item{kDeclaredSize, download::Checksum::sha256(expected_digest), url,
                                destination};
    download::Progress progress;
    auto result = download::track_progress(
        [&] { return download::download_file(http, item, progress, stop); }, progress,
        [&](const download::ProgressSnapshot& snapshot) { notifier.update(snapshot); });
    if (result) return {};
  }
  // A stop request, an empty address list and a failure of every source all end here, with the
  // same error.
  return std::unexpected(Error::download_failed());
}

}  // namespace multiplayer::library
