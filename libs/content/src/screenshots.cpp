#include "content/screenshots.hpp"

#include <algorithm>
#include <array>

#include "instance_dirs.hpp"
#include "shared/utf8.hpp"

namespace content {

namespace fs = std::filesystem;

namespace {

bool is_picture_name(std::string_view name) {
  const auto dot = name.rfind('.');
  if (dot == std::string_view::npos || dot == 0) return false;  // ".png" has no extension
  std::string extension(name.substr(dot + 1));
  if (!shared::utf8::is_valid(extension)) return false;
  std::ranges::transform(extension, extension.begin(), [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  });
  constexpr std::array<std::string_view, 6> kExtensions{"png", "jpg", "jpeg", "gif", "webp", "bmp"};
  return std::ranges::find(kExtensions, extension) != kExtensions.end();
}

}  // namespace

std::expected<std::vector<std::string>, Error> list_screenshots(const fs::path& instances_root,
                                                                std::string_view instance_id) {
  auto entries = detail::instance_entries(instances_root, instance_id, "screenshots");
  if (!entries) return std::unexpected(entries.error());
  std::vector<std::string> files;
  for (const auto& entry : *entries) {
    std::error_code ec;
    if (!fs::is_regular_file(entry, ec) || !is_picture_name(entry.filename().native())) continue;
    files.push_back(shared::utf8::lossy(entry.native()));
  }
  std::ranges::stable_sort(files);
  return files;
}

}  // namespace content
