#include "content/mods/quilt.hpp"

#include "../json_record.hpp"
#include "metadata.hpp"

namespace content::mods {

using content::detail::Field;
using content::detail::FieldType;
using content::detail::Record;
using content::detail::Schema;
using nlohmann::json;

namespace {

constexpr Field kMetadataFields[] = {
    {"name", FieldType::String},
    {"description", FieldType::String},
    {"contributors", FieldType::StringMap},
    {"contact", FieldType::StringMap},
    {"license", FieldType::Any},
    {"icon", FieldType::Icon},
    {"fabric_icon", FieldType::Icon},
};
constexpr Schema kQuiltMetadata{"QuiltMetadata", kMetadataFields};

constexpr Field kLoaderFields[] = {
    {"group", FieldType::String, true},
    {"id", FieldType::String, true},
    {"version", FieldType::String, true},
    {"provides", FieldType::AnyList},
    {"metadata", FieldType::Record, false, &kQuiltMetadata},
    {"entrypoints", FieldType::Any},
    {"jars", FieldType::StringList},
    {"language_adapters", FieldType::Any},
    {"depends", FieldType::AnyList},
    {"breaks", FieldType::AnyList},
    {"load_type", FieldType::String},
    {"minecraft", FieldType::Any},
};
constexpr Schema kQuiltLoaderData{"QuiltLoaderData", kLoaderFields};

constexpr Field kQuiltFields[] = {
    {"schema_version", FieldType::Byte, true},
    {"quilt_loader", FieldType::Record, true, &kQuiltLoaderData},
    {"mixin", FieldType::Any},
};
constexpr Schema kQuiltModMetadata{"QuiltModMetadata", kQuiltFields};

void apply_depends(const json& list, ResolvedDepends& depends) {
  for (const auto& element : list) {
    std::string id;
    json requirement = "*";
    if (element.is_string()) {
      id = element.get<std::string>();
    } else if (element.is_object()) {
      auto it = element.find("id");
      if (it != element.end() && it->is_string()) id = it->get<std::string>();
      if (auto versions = element.find("versions"); versions != element.end())
        requirement = *versions;
    } else {
      continue;
    }
    if (id == "minecraft") depends.minecraft = requirement;
    if (id == "quilt_loader" || id == "fabricloader") depends.mod_loader = requirement;
    if (id == "java") depends.java = requirement;
  }
}

}  // namespace

InspectResult read_quilt_mod(const ModArchive& archive) {
  auto file = detail::read_metadata_file(archive, "quilt.mod.json", kQuiltModMetadata);
  if (!file) return std::unexpected(file.error());
  // Both nested records were checked with the root.
  Record loader =
      *content::detail::read_record(file->doc, *file->root.get("quilt_loader"), kQuiltLoaderData);
  std::optional<Record> metadata;
  if (const json* m = loader.get("metadata")) {
    metadata = *content::detail::read_record(file->doc, *m, kQuiltMetadata);
  }

  ResolvedMod mod;
  mod.name = *loader.string("id");
  mod.version = loader.string("version");
  if (metadata) {
    if (auto name = metadata->string("name")) mod.name = *name;
    mod.description = metadata->string("description");
    if (const json* contributors = metadata->get("contributors")) {
      for (const auto& [name, role] : contributors->items())
        mod.authors.push_back({name, std::nullopt});
    }
    mod.license = detail::license_from_json(metadata->get("license"), true);
    const json* icon = metadata->get("icon");
    if (!icon) icon = metadata->get("fabric_icon");
    if (icon) mod.icon = read_icon(archive, select_icon_path(detail::icon_from_json(*icon)));
  }
  if (const json* depends = loader.get("depends")) apply_depends(*depends, mod.depends);
  mod.loader = ModKind::Quilt;

  std::vector<ResolvedMod> mods{std::move(mod)};
  for (auto& embedded : read_listed_jars(archive, loader.strings("jars"))) {
    mods.push_back(std::move(embedded));
  }
  return mods;
}

}  // namespace content::mods
