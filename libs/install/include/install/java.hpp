#pragma once
// Installing (or repairing) the game vendor's Java runtime that a game version
// asks for: the runtime index gives the build for this platform, its file
// manifest the files, links and executable bits.

#include <expected>
#include <filesystem>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "download/item.hpp"
#include "download/progress.hpp"
#include "download/settings.hpp"
#include "install/context.hpp"
#include "install/error.hpp"
#include "instance/config.hpp"
#include "java_discovery/resolve.hpp"
#include "version/document.hpp"
#include "version/java_runtime.hpp"

namespace install::java {

// The index's platform key for an architecture name: "x64" uses "linux", "x86"
// uses "linux-i386"; other architectures have no runtime.
std::optional<std::string_view> platform_key(std::string_view arch);

// Every file already in place with the right digest is kept, so a second run
// over a complete runtime downloads nothing; links and modes are set again.
// Gives the runtime's directory.
[[nodiscard]] std::expected<std::filesystem::path, Error> install_java_runtime(
    const instance::InstanceRuntime& runtime, const Context& context,
    const download::DownloadSettings& settings, const download::Progress& progress,
    std::stop_token stop);

// The same for a given platform (the running one above).
[[nodiscard]] std::expected<std::filesystem::path, Error> install_java_runtime(
    const instance::InstanceRuntime& runtime, const Context& context,
    const download::DownloadSettings& settings, const download::Progress& progress,
    const java_discovery::resolve::Platform& platform, std::stop_token stop);

// The runtime a version already read asks for, on the running platform.
[[nodiscard]] std::expected<std::filesystem::path, Error> install_java_runtime(
    const version::JavaVersion& java, const Context& context,
    const download::DownloadSettings& settings, const download::Progress& progress,
    std::stop_token stop);

// Refuses a manifest with an entry that would reach outside the runtime
// directory: an absolute path, a ".." step, or a link whose target leaves it.
[[nodiscard]] std::expected<void, Error> check_manifest(
    const version::java_runtime::Manifest& manifest);

// The manifest's files as download items under `runtime_dir`.
std::vector<download::DownloadItem> manifest_download_items(
    const std::filesystem::path& runtime_dir, const version::java_runtime::Manifest& manifest);

// Makes the executable files 0755 and creates the links, replacing whatever
// is at a link's place.
[[nodiscard]] std::expected<void, Error> apply_links_and_modes(
    const std::filesystem::path& runtime_dir, const version::java_runtime::Manifest& manifest);

}  // namespace install::java
