/*
 * Runs a whole game installation and decides whether one is needed. install_game() fetches the
 * game files, then a Java runtime if wanted, then runs the mod loader's installer, sets the game
 * language and last of all writes the lock file. needs_install() later looks for that lock file,
 * so it must not appear before the other steps are through. The stop token is tested between
 * stages, and progress goes to the listener through one shared reporter. The remaining functions
 * build the download settings and Java requests these steps need.
 */
#include "install/game.hpp"

#include <atomic>
#include <cstdlib>

#include "download/engine.hpp"
#include "install/download_list.hpp"
#include "install/java.hpp"
#include "install/language.hpp"
#include "install/loader.hpp"
#include "logging/log.hpp"
#include "shared/atomic_file.hpp"
#include "version/resolved.hpp"
#include "version/rules.hpp"

namespace fs = std::filesystem;

namespace install {
namespace {

constexpr std::string_view kTarget = "install";

// The Java that runs a loader's installer: the one the game would launch with.
std::expected<fs::path, Error> installer_java(const instance::Instance& instance,
                                              const config::Config& settings,
                                              const GameInstall& install) {
  const std::string& mc = instance.config.runtime.minecraft;
  // The id becomes part of a path below, so it is validated before the version document is looked
  // up.
  if (!version::is_valid_version_id(mc)) {
    return std::unexpected(
        Error::from(version::Error(version::Error::Kind::InvalidMinecraftVersion)));
  }
  // Reads the document from disk, so the game's own metadata has to be there first; install_game()
  // calls this only after the game files are downloaded.
  auto document =
      version::read_version_file(version::version_json_path(install.context.dirs.versions_dir, mc));
  if (!document) {
    const auto& e = document.error();
    // Only a document that was read but not understood counts as Json; the other failures to read
    // it are filed as Io.
    return std::unexpected(Error(
        e.kind() == version::Error::Kind::Json ? Error::Kind::Json : Error::Kind::Io, e.message()));
  }
  auto resolved = version::load_version(*document, install.context.dirs.versions_dir, {},
                                        version::Context::from(install.context.endpoints));
  if (!resolved) return std::unexpected(Error::from(resolved.error()));
  // The Java version comes from the resolved document, while the instance and the settings can
  // still steer the choice through java_request().
  auto java = java_discovery::resolve_java(java_request(instance, settings, resolved->java_version),
                                           install.java);
  if (!java) return std::unexpected(Error(Error::Kind::NoJavaRuntime));
  return java->path;
}

}  // namespace

// Answers from what is on disk: no lock file means install, and a lock file whose version document
// has vanished means install again. An id that cannot be launched returns false, because
// installing again would not mend it.
bool needs_install(const instance::Instance& instance, const fs::path& instances_dir,
                   const storage::GameDirs& dirs) {
  auto dir = instance::instance_dir(instances_dir, instance.id);
  if (!dir) return true;  // the installation reports the bad id
  std::error_code lock_error;
  if (!fs::exists(fs::status(*dir / kInstallLock, lock_error))) return true;
  auto id = instance::launch_version_id(instance.config);
  // The launch reports the broken configuration.
  if (!id || !version::is_valid_version_id(*id)) return false;
  // exists() leaves the code clear when the file is simply missing. A set code means the check
  // itself failed, and then nothing is reinstalled: only a document known to be gone returns true.
  std::error_code ec;
  const bool present = fs::exists(version::version_json_path(dirs.versions_dir, *id), ec);
  if (!present && !ec) {
    logging::warn(kTarget, "The version document of '{}' is gone; installing it again",
                  instance.config.name);
  }
  return !present && !ec;
}

void log_runtime_config(std::string_view target, const instance::InstanceRuntime& runtime) {
  logging::info(target, "------------- Instance runtime config -------------");
  logging::info(target, "-> Minecraft: {}", runtime.minecraft);
  logging::info(target, "-> Mod loader: {}",
                runtime.mod_loader_type ? instance::to_string(*runtime.mod_loader_type) : "none");
  logging::info(target, "-> Mod loader version: {}", runtime.mod_loader_version.value_or("none"));
}

// Joins what the game needs (component and major version) with what the user chose (own path,
// disabled runtimes, preference for Mojang's Java).
java_discovery::JavaRequest java_request(const instance::Instance& instance,
                                         const config::Config& settings,
                                         const version::JavaVersion& java) {
  java_discovery::JavaRequest request;
  request.disabled_runtimes.assign(settings.disabled_java_runtime.begin(),
                                   settings.disabled_java_runtime.end());
  request.component = java.component;
  request.major_version = java.major_version;
  request.java_path = instance.config.launch_config.java_path;
  request.prefer_mojang_java = settings.prefer_mojang_java;
  return request;
}

namespace {
// Seconds; 0 for none.
std::atomic<std::int64_t> stall_window_for_tests = 0;
}  // namespace

// Gathers the user's limits and mirrors, the endpoints and the shared handles into the settings of
// one download run. The HTTP client and the record of verified files are handles, so runs given
// the same ones share them.
download::DownloadSettings download_settings(const config::DownloadConfig& config,
                                             const shared::Endpoints& endpoints,
                                             shared::HttpClientHandle http,
                                             std::shared_ptr<download::VerifiedFiles> verified) {
  download::DownloadSettings settings;
  settings.max_download_speed = config.max_download_speed;
  settings.concurrency_limit = download::connection_limit(config.max_connections);
  settings.library_mirrors = config.mirror.libraries;
  settings.asset_mirrors = config.mirror.assets;
  settings.endpoints = endpoints;
  settings.http = std::move(http);
  settings.verified = std::move(verified);
  // Only a positive window replaces the default, so with the initial 0 the stall rule stays as
  // DownloadSettings sets it.
  if (const auto window = stall_window_for_tests.load(); window > 0)
    settings.stall_floor.window = std::chrono::seconds(window);
  return settings;
}

// No value is stored as 0, which download_settings() reads as "keep the default". It applies to
// settings built afterwards, not to those already made.
void set_stall_window_for_tests(std::optional<std::chrono::seconds> window) {
  stall_window_for_tests = window ? window->count() : 0;
}

// The last two members start empty; the Java search is then filled in below from the launcher's
// paths and the host platform.
GameInstall GameInstall::at(const storage::LauncherPaths& paths, shared::Endpoints endpoints,
                            shared::HttpClientHandle http) {
  const auto& host = version::host_platform();
  GameInstall install{
      Context::at(paths, std::move(endpoints), std::move(http)), paths.instances_dir, {}, {}};
  install.java.runtime_dir = paths.runtime_dir;
  install.java.platform = {host.os_name, host.arch};
  // Kept in the cache directory, apart from the runtimes themselves.
  install.java.probe_cache_file = paths.cache_dir / java_discovery::scanner::kProbeCacheFileName;
  return install;
}

// Returns at the first failing stage, before the lock file is written, so needs_install() still
// asks for an installation if there was no lock file before. A failure to set the language is the
// exception and is only logged.
std::expected<void, Error> install_game(const instance::Instance& instance,
                                        const config::Config& settings,
                                        const std::function<void(InstallStage)>& listener,
                                        const GameInstall& install) {
  const auto reporter = ProgressReporter::create(listener);
  reporter->report(InstallStage::preparing());
  const auto& runtime = instance.config.runtime;
  logging::info(kTarget, "Start installing the game for instance {}", instance.config.name);
  log_runtime_config(kTarget, runtime);
  logging::info(kTarget, "Generating download task...");

  auto instance_dir = instance::instance_dir(install.instances_dir, instance.id);
  if (!instance_dir) return std::unexpected(Error(Error::Kind::InvalidInstanceConfig));
  const auto& dirs = install.context.dirs;
  const auto download = download_settings(settings.download, install.context.endpoints,
                                          install.context.http, install.context.verified);

  // A stopped installation goes no further, and above all writes no lock file.
  const auto cancelled = [&] { return install.stop.stop_requested(); };
  // The same kind that a cancelled download is converted to, so callers see one kind whether the
  // stop came during a download or between stages.
  const auto cancel_error = [] {
    return std::unexpected(Error(Error::Kind::TaskFailed, "the installation was cancelled"));
  };

  // The stop token goes along because building the list makes metadata requests of its own, before
  // any file is downloaded.
  auto list = vanilla::build_download_list(
      *install.context.http, dirs, runtime.minecraft, install.context.endpoints,
      MetadataWait{install.stop, install.context.times}, install.context.verified.get());
  if (!list) return std::unexpected(list.error());
  if (cancelled()) return cancel_error();

  download::Progress files;
  reporter->report(InstallStage::game_files(files.snapshot()));
  logging::info(kTarget, "Downloading files");
  // The list is handed over, not copied: nothing needs it after its download,
  // and a second copy of thousands of items would be held for all of it.
  auto fetched = download::track_progress(
      [&] { return download::download_all(std::move(list->items), download, files, install.stop); },
      files,
      [&](const download::ProgressSnapshot& s) { reporter->report(InstallStage::game_files(s)); });
  if (!fetched) return std::unexpected(Error::from(fetched.error()));
  if (cancelled()) return cancel_error();

  logging::info(kTarget, "Installing Java");
  download::Progress java;
  reporter->report(InstallStage::java_runtime(java.snapshot()));
  // Skipped when the instance names its own Java or the user does not prefer Mojang's. The stage
  // above is reported either way, with an empty snapshot.
  if (!instance.config.launch_config.java_path && settings.prefer_mojang_java) {
    auto installed = download::track_progress(
        [&] {
          return java::install_java_runtime(runtime, install.context, download, java, install.stop);
        },
        java,
        [&](const download::ProgressSnapshot& s) {
          reporter->report(InstallStage::java_runtime(s));
        });
    if (!installed) return std::unexpected(installed.error());
  }
  if (cancelled()) return cancel_error();

  if (runtime.mod_loader_type) {
    logging::info(kTarget, "Install mod loader");
    reporter->report(InstallStage::install_mod_loader());
    // Resolved only now, after the runtime stage, so that a Java installed a moment ago can be
    // found.
    auto java_path = installer_java(instance, settings, install);
    if (!java_path) return std::unexpected(java_path.error());
    // A copy, since install is const. The loader's downloads read their limits and stop token from
    // the context, so both must be set here or they would ignore this run's settings and its
    // cancellation.
    auto context = install.context;
    context.download = settings.download;
    context.stop = install.stop;
    if (auto loader = install_mod_loader(runtime, *java_path, reporter, context); !loader) {
      return std::unexpected(loader.error());
    }
  }

  if (settings.accessibility.change_game_language) {
    if (auto language = language::set_game_language(*instance_dir, dirs.versions_dir,
                                                    runtime.minecraft, settings.language);
        !language) {
      logging::warn(kTarget, "Failed to configure the game language: {}",
                    language.error().message());
    }
  }

  // The last test before the lock file, covering a stop that came during the loader or language
  // step.
  if (cancelled()) return cancel_error();
  logging::debug(kTarget, "Saving lock file");
  // needs_install() tests only that the file exists, so the content carries no meaning.
  if (auto written = shared::write_file_atomically(*instance_dir / kInstallLock, "ok"); !written) {
    return std::unexpected(Error::io(written.error()));
  }
  return {};
}

}  // namespace install
