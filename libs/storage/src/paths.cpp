#include "storage/paths.hpp"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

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
  if (value == nullptr || !shared::utf8::is_valid(value)) return std::nullopt;
  return std::string(value);
}

fs::path system_temp_dir() {
  // An empty TMPDIR would put the directory into whatever the working directory is.
  const char* value = std::getenv("TMPDIR");
  if (value == nullptr || *value == '\0') return "/tmp";
  return value;
}

std::expected<fs::path, Error> create_temp_dir() {
  fs::path dir = system_temp_dir() / ("pelmo-launcher-" + uuid::Uuid::random_v4().to_string());
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) return std::unexpected(Error(Error::Kind::TempDir, ec.message()));
  return dir;
}

}  // namespace

GameDirs GameDirs::from(const LauncherPaths& paths) {
  return {paths.minecraft_dir, paths.libraries_dir, paths.assets_dir, paths.versions_dir,
          paths.runtime_dir};
}

void fatal(const Error& error) {
  std::fprintf(stderr, "%s\n", error.message().c_str());
  std::fflush(stderr);
  std::_Exit(1);
}

namespace platform {

std::expected<fs::path, Error> data_dir() {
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

std::expected<LauncherPaths, Error> build_paths() {
  auto data = platform::data_dir();
  if (!data) return std::unexpected(data.error());
  const Locations locations = locations::load();

  LauncherPaths p;
  p.launcher_dir = locations.launcher.value_or(*data);
  const fs::path minecraft = locations.minecraft.value_or(*data / "minecraft");
  const fs::path instances = locations.instances.value_or(*data / "instances");

  auto temp = create_temp_dir();
  if (!temp) return std::unexpected(temp.error());
  p.temp_dir = *temp;

  p.accounts_dir = p.launcher_dir / "accounts";
  p.authlib_injector_jar = p.launcher_dir / "authlib-injector.jar";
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

LauncherPaths build_paths_or_exit() {
  auto built = build_paths();
  if (!built) fatal(built.error());
  return std::move(*built);
}

std::expected<void, Error> ensure_dirs(const LauncherPaths& p) {
  std::error_code ec;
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
  if (!shared::is_path_segment(id)) {
    return std::unexpected(Error(Error::Kind::InvalidAssetIndexId, std::string(id)));
  }
  return assets_dir / "indexes" / (std::string(id) + ".json");
}

bool launcher_profiles_usable(std::string_view text) {
  auto document = nlohmann::json::parse(text, nullptr, false);
  if (document.is_discarded() || !document.is_object()) return false;
  auto profiles = document.find("profiles");
  return profiles != document.end() && profiles->is_object();
}

bool launcher_profiles_in_place(const fs::path& minecraft_dir) {
  auto existing = read_whole_file(minecraft_dir / "launcher_profiles.json");
  return existing && launcher_profiles_usable(*existing);
}

void write_launcher_profiles(const fs::path& minecraft_dir) {
  // Another launcher sharing this Minecraft root keeps its profiles here: only
  // a missing or unusable document is replaced.
  if (launcher_profiles_in_place(minecraft_dir)) return;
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
