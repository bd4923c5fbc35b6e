#pragma once
// Helpers shared by the JSON metadata readers.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "../json_record.hpp"
#include "content/error.hpp"
#include "content/mods/archive.hpp"
#include "content/mods/fabric.hpp"

namespace content::mods::detail {

// The entry as text; nothing when it is absent, unreadable or not valid UTF-8.
std::optional<std::string> read_utf8_entry(const ModArchive& archive, std::string_view name);

// ParseMetadata with "<file>: <message>".
Error metadata_error(std::string_view file, std::string_view message);

// A JSON metadata file, parsed and checked against its record.
struct MetadataFile {
  content::detail::JsonDoc doc;
  content::detail::Record root;  // points into `doc`
};

// `NotAModFile` when the entry is absent, unreadable or not UTF-8; the metadata
// error "<file>: <reason>" when it does not parse. The text is prepared first.
std::expected<MetadataFile, Error> read_metadata_file(const ModArchive& archive,
                                                      std::string_view file,
                                                      const content::detail::Schema& schema);

// An icon value that the record reader has already checked.
ModIcon icon_from_json(const nlohmann::json& value);

// A licence value: a string gives itself, an array its strings; with
// `object_name`, an object gives its string "name". Anything else gives none.
std::optional<std::vector<std::string>> license_from_json(const nlohmann::json* value,
                                                          bool object_name);

}  // namespace content::mods::detail
