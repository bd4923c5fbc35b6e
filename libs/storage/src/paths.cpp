/*
 * Derives the launcher's directory layout from the environment and the chosen roots, and makes the
 * run's temporary directory. Building goes from the data directory to the temporary directory to
 * layout, which only joins paths; rebuild_paths repeats the joining with the old temporary
 * directory. A finished layout can then be checked by chosen_root_trouble and filled by
 * ensure_dirs. The check has to come first, since ensure_dirs creates a missing launcher or
 * Minecraft root. The last part covers the asset index path and the profiles document inside the
 * Minecraft directory.
 */
#include "storage/paths.hpp"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "logging/log.hpp"
#include "shared/atomic_file.hpp"
#include "shared/path_segment.hpp"
#include "shared/utf8.hpp"
#include "storage/files.hpp"
#include "storage/locations.hpp"
#include "uuid/uuid.hpp"

namespace fs = std::filesystem;

namespace storage {
namespace {

// An environment variable that is set and holds UTF-8 text.
std::optional<std::string> env_text(const char* name) {
  const char* value = std::getenv(name);
  // Text that is not UTF-8 counts as not set. An empty value is passed on, so a caller that cares
  // has to test for it.
  if (value == nullptr || !shared::utf8::is_valid(value)) return std::nullopt;
  return std::string(value);
}

// TMPDIR when it is set, then /tmp: a TMPDIR that cannot be used (read-only,
// a file, full) is passed over. An empty TMPDIR would put the directory into
// whatever the working directory is.
std::vector<fs::path> temp_bases() {
  std::vector<fs::path> bases;
  const char* value = std::getenv("TMPDIR");
  // A TMPDIR of /var/tmp gives the bases /var/tmp and /tmp; one of /tmp gives only /tmp, which is
  // then not tried twice.
  if (value != nullptr && *value != '\0' && fs::path(value) != "/tmp") bases.emplace_back(value);
  bases.emplace_back("/tmp");
  return bases;
}

}  // namespace

std::expected<fs::path, Error> create_temp_dir(const std::vector<fs::path>& bases) {
  std::string why;
  for (const fs::path& base : bases) {
    fs::path dir = base / ("pelmo-launcher-" + uuid::Uuid::random_v4().to_string());
    std::error_code ec;
    // Makes a missing base as well, and an existing directory is no error to it; the random UUID
    // is what keeps one run's folder apart from another's.
    fs::create_directories(dir, ec);
    if (!ec) {
      // Here the text holds the failures of the bases passed over; it is empty when the first one
      // worked.
      if (!why.empty()) logging::warn("storage", "temporary files go to {}: {}", dir.string(), why);
      return dir;
    }
    if (!why.empty()) why += "; ";
    why += shared::utf8::lossy(base.string()) + ": " + ec.message();
  }
  return std::unexpected(Error(Error::Kind::TempDir, why));
}

namespace {

std::expected<fs::path, Error> create_run_temp_dir() {
  return storage::create_temp_dir(temp_bases());
}

}  // namespace

GameDirs GameDirs::from(const LauncherPaths& paths) {
  return {paths.minecraft_dir, paths.libraries_dir, paths.assets_dir, paths.versions_dir,
          paths.runtime_dir};
}

void fatal(const Error& error) {
  std::fprintf(stderr, "%s\n", error.message().c_str());
  // Needed because _Exit runs no destructors or exit handlers and need not flush open streams.
  std::fflush(stderr);
  std::_Exit(1);
}

namespace platform {

std::expected<fs::path, Error> data_dir() {
  // A variable that is set but empty falls through to HOME. With XDG_DATA_HOME=/data the result is
  // /data/pelmo.
  if (auto xdg = env_text("XDG_DATA_HOME"); xdg && !xdg->empty()) return fs::path(*xdg) / "pelmo";
  auto home = env_text("HOME");
  if (!home) return std::unexpected(Error(Error::Kind::NoHome));
  return fs::path(*home) / ".local/share" / "pelmo";
}

std::expected<fs::path, Error> locations_file() {
  auto dir = data_dir();
  if (!dir) return std::unexpected(dir.error());
  return *dir / "locations.toml";
}

}  // namespace platform

namespace launcher {

namespace {

LauncherPaths layout(const fs::path& data, const Locations& locations, fs::path temp_dir) {
  LauncherPaths p;
  // Each root falls back to the data directory by itself, not to the launcher root. With data in
  // /d and only the launcher moved to /l, logs are in /l/logs while Minecraft stays in
  // /d/minecraft.
  p.launcher_dir = locations.launcher.value_or(data);
  const fs::path minecraft = locations.minecraft.value_or(data / "minecraft");
  const fs::path instances = locations.instances.value_or(data / "instances");
  p.temp_dir = std::move(temp_dir);
  p.accounts_dir = p.launcher_dir / "accounts";
  p.authlib_injector_jar = p.launcher_dir / "authlib-injector.jar";
  // The cache follows HOME even when the launcher root was moved. The other branch is reached when
  // XDG_DATA_HOME alone supplied the data directory.
  if (auto home = env_text("HOME")) {
    p.cache_dir = fs::path(*home) / ".cache/pelmo-launcher";
  } else {
    p.cache_dir = p.launcher_dir / "cache";
  }
  p.logs_dir = p.launcher_dir / "logs";
  p.music_dir = p.launcher_dir / "music";
  p.native_dir = p.launcher_dir / "native";
  p.config_file = p.launcher_dir / "config.toml";
  p.minecraft_dir = minecraft;
  p.libraries_dir = minecraft / "libraries";
  p.assets_dir = minecraft / "assets";
  p.versions_dir = minecraft / "versions";
  p.runtime_dir = minecraft / "runtime";
  p.instances_dir = instances;
  return p;
}

}  // namespace

std::expected<LauncherPaths, Error> build_paths() {
  return build_paths(locations::load());
}

std::expected<LauncherPaths, Error> build_paths(const Locations& locations) {
  // Comes before the temporary directory, so that a failure here leaves no stray folder behind.
  auto data = platform::data_dir();
  if (!data) return std::unexpected(data.error());
  auto temp = create_run_temp_dir();
  if (!temp) return std::unexpected(temp.error());
  return layout(*data, locations, std::move(*temp));
}

LauncherPaths build_paths_or_exit() {
  return build_paths_or_exit(locations::load());
}

LauncherPaths build_paths_or_exit(const Locations& locations) {
  auto built = build_paths(locations);
  // Does not return, so the value below is there.
  if (!built) fatal(built.error());
  return std::move(*built);
}

std::expected<LauncherPaths, Error> rebuild_paths(const LauncherPaths& built,
                                                  const Locations& locations) {
  auto data = platform::data_dir();
  if (!data) return std::unexpected(data.error());
  // Creates and moves nothing on disk; only the paths are worked out anew.
  return layout(*data, locations, built.temp_dir);
}

const fs::path& root_folder(const LauncherPaths& paths, Root root) {
  switch (root) {
    case Root::Launcher:
      return paths.launcher_dir;
    case Root::Minecraft:
      return paths.minecraft_dir;
    case Root::Instances:
      break;
  }
  return paths.instances_dir;
}

const std::optional<fs::path>& root_choice(const Locations& locations, Root root) {
  switch (root) {
    case Root::Launcher:
      return locations.launcher;
    case Root::Minecraft:
      return locations.minecraft;
    case Root::Instances:
      break;
  }
  return locations.instances;
}

std::optional<fs::path>& root_choice(Locations& locations, Root root) {
  // The cast is sound because the caller's record is not const. Without as_const the call would
  // pick this same overload and recurse without end.
  return const_cast<std::optional<fs::path>&>(root_choice(std::as_const(locations), root));
}

std::optional<RootTrouble> chosen_root_trouble(const LauncherPaths& paths,
                                               const Locations& locations) {
  for (Root root : {Root::Launcher, Root::Minecraft, Root::Instances}) {
    if (!root_choice(locations, root)) continue;
    const fs::path& folder = root_folder(paths, root);
    std::error_code ec;
    // An empty root makes its paths relative: they lie in the working directory.
    const fs::file_status status =
        fs::status(folder.empty() ? fs::path(".") : folder, ec);  // through a link, as its users go
    // A directory leads on to the next root, and every other case returns, so the first trouble in
    // the order launcher, Minecraft, instances is the one reported.
    switch (status.type()) {
      case fs::file_type::directory:
        continue;
      case fs::file_type::not_found:
        // A part of the way that is a file ("not a directory") reads as missing
        // too: creating it then fails and says so.
        return RootTrouble{root, RootTrouble::Kind::Missing, folder, {}};
      // A status that could not be read, for example for want of permission, comes with an error
      // code. An unknown type may come without one, and the cause is then empty.
      case fs::file_type::none:
      case fs::file_type::unknown:
        return RootTrouble{root, RootTrouble::Kind::Unusable, folder,
                           ec ? ec.message() : std::string()};
      default:
        return RootTrouble{root, RootTrouble::Kind::NotAFolder, folder, {}};
    }
  }
  return std::nullopt;
}

std::expected<void, Error> ensure_dirs(const LauncherPaths& p) {
  std::error_code ec;
  // Makes the parents too, so this one call also creates the launcher root and shows whether it
  // can be written to when the folder is new.
  fs::create_directories(p.music_dir, ec);
  if (ec) return std::unexpected(Error(Error::Kind::DataDir, ec.message()));
  for (const auto* dir : {&p.logs_dir, &p.native_dir, &p.minecraft_dir}) {
    fs::create_directories(*dir, ec);  // their users report a failure when they need them
  }
  return {};
}

}  // namespace launcher

namespace minecraft {

std::expected<fs::path, Error> asset_index_path(const fs::path& assets_dir, std::string_view id) {
  // Tested before the join, because an id such as "../x" would lead out of the indexes folder. The
  // id "5" gives indexes/5.json.
  if (!shared::is_path_segment(id)) {
    return std::unexpected(Error(Error::Kind::InvalidAssetIndexId, std::string(id)));
  }
  return assets_dir / "indexes" / (std::string(id) + ".json");
}

bool launcher_profiles_usable(std::string_view text) {
  // The false turns exceptions off: a syntax error gives a discarded value, tested next.
  // {"profiles": {}} is usable, while [] and {"profiles": []} are not.
  auto document = nlohmann::json::parse(text, nullptr, false);
  if (document.is_discarded() || !document.is_object()) return false;
  auto profiles = document.find("profiles");
  return profiles != document.end() && profiles->is_object();
}

bool launcher_profiles_in_place(const fs::path& minecraft_dir) {
  auto existing = read_whole_file(minecraft_dir / "launcher_profiles.json");
  // A file that cannot be read counts the same as a missing one, so write_launcher_profiles then
  // tries to replace it.
  return existing && launcher_profiles_usable(*existing);
}

void write_launcher_profiles(const fs::path& minecraft_dir) {
  // Another launcher sharing this Minecraft root keeps its profiles here: only
  // a missing or unusable document is replaced.
  if (launcher_profiles_in_place(minecraft_dir)) return;
  // The Minecraft directory is not created at this point; ensure_dirs is what makes it.
  auto written =
      shared::write_file_atomically(minecraft_dir / "launcher_profiles.json", kLauncherProfiles);
  if (!written) {
    logging::error("storage::minecraft",
                   "Unable to override launcher_profile.json, forge may not install properly: {}",
                   written.error().message());
  }
}

}  // namespace minecraft

}  // namespace storage
