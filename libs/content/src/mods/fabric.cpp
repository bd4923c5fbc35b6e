/*
 * Reads a Fabric mod from its fabric.mod.json and then the jars it lists inside itself. The
 * metadata is parsed into a typed record, mapped to the loader-neutral mod description, and joined
 * by whatever the embedded jars yield. Without readable metadata the whole inspection fails with
 * that error, before any embedded jar is opened.
 */
#include "content/mods/fabric.hpp"

#include <charconv>
#include <map>

#include "metadata.hpp"

namespace content::mods {

using nlohmann::json;

namespace {

struct JarsEntry {
  static constexpr std::string_view kRecordName = "JarsEntry";
  std::string file;

  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("file", self.file);
  }
};

// Pairs each JSON name with its member through fields(), so a new member must be added in both
// places. Optional members keep "not given" apart from an empty value.
struct FabricModMetadata {
  static constexpr std::string_view kRecordName = "FabricModMetadata";
  using Relations = std::optional<std::map<std::string, json>>;

  std::uint8_t schema_version = 0;
  std::string id;
  std::string version;
  std::optional<std::vector<std::string>> provides;
  std::optional<std::string> environment;
  std::optional<json> entrypoints;
  std::optional<std::vector<JarsEntry>> jars;
  std::optional<json> language_adapters;
  std::optional<json> mixins;
  Relations depends;
  Relations recommends;
  Relations suggests;
  Relations breaks;
  Relations conflicts;
  std::optional<std::string> name;
  std::optional<std::string> description;
  std::optional<json> contact;
  // Elements stay raw json because an author may be a string or an object; author_from sorts that
  // out.
  std::optional<std::vector<json>> authors;
  std::optional<std::vector<json>> contributors;
  std::optional<json> license;
  std::optional<ModIcon> icon;
  std::optional<json> custom;

  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("schemaVersion", self.schema_version);
    visit("id", self.id);
    visit("version", self.version);
    visit("provides", self.provides);
    visit("environment", self.environment);
    visit("entrypoints", self.entrypoints);
    visit("jars", self.jars);
    visit("languageAdapters", self.language_adapters);
    visit("mixins", self.mixins);
    visit("depends", self.depends);
    visit("recommends", self.recommends);
    visit("suggests", self.suggests);
    visit("breaks", self.breaks);
    visit("conflicts", self.conflicts);
    visit("name", self.name);
    visit("description", self.description);
    visit("contact", self.contact);
    visit("authors", self.authors);
    visit("contributors", self.contributors);
    visit("license", self.license);
    visit("icon", self.icon);
    visit("custom", self.custom);
  }
};

// 0 for anything that is not one or more ASCII digits (after at most one "+")
// fitting in 64 bits.
std::uint64_t icon_size(std::string_view key) {
  if (key.starts_with('+')) key.remove_prefix(1);
  if (key.empty()) return 0;
  std::uint64_t value = 0;
  auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), value);
  // Both tests are needed: from_chars stops at the first non-digit without an error, so "64x64"
  // yields 64 and only the end check turns it into 0, while a number too big for 64 bits is caught
  // by ec.
  if (ec != std::errc() || end != key.data() + key.size()) return 0;
  return value;
}

// Does not fail on odd shapes: an element that is neither a string nor an object with a string
// "name" still yields an author, with an empty name.
ResolvedAuthorInfo author_from(const json& element) {
  if (element.is_string()) return {element.get<std::string>(), std::nullopt};
  if (element.is_object()) {
    auto name = element.find("name");
    if (name != element.end() && name->is_string()) return {name->get<std::string>(), std::nullopt};
  }
  return {"", std::nullopt};
}

}  // namespace

// A plain path is returned as it is. From a set of sizes the largest number wins: "16", "128" and
// "64" give the path of "128". An empty set gives an empty path.
std::string select_icon_path(const ModIcon& icon) {
  if (const auto* path = std::get_if<std::string>(&icon)) return *path;
  const auto& sizes = std::get<1>(icon);
  std::string best;
  std::uint64_t best_size = 0;
  bool first = true;
  for (const auto& [key, path] : sizes) {
    std::uint64_t size = icon_size(key);
    // On equal sizes the later entry wins, so when no key is numeric and all count as 0, the last
    // one visited is chosen.
    if (first || size >= best_size) {
      best = path;
      best_size = size;
      first = false;
    }
  }
  return best;
}

InspectResult read_fabric_mod(const ModArchive& archive) {
  auto record = detail::read_metadata_file<FabricModMetadata>(archive, "fabric.mod.json");
  if (!record) return std::unexpected(record.error());

  ResolvedMod mod;
  // The id stands in only when the name is absent; a name given as "" stays empty.
  mod.name = record->name.value_or(record->id);
  mod.description = record->description;
  mod.version = record->version;
  if (record->authors) {
    for (const auto& element : *record->authors) mod.authors.push_back(author_from(element));
  }
  mod.license = detail::license_from_json(record->license, false);
  if (record->icon) mod.icon = read_icon(archive, select_icon_path(*record->icon));
  // Picks out the three dependencies the result has room for and passes their version values on as
  // raw JSON; other mod ids are ignored.
  if (record->depends) {
    for (const auto& [key, value] : *record->depends) {
      if (key == "minecraft") mod.depends.minecraft = value;
      if (key == "fabricloader") mod.depends.mod_loader = value;
      if (key == "java") mod.depends.java = value;
    }
  }
  mod.loader = ModKind::Fabric;

  std::vector<std::string> jar_paths;
  if (record->jars) {
    // Moves the paths out of the record, which is not used for jars after this.
    for (auto& entry : *record->jars) jar_paths.push_back(std::move(entry.file));
  }
  // The outer mod always comes first, followed by the embedded ones in the order they are
  // returned.
  std::vector<ResolvedMod> mods{std::move(mod)};
  for (auto& embedded : read_listed_jars(archive, jar_paths)) mods.push_back(std::move(embedded));
  return mods;
}

}  // namespace content::mods
