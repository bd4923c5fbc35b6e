#include "content/mods/quilt.hpp"

#include <map>

#include "metadata.hpp"

namespace content::mods {

using nlohmann::json;

namespace {

struct QuiltMetadata {
  static constexpr std::string_view kRecordName = "QuiltMetadata";
  std::optional<std::string> name;
  std::optional<std::string> description;
  std::optional<std::map<std::string, std::string>> contributors;
  std::optional<std::map<std::string, std::string>> contact;
  std::optional<json> license;
  std::optional<ModIcon> icon;
  std::optional<ModIcon> fabric_icon;

  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("name", self.name);
    visit("description", self.description);
    visit("contributors", self.contributors);
    visit("contact", self.contact);
    visit("license", self.license);
    visit("icon", self.icon);
    visit("fabric_icon", self.fabric_icon);
  }
};

struct QuiltLoaderData {
  static constexpr std::string_view kRecordName = "QuiltLoaderData";
  std::string group;
  std::string id;
  std::string version;
  std::optional<std::vector<json>> provides;
  std::optional<QuiltMetadata> metadata;
  std::optional<json> entrypoints;
  std::optional<std::vector<std::string>> jars;
  std::optional<json> language_adapters;
  std::optional<std::vector<json>> depends;
  std::optional<std::vector<json>> breaks;
  std::optional<std::string> load_type;
  std::optional<json> minecraft;

  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("group", self.group);
    visit("id", self.id);
    visit("version", self.version);
    visit("provides", self.provides);
    visit("metadata", self.metadata);
    visit("entrypoints", self.entrypoints);
    visit("jars", self.jars);
    visit("language_adapters", self.language_adapters);
    visit("depends", self.depends);
    visit("breaks", self.breaks);
    visit("load_type", self.load_type);
    visit("minecraft", self.minecraft);
  }
};

struct QuiltModMetadata {
  static constexpr std::string_view kRecordName = "QuiltModMetadata";
  std::uint8_t schema_version = 0;
  QuiltLoaderData quilt_loader;
  std::optional<json> mixin;

  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("schema_version", self.schema_version);
    visit("quilt_loader", self.quilt_loader);
    visit("mixin", self.mixin);
  }
};

void apply_depends(const std::vector<json>& list, ResolvedDepends& depends) {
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
  auto file = detail::read_metadata_file<QuiltModMetadata>(archive, "quilt.mod.json");
  if (!file) return std::unexpected(file.error());
  const QuiltLoaderData& loader = file->quilt_loader;

  ResolvedMod mod;
  mod.name = loader.id;
  mod.version = loader.version;
  if (const auto& metadata = loader.metadata) {
    if (metadata->name) mod.name = *metadata->name;
    mod.description = metadata->description;
    if (metadata->contributors) {
      for (const auto& [name, role] : *metadata->contributors)
        mod.authors.push_back({name, std::nullopt});
    }
    mod.license = detail::license_from_json(metadata->license, true);
    const auto& icon = metadata->icon ? metadata->icon : metadata->fabric_icon;
    if (icon) mod.icon = read_icon(archive, select_icon_path(*icon));
  }
  if (loader.depends) apply_depends(*loader.depends, mod.depends);
  mod.loader = ModKind::Quilt;

  std::vector<ResolvedMod> mods{std::move(mod)};
  for (auto& embedded :
       read_listed_jars(archive, loader.jars.value_or(std::vector<std::string>{}))) {
    mods.push_back(std::move(embedded));
  }
  return mods;
}

}  // namespace content::mods
