#include "metadata.hpp"

#include "content/mods/inspect.hpp"
#include "shared/utf8.hpp"

namespace content::mods::detail {

std::optional<std::string> read_utf8_entry(const ModArchive& archive, std::string_view name) {
  auto bytes = archive.read(name);
  if (!bytes || !shared::utf8::is_valid(*bytes)) return std::nullopt;
  return bytes;
}

Error metadata_error(std::string_view file, std::string_view message) {
  std::string text(file);
  text += ": ";
  text += message;
  return Error::parse_metadata(std::move(text));
}

std::expected<MetadataFile, Error> read_metadata_file(const ModArchive& archive,
                                                      std::string_view file,
                                                      const content::detail::Schema& schema) {
  auto text = read_utf8_entry(archive, file);
  if (!text) return std::unexpected(Error::not_a_mod_file());
  auto doc = content::detail::JsonDoc::parse(prepare_metadata_text(*text));
  if (!doc) return std::unexpected(metadata_error(file, doc.error()));
  // The record points into the document's heap storage, which the move keeps.
  MetadataFile parsed{std::move(*doc), {}};
  auto root = content::detail::read_record(parsed.doc, parsed.doc.root(), schema);
  if (!root) return std::unexpected(metadata_error(file, root.error()));
  parsed.root = std::move(*root);
  return parsed;
}

ModIcon icon_from_json(const nlohmann::json& value) {
  if (value.is_string()) return value.get<std::string>();
  std::unordered_map<std::string, std::string> sizes;
  for (const auto& [key, path] : value.items()) sizes[key] = path.get<std::string>();
  return sizes;
}

std::optional<std::vector<std::string>> license_from_json(const nlohmann::json* value,
                                                          bool object_name) {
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
