#pragma once
// The directory layout: where the launcher keeps its own files, the shared game
// files and the instances. Other libraries take their paths from here.

#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "storage/error.hpp"

namespace storage {

struct Locations;

// Built once per process; the order is the order of building.
struct LauncherPaths {
  std::filesystem::path launcher_dir;
  std::filesystem::path accounts_dir;
  std::filesystem::path authlib_injector_jar;
  std::filesystem::path cache_dir;
  std::filesystem::path logs_dir;
  std::filesystem::path music_dir;
  std::filesystem::path native_dir;
  std::filesystem::path temp_dir;
  std::filesystem::path config_file;
  std::filesystem::path minecraft_dir;
  std::filesystem::path libraries_dir;
  std::filesystem::path assets_dir;
  std::filesystem::path versions_dir;
  std::filesystem::path runtime_dir;
  std::filesystem::path instances_dir;

  bool operator==(const LauncherPaths&) const = default;
};

// The five shared game directories, handed to installation and launch.
struct GameDirs {
  std::filesystem::path minecraft_dir;
  std::filesystem::path libraries_dir;
  std::filesystem::path assets_dir;
  std::filesystem::path versions_dir;
  std::filesystem::path runtime_dir;

  static GameDirs from(const LauncherPaths& paths);
  bool operator==(const GameDirs&) const = default;
};

// A fresh "pelmo-launcher-<uuid>" folder for this run's temporary files in the
// first of `bases` where one can be made (the start uses TMPDIR, then /tmp);
// passing one over is logged. The error names each base and why it failed.
[[nodiscard]] std::expected<std::filesystem::path, Error> create_temp_dir(
    const std::vector<std::filesystem::path>& bases);

// Prints the error and ends the process with status 1: for start-up failures
// after which the launcher cannot run.
[[noreturn]] void fatal(const Error& error);

namespace platform {

// `XDG_DATA_HOME`/pelmo when that is set, UTF-8 and not empty, else
// `HOME`/.local/share/pelmo. Read from the environment at each call.
[[nodiscard]] std::expected<std::filesystem::path, Error> data_dir();

// data_dir()/locations.toml.
[[nodiscard]] std::expected<std::filesystem::path, Error> locations_file();

}  // namespace platform

namespace launcher {

// The file in the launcher folder whose lock (shared::lock_folder) the running
// launcher holds, so that a second copy never saves over the first's files.
inline constexpr std::string_view kLockFile = "launcher.lock";

// Builds a layout from the environment and `locations.toml` (or the record
// read from it), creating the temporary directory.
[[nodiscard]] std::expected<LauncherPaths, Error> build_paths();
[[nodiscard]] std::expected<LauncherPaths, Error> build_paths(const Locations& locations);

// For the composition root (the launcher, the tools): `build_paths()`, whose
// failure ends the process (see `fatal`). The layout is then handed down.
LauncherPaths build_paths_or_exit();
LauncherPaths build_paths_or_exit(const Locations& locations);

// `built` with its roots taken from `locations` again; the temporary
// directory stays the one `built` made.
[[nodiscard]] std::expected<LauncherPaths, Error> rebuild_paths(const LauncherPaths& built,
                                                                const Locations& locations);

// The three roots that locations.toml may move.
enum class Root { Launcher, Minecraft, Instances };

// A root the player chose that cannot be used as it stands.
struct RootTrouble {
  enum class Kind {
    Missing,     // nothing there: perhaps a drive that is not mounted
    NotAFolder,  // a file, or something else that is no folder
    Unusable,    // it cannot be looked at or written; `cause` says why
  };
  Root root = Root::Launcher;
  Kind kind = Kind::Missing;
  std::filesystem::path folder;
  std::string cause;  // the system's text, when there is one

  bool operator==(const RootTrouble&) const = default;
};

// The first of the launcher, Minecraft and instances roots that `locations`
// names and that is not a folder now. Such a root is never made at start-up:
// an empty folder on the drive's mount point would hide the player's data.
// Default roots are not looked at; start-up makes them.
[[nodiscard]] std::optional<RootTrouble> chosen_root_trouble(const LauncherPaths& paths,
                                                             const Locations& locations);

// The root's folder in `paths`, and the root's key in `locations`.
const std::filesystem::path& root_folder(const LauncherPaths& paths, Root root);
std::optional<std::filesystem::path>& root_choice(Locations& locations, Root root);
const std::optional<std::filesystem::path>& root_choice(const Locations& locations, Root root);

// Start-up: creates the music directory (its failure is the error: the
// launcher root is unusable), then the logs, native and Minecraft directories,
// whose failures are left to their users.
[[nodiscard]] std::expected<void, Error> ensure_dirs(const LauncherPaths& paths);

}  // namespace launcher

namespace minecraft {

// The fixed profile document that the Forge installer expects to find.
inline constexpr std::string_view kLauncherProfiles =
    "{\n"
    "    \"selectedProfile\": \"(Default)\",\n"
    "    \"profiles\": {\n"
    "        \"(Default)\": {\n"
    "            \"name\": \"(Default)\"\n"
    "        }\n"
    "    }\n"
    "}\n";

// assets_dir/indexes/<id>.json. The id comes from downloaded version documents,
// so one that is not a plain file name ("", ".", "..", a separator, NUL) is refused.
[[nodiscard]] std::expected<std::filesystem::path, Error> asset_index_path(
    const std::filesystem::path& assets_dir, std::string_view id);

// Whether a launcher_profiles.json text is kept: a JSON object with a
// "profiles" object.
bool launcher_profiles_usable(std::string_view text);

// Whether launcher_profiles.json in `minecraft_dir` is there and usable.
bool launcher_profiles_in_place(const std::filesystem::path& minecraft_dir);

// Writes launcher_profiles.json in `minecraft_dir` when it is missing or not
// usable (see above); a failure is logged and otherwise ignored.
void write_launcher_profiles(const std::filesystem::path& minecraft_dir);

}  // namespace minecraft

}  // namespace storage
