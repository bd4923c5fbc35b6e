#pragma once
// Installing an instance's mod loader into the shared game directories.
// Fabric and Quilt serve a ready loader profile (a version document that
// inherits from the vanilla version); Forge and NeoForge run their installers.

#include <expected>
#include <filesystem>
#include <stop_token>
#include <string>

#include "install/context.hpp"
#include "install/error.hpp"
#include "install/progress.hpp"
#include "instance/config.hpp"

namespace install {

// Installs the loader the runtime names (fetching and writing again even when
// it is there). A runtime without a loader kind or version is "Bad
// instance.toml file". `java` runs the Forge and NeoForge installers; the
// context's stop ends its requests and downloads.
[[nodiscard]] std::expected<void, Error> install_mod_loader(
    const instance::InstanceRuntime& runtime, const std::filesystem::path& java,
    const SharedReporter& reporter, const Context& context);

namespace fabric {
// Stores the loader profile as `<versions_dir>/<id>/<id>.json`, `id` being the profile's own.
[[nodiscard]] std::expected<void, Error> install(
    shared::HttpClient& http, const std::string& minecraft, const std::string& loader_version,
    const storage::GameDirs& dirs, const shared::Endpoints& endpoints, const MetadataWait& wait);
}  // namespace fabric

namespace quilt {
[[nodiscard]] std::expected<void, Error> install(
    shared::HttpClient& http, const std::string& minecraft, const std::string& loader_version,
    const storage::GameDirs& dirs, const shared::Endpoints& endpoints, const MetadataWait& wait);
}  // namespace quilt

}  // namespace install
