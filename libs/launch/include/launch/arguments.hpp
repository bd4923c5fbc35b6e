#pragma once
// The game's command line after the Java executable: JVM options, class path,
// main class and game arguments, filled in from the version's templates.

#include <cstddef>
#include <expected>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "launch/error.hpp"
#include "launch/options.hpp"
#include "storage/paths.hpp"
#include "version/resolved.hpp"

namespace launch::arguments {

// Variable name (exact, case-sensitive) to value.
using ArgumentVariables = std::map<std::string, std::string, std::less<>>;

// Replaces every "${name}" (the name holds no line break) by its value, or by
// the bare name when the set lacks it. Values are inserted as they are.
std::string substitute_variables(std::string_view text, const ArgumentVariables& variables);

// A path as text: its bytes read as UTF-8, invalid sequences replaced.
std::string path_text(const std::filesystem::path& path);

// <versions>/<version id>/pelmo-natives
std::filesystem::path natives_directory(const std::filesystem::path& versions,
                                        std::string_view version_id);
// <versions>/<id>/<id>.jar
std::filesystem::path version_jar_path(const std::filesystem::path& versions, std::string_view id);

// Unpacks one natives archive into `target`. Never fails: an archive that is
// missing, unreadable, encrypted or corrupt loses the rest of its entries.
// Entries named by an absolute path or with a ".." step are never written.
void extract_natives(const std::filesystem::path& archive, const std::filesystem::path& target);

// Walks the resolved libraries once: each artifact gives its class-path entry,
// each native archive is unpacked into the natives directory on the way.
class ClasspathEntries {
 public:
  ClasspathEntries(const storage::GameDirs& dirs, const version::ResolvedVersion& version);
  std::optional<std::string> next();

 private:
  const storage::GameDirs& dirs_;
  const version::ResolvedVersion& version_;
  std::size_t index_ = 0;
};

// The game's logging configuration: every message is printed without lookups.
std::string_view log4j2_xml();

// Writes the logging configuration when nothing is at `path`; an existing file
// is used whatever it holds.
[[nodiscard]] std::expected<void, Error> ensure_log4j2_xml(const std::filesystem::path& path);

// Extra arguments typed by the user, split into words as a shell would split
// them (quotes and backslashes honoured, nothing expanded or run).
std::vector<std::string> split_words(std::string_view text);

// Who the game runs as.
struct AccountIdentity {
  std::string player_name;
  std::string uuid;  // lower-case hyphenated
  std::string access_token;
  std::string user_type;  // "msa" or "mojang"
};

// What the command line takes besides the options and the resolved version.
struct CommandInputs {
  storage::GameDirs dirs;
  std::filesystem::path instance_dir;      // the game directory
  std::string minecraft;                   // the instance's plain game version
  std::vector<std::string> agent_options;  // authlib-injector's, for Yggdrasil accounts
  AccountIdentity identity;
  std::string launcher_version;
  unsigned cores = 1;  // for the parallel collector's thread count
};

ArgumentVariables jvm_variables(const CommandInputs& inputs, const LaunchOptions& options,
                                const version::ResolvedVersion& version, std::string classpath);
// Fails with BadVersionJson "assets" for a version without assets value.
[[nodiscard]] std::expected<ArgumentVariables, Error> game_variables(
    const CommandInputs& inputs, const LaunchOptions& options,
    const version::ResolvedVersion& version);

// `options` must have the heap sized. Unpacks the natives and writes
// log4j2.xml on the way.
[[nodiscard]] std::expected<std::vector<std::string>, Error> build_command_arguments(
    const CommandInputs& inputs, const LaunchOptions& options,
    const version::ResolvedVersion& version);

}  // namespace launch::arguments
