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
#include "content/mods/inspect.hpp"
#include "records/json.hpp"

template <>
inline constexpr std::string_view records::kUntaggedName<content::mods::ModIcon> = "ModIcon";

namespace content::mods::detail {

// The entry as text; nothing when it is absent, unreadable or not valid UTF-8.
std::optional<std::string> read_utf8_entry(const ModArchive& archive, std::string_view name);

// Leading U+FEFF marks removed.
std::string_view strip_boms(std::string_view text);

// ParseMetadata with "<file>: <message>".
Error metadata_error(std::string_view file, std::string_view message);

// A JSON metadata file read as the record T. `NotAModFile` when the entry is
// absent, unreadable or not UTF-8; the metadata error "<file>: <reason>" when it
// does not read. The text is prepared first.
template <class T>
[[nodiscard]] std::expected<T, Error> read_metadata_file(const ModArchive& archive,
                                                         std::string_view file) {
  auto text = read_utf8_entry(archive, file);
  if (!text) return std::unexpected(Error::not_a_mod_file());
  auto record = records::json::parse<T>(prepare_metadata_text(*text));
  if (!record) return std::unexpected(metadata_error(file, record.error()));
  return std::move(*record);
}

// A licence value: a string gives itself, an array its strings; with
// `object_name`, an object gives its string "name". Anything else gives none.
std::optional<std::vector<std::string>> license_from_json(
    const std::optional<nlohmann::json>& value, bool object_name);

}  // namespace content::mods::detail
