#include "content/mods/fabric.hpp"

#include <charconv>

#include "../json_record.hpp"
#include "metadata.hpp"

namespace content::mods {

using content::detail::Field;
using content::detail::FieldType;
using content::detail::Schema;
using nlohmann::json;

namespace {

constexpr Field kJarsEntryFields[] = {{"file", FieldType::String, true}};
constexpr Schema kJarsEntry{"JarsEntry", kJarsEntryFields};

constexpr Field kFabricFields[] = {
    {"schemaVersion", FieldType::Byte, true},
    {"id", FieldType::String, true},
    {"version", FieldType::String, true},
    {"provides", FieldType::StringList},
    {"environment", FieldType::String},
    {"entrypoints", FieldType::Any},
    {"jars", FieldType::RecordList, false, &kJarsEntry},
    {"languageAdapters", FieldType::Any},
    {"mixins", FieldType::Any},
    {"depends", FieldType::AnyMap},
    {"recommends", FieldType::AnyMap},
    {"suggests", FieldType::AnyMap},
    {"breaks", FieldType::AnyMap},
    {"conflicts", FieldType::AnyMap},
    {"name", FieldType::String},
    {"description", FieldType::String},
    {"contact", FieldType::Any},
    {"authors", FieldType::AnyList},
    {"contributors", FieldType::AnyList},
    {"license", FieldType::Any},
    {"icon", FieldType::Icon},
    {"custom", FieldType::Any},
};
constexpr Schema kFabricModMetadata{"FabricModMetadata", kFabricFields};

// 0 for anything that is not one or more ASCII digits (after at most one "+")
// fitting in 64 bits.
std::uint64_t icon_size(std::string_view key) {
  if (key.starts_with('+')) key.remove_prefix(1);
  if (key.empty()) return 0;
  std::uint64_t value = 0;
  auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), value);
  if (ec != std::errc() || end != key.data() + key.size()) return 0;
  return value;
}

ResolvedAuthorInfo author_from(const json& element) {
  if (element.is_string()) return {element.get<std::string>(), std::nullopt};
  if (element.is_object()) {
    auto name = element.find("name");
    if (name != element.end() && name->is_string()) return {name->get<std::string>(), std::nullopt};
  }
  return {"", std::nullopt};
}

}  // namespace

std::string select_icon_path(const ModIcon& icon) {
  if (const auto* path = std::get_if<std::string>(&icon)) return *path;
  const auto& sizes = std::get<1>(icon);
  std::string best;
  std::uint64_t best_size = 0;
  bool first = true;
  for (const auto& [key, path] : sizes) {
    std::uint64_t size = icon_size(key);
    if (first || size >= best_size) {
      best = path;
      best_size = size;
      first = false;
    }
  }
  return best;
}

InspectResult read_fabric_mod(const ModArchive& archive) {
  auto file = detail::read_metadata_file(archive, "fabric.mod.json", kFabricModMetadata);
  if (!file) return std::unexpected(file.error());
  const content::detail::Record& record = file->root;

  ResolvedMod mod;
  mod.name = record.string("name").value_or(*record.string("id"));
  mod.description = record.string("description");
  mod.version = record.string("version");
  if (const json* authors = record.get("authors")) {
    for (const auto& element : *authors) mod.authors.push_back(author_from(element));
  }
  mod.license = detail::license_from_json(record.get("license"), false);
  if (const json* icon = record.get("icon")) {
    mod.icon = read_icon(archive, select_icon_path(detail::icon_from_json(*icon)));
  }
  if (const json* depends = record.get("depends")) {
    for (const auto& [key, value] : depends->items()) {
      if (key == "minecraft") mod.depends.minecraft = value;
      if (key == "fabricloader") mod.depends.mod_loader = value;
      if (key == "java") mod.depends.java = value;
    }
  }
  mod.loader = ModKind::Fabric;

  std::vector<std::string> jar_paths;
  if (const json* jars = record.get("jars")) {
    for (const auto& entry : *jars) {
      jar_paths.push_back(
          *content::detail::read_record(file->doc, entry, kJarsEntry)->string("file"));
    }
  }
  std::vector<ResolvedMod> mods{std::move(mod)};
  for (auto& embedded : read_listed_jars(archive, jar_paths)) mods.push_back(std::move(embedded));
  return mods;
}

}  // namespace content::mods
