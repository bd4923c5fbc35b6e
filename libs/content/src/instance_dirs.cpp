/*
 * Builds paths inside an instance from an id and a subfolder, and lists what such folders hold.
 * Listing by id checks the id before the disk is touched and reports an unreadable folder, while
 * the plain file listing turns the same failure into an empty result.
 */
#include "instance_dirs.hpp"

#include "instance/instances.hpp"

namespace content::detail {

std::expected<void, Error> check_plain_name(std::string_view name) {
  if (!instance::is_valid_id(name)) {
    return std::unexpected(Error::io(std::make_error_code(std::errc::invalid_argument)));
  }
  return {};
}

std::expected<std::filesystem::path, Error> instance_subdir(
    const std::filesystem::path& instances_root, std::string_view instance_id,
    std::string_view sub) {
  // Must come before the join: an id of ".." would climb out of the root, and an absolute one
  // would replace it.
  if (auto checked = check_plain_name(instance_id); !checked) {
    return std::unexpected(checked.error());
  }
  return instances_root / std::string(instance_id) / std::string(sub);
}

namespace {

// Entries keep the type the directory stream reported, which spares a status
// call per file where it is enough.
std::expected<std::vector<std::filesystem::directory_entry>, std::error_code> entries_of(
    const std::filesystem::path& dir) {
  std::error_code ec;
  std::filesystem::directory_iterator it(dir, ec);
  if (ec) return std::unexpected(ec);
  std::vector<std::filesystem::directory_entry> entries;
  for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
    // A failure midway is not reported; the entries gathered so far are returned.
    if (ec) break;
    entries.push_back(*it);
  }
  return entries;
}

}  // namespace

std::expected<std::vector<std::filesystem::path>, Error> instance_entries(
    const std::filesystem::path& instances_root, std::string_view instance_id,
    std::string_view sub) {
  auto dir = instance_subdir(instances_root, instance_id, sub);
  if (!dir) return std::unexpected(dir.error());
  auto entries = entries_of(*dir);
  if (!entries) return std::unexpected(Error::io(entries.error()));
  std::vector<std::filesystem::path> paths;
  for (const auto& entry : *entries) paths.push_back(entry.path());
  return paths;
}

std::vector<std::filesystem::path> regular_files(const std::filesystem::path& dir) {
  std::vector<std::filesystem::path> files;
  auto entries = entries_of(dir);
  if (!entries) return files;
  for (const auto& entry : *entries) {
    std::error_code ec;
    // Follows links, so a link to a file counts; an entry whose status cannot be read, such as a
    // dangling link, is left out.
    if (entry.is_regular_file(ec) && !ec) files.push_back(entry.path());
  }
  return files;
}

}  // namespace content::detail
