#pragma once
// The JVM and game argument lists of a launch: conditional entries of the
// documents, the built-in defaults of older versions and the legacy one-line
// game arguments.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "version/document.hpp"
#include "version/rules.hpp"

namespace version {

struct ResolvedVersion;

// Versions whose minimum launcher version is below this use the default lists.
inline constexpr std::int32_t kArgumentsLauncherVersion = 21;

// Strings as they are; objects whose "rules" array allows give their "value"
// (a string, or an array made only of strings); everything else gives nothing.
std::vector<std::string> conditional_arguments(const std::vector<json::Value>& entries,
                                               const std::vector<std::string>& features,
                                               const Platform& platform = host_platform());

// Each use gets its own copy of the shared lists (19 and 26 entries).
std::vector<std::string> default_jvm_arguments();
std::vector<std::string> default_game_arguments();

// One document's step for each list; `resolved.minimum_launcher_version` must
// already include the document.
void merge_jvm_arguments(ResolvedVersion& resolved, const std::optional<Arguments>& arguments,
                         const std::vector<std::string>& features,
                         const Platform& platform = host_platform());
void merge_game_arguments(ResolvedVersion& resolved, const std::optional<Arguments>& arguments,
                          const std::vector<std::string>& features,
                          const Platform& platform = host_platform());

// Appends the words of a legacy argument line and regroups the list: each
// option once, where it was first met, with the values of its last occurrence
// ("--tweakClass" keeps the values of all of them).
void merge_legacy_arguments(ResolvedVersion& resolved,
                            const std::optional<std::string>& minecraft_arguments);

}  // namespace version
