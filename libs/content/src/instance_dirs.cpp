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
  if (auto checked = check_plain_name(instance_id); !checked) {
    return std::unexpected(checked.error());
  }
  return instances_root / std::string(instance_id) / std::string(sub);
}

}  // namespace content::detail
