/*
 * Installs the mod loader an instance asks for. `install_mod_loader` chooses by loader type:
 * Fabric and Quilt need only a version profile, fetched from their metadata service and saved
 * among the game versions, while Forge and NeoForge are passed on to installers of their own,
 * which also get the Java path and the reporter.
 */
#include "install/loader.hpp"

#include <system_error>

#include "http.hpp"
#include "install/forge.hpp"
#include "install/neoforge.hpp"
#include "logging/log.hpp"
#include "shared/atomic_file.hpp"
#include "shared/utf8.hpp"
#include "version/document.hpp"
#include "version/loader_meta.hpp"

namespace install {
namespace {

namespace fs = std::filesystem;

// Shared by Fabric and Quilt, whose services both answer with a complete version document. Nothing
// is written until the answer has been parsed and its id accepted.
std::expected<void, Error> install_profile(shared::HttpClient& http, const std::string& profile_url,
                                           const storage::GameDirs& dirs,
                                           const MetadataWait& wait) {
  auto profile =
      detail::get_parsed(http, profile_url, wait, &shared::ServiceTimes::loader_profile_request,
                         version::Version::deserialize);
  if (!profile) return std::unexpected(profile.error());
  // The id comes from the service and names the directory the profile goes to.
  if (!version::is_valid_version_id(profile->id)) {
    return std::unexpected(Error(Error::Kind::Io, "Invalid version id in the loader profile: " +
                                                      shared::utf8::lossy(profile->id)));
  }
  // The directory is named after the profile's own id, not after the game or loader version that
  // was asked for.
  const fs::path target = version::version_json_path(dirs.versions_dir, profile->id);
  std::error_code ec;
  fs::create_directories(target.parent_path(), ec);
  if (ec) return std::unexpected(Error::io(ec));
  // What is saved is the parsed profile written out again as JSON, not the bytes received.
  if (auto written = shared::write_file_atomically(target, profile->to_pretty_json()); !written) {
    return std::unexpected(Error::io(written.error()));
  }
  return {};
}

// Game 1.20.1 with loader 0.15.0 gives the loader path followed by `1.20.1/0.15.0/profile/json`.
// No slash is put after `loader_path`, so it has to end in one. Both versions are encoded as
// single segments, which keeps a slash in them from adding a level.
std::string profile_path(std::string_view loader_path, const std::string& minecraft,
                         const std::string& loader_version) {
  return std::string(loader_path) + detail::encode_segment(minecraft) + "/" +
         detail::encode_segment(loader_version) + "/profile/json";
}

}  // namespace

namespace fabric {
std::expected<void, Error> install(shared::HttpClient& http, const std::string& minecraft,
                                   const std::string& loader_version, const storage::GameDirs& dirs,
                                   const shared::Endpoints& endpoints, const MetadataWait& wait) {
  logging::info("install::fabric", "Saving version metadata file");
  return install_profile(
      http,
      endpoints.fabric_meta + profile_path(version::kFabricLoaderPath, minecraft, loader_version),
      dirs, wait);
}
}  // namespace fabric

namespace quilt {
// Differs from the Fabric variant in the service and path used, and logs nothing itself.
std::expected<void, Error> install(shared::HttpClient& http, const std::string& minecraft,
                                   const std::string& loader_version, const storage::GameDirs& dirs,
                                   const shared::Endpoints& endpoints, const MetadataWait& wait) {
  return install_profile(
      http,
      endpoints.quilt_meta + profile_path(version::kQuiltLoaderPath, minecraft, loader_version),
      dirs, wait);
}
}  // namespace quilt

std::expected<void, Error> install_mod_loader(const instance::InstanceRuntime& runtime,
                                              const fs::path& java, const SharedReporter& reporter,
                                              const Context& context) {
  // Type and version are both needed; an instance with only one of them is refused before any
  // request.
  if (!runtime.mod_loader_type || !runtime.mod_loader_version) {
    return std::unexpected(Error(Error::Kind::BadInstanceToml));
  }
  const std::string& loader_version = *runtime.mod_loader_version;
  switch (*runtime.mod_loader_type) {
    case instance::ModLoaderType::Fabric:
      return fabric::install(*context.http, runtime.minecraft, loader_version, context.dirs,
                             context.endpoints, context.metadata());
    case instance::ModLoaderType::Quilt:
      return quilt::install(*context.http, runtime.minecraft, loader_version, context.dirs,
                            context.endpoints, context.metadata());
    case instance::ModLoaderType::Forge:
      return forge::install(runtime.minecraft, loader_version, java, context, reporter);
    case instance::ModLoaderType::Neoforge:
      // The order differs from the Forge call: loader version first, then game version. Both are
      // strings, so the compiler would not notice a swap.
      return neoforge::install(loader_version, runtime.minecraft, java, context, reporter);
  }
  // Each case above returns, so this is reached only by a value outside the four enumerators.
  return std::unexpected(Error(Error::Kind::BadInstanceToml));
}

}  // namespace install
