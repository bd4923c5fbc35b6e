// Instance ids and the paths they name: which ids are valid, the id made from
// a typed name, and the folders an id or a version may lead to.

#include <string>
#include <utility>
#include <vector>

#include "instance/instances.hpp"
#include "instances_internal.hpp"
#include "shared/path_segment.hpp"

namespace fs = std::filesystem;

namespace instance {
namespace {

constexpr std::size_t kMaxIdBytes = 255;  // NAME_MAX of the usual Linux file systems

// Cuts `text` to at most `limit` bytes without splitting a UTF-8 sequence.
std::string cut_to(std::string text, std::size_t limit) {
  if (text.size() <= limit) return text;
  std::size_t end = limit;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  text.resize(end);
  return text;
}

}  // namespace

namespace detail {

std::string id_from_name(std::string_view name) {
  std::string id(name);
  for (char& c : id) {
    if (c == '/' || c == '\0') c = '_';
  }
  if (id == "." || id == "..") id.assign(id.size(), '_');
  return cut_to(std::move(id), kMaxIdBytes);
}

std::string with_counter(const std::string& base, int counter) {
  const std::string suffix = " " + std::to_string(counter);
  return cut_to(base, kMaxIdBytes - suffix.size()) + suffix;
}

std::expected<void, Error> check_version_folders(const InstanceConfig& config) {
  std::vector<std::string> names{config.runtime.minecraft};
  if (auto id = launch_version_id(config)) names.push_back(std::move(*id));
  for (const auto& name : names) {
    if (!name.empty() && !shared::is_path_segment(name)) {
      return std::unexpected(
          Error::invalid("the version \"" + name + "\" does not name one folder"));
    }
  }
  return {};
}

}  // namespace detail

bool is_valid_id(std::string_view id) {
  return shared::is_path_segment(id) && id.size() <= kMaxIdBytes;
}

std::expected<fs::path, Error> instance_dir(const fs::path& instances_root, std::string_view id) {
  if (!is_valid_id(id))
    return std::unexpected(Error::io("invalid instance id '" + std::string(id) + "'"));
  return instances_root / fs::path(std::string(id));
}

std::expected<fs::path, Error> background_path(const fs::path& instances_root,
                                               std::string_view id) {
  auto dir = instance_dir(instances_root, id);
  if (!dir) return std::unexpected(dir.error());
  return *dir / "background";
}

}  // namespace instance
