#include "launch/complete.hpp"

#include "download/engine.hpp"
#include "install/download_list.hpp"
#include "install/java.hpp"
#include "install/vanilla.hpp"
#include "logging/log.hpp"
#include "version/resolved.hpp"

namespace fs = std::filesystem;

namespace launch::complete {
namespace {

constexpr std::string_view kTarget = "launch::complete";

std::expected<void, Error> download(std::vector<download::DownloadItem> items,
                                    const download::Progress& progress,
                                    const CompleteInputs& inputs) {
  auto fetched = download::download_all(std::move(items), inputs.download, progress, inputs.stop);
  if (!fetched) return std::unexpected(from_download_error(fetched.error()));
  return {};
}

// Runs `step` unless its marker is fresh, and leaves the marker after a success.
template <class Step>
std::expected<void, Error> marked_step(const fs::path& marker, std::string_view what,
                                       std::string_view checking, std::string_view saving,
                                       Step step) {
  if (marker_is_fresh(marker)) {
    logging::info(kTarget, "Found file \"{}\", no need to check {} files.",
                  marker.filename().string(), what);
    return {};
  }
  logging::info(kTarget, "{}", checking);
  if (auto done = step(); !done) return done;
  logging::info(kTarget, "{}", saving);
  write_marker(marker);
  return {};
}

}  // namespace

std::expected<version::ResolvedVersion, Error> load_launch_version(
    const instance::Instance& instance, const storage::GameDirs& dirs,
    const shared::Endpoints& endpoints) {
  auto id = instance::launch_version_id(instance.config);
  if (!id) return std::unexpected(from_instance_error(id.error()));
  // Both name folders under `versions`; an edited instance.toml could point elsewhere.
  if (!version::is_valid_version_id(*id) ||
      !version::is_valid_version_id(instance.config.runtime.minecraft)) {
    return std::unexpected(Error::invalid_minecraft_version());
  }
  auto text = version::read_text_file(version::version_json_path(dirs.versions_dir, *id));
  if (!text) return std::unexpected(from_version_error(text.error()));
  auto document = version::Version::deserialize(*text);
  if (!document) return std::unexpected(Error::json(document.error().to_string()));
  auto resolved =
      version::load_version(*document, dirs.versions_dir, {}, version::Context::from(endpoints));
  if (!resolved) return std::unexpected(from_version_error(resolved.error()));
  return std::move(*resolved);
}

std::expected<void, Error> complete_assets(const download::Progress& progress,
                                           const version::ResolvedVersion& version,
                                           const CompleteInputs& inputs) {
  if (!version.asset_index) return {};
  auto items = install::vanilla::asset_download_items(
      *inputs.download.http, *version.asset_index, inputs.dirs, inputs.download.endpoints,
      install::MetadataWait{inputs.stop, inputs.times}, inputs.download.verified.get());
  if (!items) return std::unexpected(from_install_error(items.error()));
  return download(std::move(*items), progress, inputs);
}

std::expected<void, Error> complete_libraries(const download::Progress& progress,
                                              const version::ResolvedVersion& version,
                                              const CompleteInputs& inputs) {
  std::vector<download::DownloadItem> items;
  items.reserve(version.libraries.size());
  for (const auto& library : version.libraries) {
    items.push_back(install::vanilla::library_download_item(library, inputs.dirs.libraries_dir));
  }
  return download(std::move(items), progress, inputs);
}

std::expected<void, Error> ensure_mojang_java(const download::Progress& progress,
                                              const instance::Instance& instance,
                                              const version::ResolvedVersion& version,
                                              const CompleteInputs& inputs) {
  const fs::path marker = inputs.instance_dir / kJavaMarker;
  if (marker_is_fresh(marker)) {
    logging::info(kTarget, "Found file \"{}\", no need to check Java runtime files.", kJavaMarker);
    return {};
  }
  logging::info(kTarget, "Checking and completing Mojang-provided Java runtime");
  install::Context context{inputs.download.endpoints, inputs.dirs, inputs.temp_dir,
                           inputs.download.http};
  // The runtime is the one the game version asks for. A vanilla instance
  // launches that very version, already read; for a loader (or an id that is
  // no version id, which the install refuses) the game version's own document decides.
  const auto& runtime = instance.config.runtime;
  const bool vanilla = !runtime.mod_loader_type && version::is_valid_version_id(runtime.minecraft);
  auto installed = vanilla
                       ? install::java::install_java_runtime(version.java_version, context,
                                                             inputs.download, progress, inputs.stop)
                       : install::java::install_java_runtime(runtime, context, inputs.download,
                                                             progress, inputs.stop);
  if (!installed) return std::unexpected(from_install_error(installed.error()));
  logging::info(kTarget, "Saving Java runtime lock file");
  write_marker(marker);
  return {};
}

std::expected<void, Error> complete_game_files(const download::Progress& progress,
                                               const instance::Instance& instance,
                                               const version::ResolvedVersion& version,
                                               const CompleteInputs& inputs) {
  if (auto assets = marked_step(inputs.instance_dir / kAssetsMarker, "assets",
                                "Checking and completing assets files", "Saving assets lock file",
                                [&] { return complete_assets(progress, version, inputs); });
      !assets) {
    return assets;
  }
  if (auto libraries =
          marked_step(inputs.instance_dir / kLibrariesMarker, "libraries",
                      "Checking and completing libraries files", "Saving libraries lock file",
                      [&] { return complete_libraries(progress, version, inputs); });
      !libraries) {
    return libraries;
  }
  if (inputs.prefer_mojang_java && !instance.config.launch_config.java_path) {
    if (auto java = ensure_mojang_java(progress, instance, version, inputs); !java) {
      logging::warn(kTarget, "Failed to ensure the Mojang-provided Java runtime: {}",
                    java.error().message());
    }
  }
  return {};
}

}  // namespace launch::complete
