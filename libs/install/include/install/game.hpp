#pragma once
// The first installation of an instance: the version document, the client jar,
// libraries and assets, the logging configuration, the vendor Java runtime when
// preferred, the mod loader, the game language, and `.install.lock` last, so an
// installation cut short runs again in full at the next Play.

#include <chrono>
#include <expected>
#include <filesystem>
#include <functional>
#include <optional>
#include <stop_token>
#include <string_view>

#include "config/config.hpp"
#include "download/settings.hpp"
#include "install/context.hpp"
#include "install/error.hpp"
#include "install/progress.hpp"
#include "instance/instances.hpp"
#include "java_discovery/resolve.hpp"
#include "version/document.hpp"

namespace install {

inline constexpr std::string_view kInstallLock = ".install.lock";

// The block of log lines about the instance's game version and mod loader
// with which both the installation and the launch begin.
void log_runtime_config(std::string_view target, const instance::InstanceRuntime& runtime);

// The Java runtime an instance needs for a version, as the settings allow it.
java_discovery::JavaRequest java_request(const instance::Instance& instance,
                                         const config::Config& settings,
                                         const version::JavaVersion& java);

// A download run's settings from the user's download section.
download::DownloadSettings download_settings(
    const config::DownloadConfig& config, const shared::Endpoints& endpoints,
    shared::HttpClientHandle http, std::shared_ptr<download::VerifiedFiles> verified = nullptr);

// Tests and the developer tool only: the window of the stall floor in every
// run `download_settings` makes (none: the floor's own minute), so that whole
// launches against trickling fakes end soon. The launcher never sets it, and
// nothing a player sets reaches it.
void set_stall_window_for_tests(std::optional<std::chrono::seconds> window);

// Whether Play must install the instance first: its directory under
// `instances_dir` holds no `.install.lock` now (the flag a listing read may be
// stale: a repair removes the lock, an installation writes it), or the version
// document it launches is gone (the shared game directory was removed or
// moved), which no launch could get past.
bool needs_install(const instance::Instance& instance, const std::filesystem::path& instances_dir,
                   const storage::GameDirs& dirs);

struct GameInstall {
  Context context;                               // services, game directories, temporary directory
  std::filesystem::path instances_dir;           // the instance's directory is below it
  java_discovery::resolve::ResolveContext java;  // finds the Java that runs loader installers
  std::stop_token stop;

  // This layout and this machine, with these services.
  static GameInstall at(const storage::LauncherPaths& paths, shared::Endpoints endpoints,
                        shared::HttpClientHandle http);
};

[[nodiscard]] std::expected<void, Error> install_game(
    const instance::Instance& instance, const config::Config& settings,
    const std::function<void(InstallStage)>& listener, const GameInstall& install);

}  // namespace install
