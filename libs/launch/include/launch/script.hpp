#pragma once
// The launch script and the processes of a launch: the script that enters the
// instance directory, runs the user's pre-launch command and replaces itself
// with Java; the game started through `bash`; the post-launch command.

#include <sys/types.h>

#include <cstdint>
#include <expected>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "launch/error.hpp"
#include "launch/options.hpp"
#include "shared/text.hpp"

namespace launch {

inline constexpr std::string_view kScriptName = "pelmo-launch.sh";

// <instance dir>/.cache/pelmo-launch.sh
std::filesystem::path launch_script_path(const std::filesystem::path& instance_dir);

// The text between single quotes, each quote inside written as '\''; the shell
// reads it back as exactly this text and expands nothing in it.
using shared::text::shell_word;

// What Java receives of the command list: elements enclosed in double quotes
// lose them, empty elements are left out.
std::vector<std::string> command_words(const std::vector<std::string>& arguments);

std::string launch_script_text(const std::filesystem::path& instance_dir,
                               const LaunchOptions& options, const std::filesystem::path& java,
                               const std::vector<std::string>& arguments,
                               std::uint64_t created_at_ms);

// Writes the script (mode 0700: it holds the access token) atomically.
[[nodiscard]] std::expected<std::filesystem::path, Error> write_launch_script(
    const std::filesystem::path& instance_dir, const LaunchOptions& options,
    const std::filesystem::path& java, const std::vector<std::string>& arguments);

// A started game: `bash` running the script, its standard output piped to us.
struct GameProcess {
  pid_t pid = -1;
  int stdout_fd = -1;  // owned by whoever reads it (the output watcher)
};

// Starts `bash` with the script; standard input and error, the environment and
// the working directory are inherited.
[[nodiscard]] std::expected<GameProcess, Error> spawn_game(const std::filesystem::path& script);

// Starts `sh -c command` without waiting for it (its exit is collected in the
// background); a failure to start it is ignored.
void run_post_launch_command(const std::string& command);

}  // namespace launch
