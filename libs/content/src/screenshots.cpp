/*
 * Lists an instance's screenshots as sorted path texts, keeping only regular files whose names
 * pass is_screenshot_name.
 */
#include "content/screenshots.hpp"

#include <algorithm>

#include "content/listed.hpp"
#include "instance_dirs.hpp"
#include "shared/utf8.hpp"

namespace content {

namespace fs = std::filesystem;

std::expected<std::vector<std::string>, Error> list_screenshots(const fs::path& instances_root,
                                                                std::string_view instance_id) {
  auto entries = detail::instance_entries(instances_root, instance_id, "screenshots");
  if (!entries) return std::unexpected(entries.error());
  std::vector<std::string> files;
  for (const auto& entry : *entries) {
    std::error_code ec;
    if (!fs::is_regular_file(entry, ec) || !is_screenshot_name(entry.filename().native())) continue;
    // This is the whole path, not just the name, with invalid UTF-8 replaced.
    files.push_back(shared::utf8::lossy(entry.native()));
  }
  // Compares bytes, so within one folder "B.png" comes before "a.png".
  std::ranges::stable_sort(files);
  return files;
}

}  // namespace content
