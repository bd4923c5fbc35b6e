/*
 * Decides which entries of an instance's folders count as mods, resource packs, worlds and
 * screenshots. The name rules are separate functions that need no disk access, and the listing
 * functions apply them to one folder each, adding a file check where the kind calls for it.
 * Results come in directory order, unsorted.
 */
#include "content/listed.hpp"

#include <algorithm>
#include <array>
#include <system_error>

#include "shared/text.hpp"
#include "shared/utf8.hpp"

namespace content {

namespace fs = std::filesystem;

namespace {

bool is_hidden(std::string_view name) {
  return name.starts_with('.');
}

bool is_regular(const fs::path& path) {
  std::error_code ec;
  // The error code overload does not throw; a missing or unreadable path counts as not regular.
  return fs::is_regular_file(path, ec);
}

// A folder that is missing or cannot be opened gives an empty list, and a failure midway ends the
// list early, so callers cannot tell these from a short folder.
template <class Keep>
std::vector<fs::path> entries(const fs::path& dir, Keep keep) {
  std::vector<fs::path> out;
  std::error_code ec;
  fs::directory_iterator it(dir, ec);
  if (ec) return out;
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) break;
    if (keep(it->path())) out.push_back(it->path());
  }
  return out;
}

}  // namespace

// Looks for ".jar" anywhere in the name, so "a.jar.disabled" and "A.JAR" are listed too.
bool is_listed_mod_name(std::string_view file_name) {
  return !is_hidden(file_name) &&
         shared::text::ascii_lower(file_name).find(".jar") != std::string::npos;
}

bool is_listed_pack_name(std::string_view file_name) {
  return !is_hidden(file_name);
}

bool is_screenshot_name(std::string_view name) {
  const auto dot = name.rfind('.');
  if (dot == std::string_view::npos || dot == 0) return false;  // ".png" has no extension
  // Only the part after the last dot counts: "shot.PNG" passes as "png", "shot.png.txt" does not.
  std::string extension(name.substr(dot + 1));
  if (!shared::utf8::is_valid(extension)) return false;
  extension = shared::text::ascii_lower(extension);
  constexpr std::array<std::string_view, 6> kExtensions{"png", "jpg", "jpeg", "gif", "webp", "bmp"};
  return std::ranges::find(kExtensions, extension) != kExtensions.end();
}

std::vector<fs::path> listed_mod_files(const fs::path& instance_dir) {
  return entries(instance_dir / "mods", [](const fs::path& path) {
    return is_listed_mod_name(path.filename().native()) && is_regular(path);
  });
}

std::vector<fs::path> listed_pack_entries(const fs::path& instance_dir) {
  return entries(instance_dir / "resourcepacks", [](const fs::path& path) {
    return is_listed_pack_name(path.filename().native());
  });
}

std::vector<fs::path> listed_world_dirs(const fs::path& instance_dir) {
  // A folder is a world when it holds a level.dat file; a stray file in "saves" fails the same
  // test.
  return entries(instance_dir / "saves",
                 [](const fs::path& path) { return is_regular(path / "level.dat"); });
}

std::vector<fs::path> listed_screenshot_files(const fs::path& instance_dir) {
  return entries(instance_dir / "screenshots", [](const fs::path& path) {
    return is_screenshot_name(path.filename().native()) && is_regular(path);
  });
}

}  // namespace content
