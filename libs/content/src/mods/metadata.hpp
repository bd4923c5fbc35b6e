#pragma once
// Helpers shared by the JSON metadata readers.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/error.hpp"
#include "content/mods/archive.hpp"
#include "content/mods/fabric.hpp"

namespace content::mods::detail {

// The entry as text; nothing when it is absent, unreadable or not valid UTF-8.
std::optional<std::string> read_utf8_entry(const ModArchive& archive, std::string_view name);

// ParseMetadata with "<file>: <message>".
Error metadata_error(std::string_view file, std::string_view message);

// An icon value that the record reader has already checked.
ModIcon icon_from_json(const nlohmann::json& value);

// A licence value: a string gives itself, an array its strings; with
// `object_name`, an object gives its string "name". Anything else gives none.
std::optional<std::vector<std::string>> license_from_json(const nlohmann::json* value,
                                                          bool object_name);

}  // namespace content::mods::detail
