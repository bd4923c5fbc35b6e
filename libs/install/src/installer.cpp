/*
 * Builds the addresses of Forge and NeoForge installer jars and downloads such a jar against its
 * published SHA-1. `download_installer` first gets the checksum through `fetch_sha1`, then hands
 * address, checksum and target path to the download engine as a single item, while a listener
 * turns the shared `Progress` into reports. The stop token of the context reaches both the
 * checksum request and the download.
 */
#include "install/installer.hpp"

#include <system_error>

#include "download/engine.hpp"
#include "download/progress.hpp"
#include "http.hpp"
#include "install/game.hpp"
#include "logging/log.hpp"
#include "shared/http_client.hpp"
#include "shared/utf8.hpp"

namespace install {

namespace {

// As many as the download engine gives each file.
constexpr int kSha1Attempts = 5;

}  // namespace

// Failures of every kind are retried at once, a 404 just like a lost connection, until five
// requests have been made. The stop token is looked at before the response, so a cancelled fetch
// returns none without logging a warning.
std::optional<download::Checksum> fetch_sha1(shared::HttpClient& http, const std::string& url,
                                             std::stop_token stop) {
  const std::string address = url + ".sha1";
  for (int attempt = 1;; ++attempt) {
    auto response = http.send(shared::HttpRequest::get(address), stop);
    if (stop.stop_requested()) return std::nullopt;
    if (response && response->status >= 200 && response->status <= 299) {
      return download::Checksum::sha1(std::string(shared::utf8::trim(response->text())));
    }
    logging::warn(
        "install", "Checksum request failed: {} ({}), retried: {}", address,
        response ? "HTTP status " + std::to_string(response->status) : response.error().message(),
        attempt);
    if (attempt >= kSha1Attempts) return std::nullopt;
  }
}

std::string forge_installer_url(const shared::Endpoints& endpoints, std::string_view minecraft,
                                std::string_view forge_version) {
  // Version and game form one name that occurs twice, as directory and in the file name: 1.20.1
  // with 47.2.0 ends in `/forge/1.20.1-47.2.0/forge-1.20.1-47.2.0-installer.jar`.
  const std::string full =
      detail::encode_segment(minecraft) + "-" + detail::encode_segment(forge_version);
  return endpoints.forge_maven + "/net/minecraftforge/forge/" + full + "/forge-" + full +
         "-installer.jar";
}

std::string neoforge_installer_url(const shared::Endpoints& endpoints,
                                   std::string_view neoforge_version) {
  const std::string version = detail::encode_segment(neoforge_version);
  return endpoints.neoforge_maven + "/releases/net/neoforged/neoforge/" + version + "/neoforge-" +
         version + "-installer.jar";
}

std::expected<void, Error> download_installer(const InstallerDownload& installer,
                                              const Context& context,
                                              const SharedReporter& reporter) {
  const std::string target = "install::" + std::string(installer.loader);
  logging::info(target, "Start downloading the {} installer", installer.loader);
  logging::info(target, "The installer url is: {}", installer.url);

  std::error_code ec;
  // A bare file name has no parent, and there is then no directory to create.
  if (installer.target.has_parent_path()) {
    std::filesystem::create_directories(installer.target.parent_path(), ec);
    if (ec) return std::unexpected(Error::io(ec));
  }

  // Without a checksum the jar is not fetched at all. An empty `.sha1` body counts as no checksum,
  // and a stop during the fetch ends in this same error.
  auto checksum = fetch_sha1(*context.http, installer.url, context.stop);
  if (!checksum || checksum->hex.empty()) {
    logging::error(target, "No checksum published for {}", installer.url);
    return std::unexpected(
        Error(Error::Kind::Message,
              "Could not get the checksum of the " + std::string(installer.loader) + " installer"));
  }

  download::Progress progress;
  // Reported before the engine starts, so the stage shows up even while no byte has arrived.
  reporter->report(InstallStage::download_installer(progress.snapshot()));
  download::DownloadItem item{std::nullopt, *checksum, installer.url, installer.target,
                              download::MirrorClass::Other};
  const auto settings =
      download_settings(context.download, context.endpoints, context.http, context.verified);
  auto result = download::track_progress(
      [&] { return download::download_all({item}, settings, progress, context.stop); }, progress,
      installer_progress_listener(reporter));
  if (!result) return std::unexpected(Error::from(result.error()));
  if (installer.loader == "forge") logging::info(target, "Downloaded forge installer");
  return {};
}

}  // namespace install
