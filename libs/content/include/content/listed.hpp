#pragma once
// The entries of an instance's content folders that the launcher shows. The
// instance page counts them and the content pages list every one of them,
// those that cannot be read with their reason, so a count and its page agree.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "content/error.hpp"

namespace content {

// An entry of a content list that cannot be read as what the list holds.
struct Unreadable {
  std::filesystem::path path;
  std::string name;  // the file name, invalid UTF-8 replaced
  Error error;
  bool operator==(const Unreadable&) const = default;
};

// `mods`: the regular files (links followed) whose lower-cased name contains
// ".jar", so disabled mods count too. A hidden name (a download still being
// written) is none.
bool is_listed_mod_name(std::string_view file_name);
// `resourcepacks`: every entry but the hidden ones.
bool is_listed_pack_name(std::string_view file_name);
// `screenshots`: the regular files (links followed) whose extension is png,
// jpg, jpeg, gif, webp or bmp in any letter case.
bool is_screenshot_name(std::string_view file_name);

// The entries under the instance's directory in directory order; none when the
// folder cannot be read. Worlds are the entries of `saves` holding a regular
// `level.dat`.
std::vector<std::filesystem::path> listed_mod_files(const std::filesystem::path& instance_dir);
std::vector<std::filesystem::path> listed_pack_entries(const std::filesystem::path& instance_dir);
std::vector<std::filesystem::path> listed_world_dirs(const std::filesystem::path& instance_dir);
std::vector<std::filesystem::path> listed_screenshot_files(
    const std::filesystem::path& instance_dir);

}  // namespace content
