#include "metadata.hpp"

#include "shared/utf8.hpp"

namespace content::mods::detail {

std::optional<std::string> read_utf8_entry(const ModArchive& archive, std::string_view name) {
  auto bytes = archive.read(name);
  if (!bytes || !shared::utf8::is_valid(*bytes)) return std::nullopt;
  return bytes;
}

std::string_view strip_boms(std::string_view text) {
  static constexpr std::string_view kBom = "\xEF\xBB\xBF";
  while (text.starts_with(kBom)) text.remove_prefix(kBom.size());
  return text;
}

Error metadata_error(std::string_view file, std::string_view message) {
  std::string text(file);
  text += ": ";
  text += message;
  return Error::parse_metadata(std::move(text));
}

std::optional<std::vector<std::string>> license_from_json(
    const std::optional<nlohmann::json>& value, bool object_name) {
  if (!value) return std::nullopt;
  if (value->is_string()) return std::vector<std::string>{value->get<std::string>()};
  if (value->is_array()) {
    std::vector<std::string> out;
    for (const auto& element : *value) {
      if (element.is_string()) out.push_back(element.get<std::string>());
    }
    return out;
  }
  if (object_name && value->is_object()) {
    auto name = value->find("name");
    if (name != value->end() && name->is_string()) {
      return std::vector<std::string>{name->get<std::string>()};
    }
  }
  return std::nullopt;
}

}  // namespace content::mods::detail
