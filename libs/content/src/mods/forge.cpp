#include "content/mods/forge.hpp"

#include <fmt/format.h>
#include <toml++/toml.h>

#include <algorithm>
#include <array>

#include "metadata.hpp"
#include "records/json.hpp"
#include "shared/text.hpp"
#include "shared/utf8.hpp"

namespace content::mods::forge {

using nlohmann::json;

namespace {

constexpr std::string_view kNeoForgeModsFile = "META-INF/neoforge.mods.toml";
constexpr std::string_view kForgeModsFile = "META-INF/mods.toml";
constexpr std::string_view kManifestFile = "META-INF/MANIFEST.MF";
constexpr std::array<std::string_view, 3> kInfoFiles{"mcmod.info", "neimod.info", "cccmod.info"};

// ---- mods.toml

using Found = std::expected<void, std::string>;

Found read_string(const toml::table& table, std::string_view key, std::optional<std::string>& out) {
  const toml::node* node = table.get(key);
  if (!node) return {};
  const auto* value = node->as_string();
  if (!value) {
    return std::unexpected(fmt::format("invalid type for `{}`: expected a string", key));
  }
  out = value->get();
  return {};
}

Found read_mod(const toml::table& table, ForgeModTOMLMod& mod) {
  const std::pair<std::string_view, std::optional<std::string>*> fields[] = {
      {"modId", &mod.mod_id},
      {"version", &mod.version},
      {"displayName", &mod.display_name},
      {"description", &mod.description},
      {"logoFile", &mod.logo_file},
      {"credits", &mod.credits},
      {"authors", &mod.authors},
      {"license", &mod.license},
      {"displayURL", &mod.display_url},
  };
  for (auto [key, out] : fields) {
    if (auto ok = read_string(table, key, *out); !ok) return ok;
  }
  return {};
}

std::map<std::string, std::vector<ForgeDependency>> read_dependencies(const toml::table& table) {
  std::map<std::string, std::vector<ForgeDependency>> out;
  for (const auto& [key, node] : table) {
    const auto* list = node.as_array();
    if (!list) continue;
    auto& entries = out[std::string(key.str())];
    for (const auto& element : *list) {
      const auto* entry = element.as_table();
      if (!entry) continue;
      ForgeDependency dependency;
      if (auto id = (*entry)["modId"].value<std::string>()) dependency.mod_id = *id;
      if (auto range = (*entry)["versionRange"].value<std::string>())
        dependency.version_range = *range;
      entries.push_back(std::move(dependency));
    }
  }
  return out;
}

Found read_mods_file(const toml::table& root, ForgeModTOML& file) {
  const std::pair<std::string_view, std::optional<std::string>*> fields[] = {
      {"modLoader", &file.mod_loader},   {"loaderVersion", &file.loader_version},
      {"license", &file.license},        {"logoFile", &file.logo_file},
      {"credits", &file.credits},        {"authors", &file.authors},
      {"displayURL", &file.display_url}, {"issueTrackerURL", &file.issue_tracker_url},
  };
  for (auto [key, out] : fields) {
    if (auto ok = read_string(root, key, *out); !ok) return ok;
  }
  if (const toml::node* node = root.get("dependencies")) {
    const auto* table = node->as_table();
    if (!table) return std::unexpected("invalid type for `dependencies`: expected a table");
    file.dependencies = read_dependencies(*table);
  }
  if (const toml::node* node = root.get("mods")) {
    const auto* list = node->as_array();
    if (!list) return std::unexpected("invalid type for `mods`: expected an array of tables");
    for (const auto& element : *list) {
      const auto* table = element.as_table();
      if (!table) return std::unexpected("invalid type for `mods`: expected an array of tables");
      ForgeModTOMLMod mod;
      if (auto ok = read_mod(*table, mod); !ok) return ok;
      file.mods.push_back(std::move(mod));
    }
  }
  return {};
}

// ---- mcmod.info

struct McmodInfo {
  static constexpr std::string_view kRecordName = "ForgeModMcmodInfo";
  static constexpr std::pair<std::string_view, std::string_view> kKeyAliases[] = {
      {"modid", "modId"},
      {"updateUrl", "updateURL"},
      {"updateJSON", "updateJson"},
      {"parent", "parrent"},
  };
  using Text = std::optional<std::string>;
  using Texts = std::optional<std::vector<std::string>>;
  Text modid;
  Text name;
  Text description;
  Text version;
  Text mcversion;
  Text url;
  Text update_url;
  Text update_json;
  Text author;
  Texts authors;
  Texts author_list;
  Text credits;
  Text logo_file;
  Texts screenshots;
  Text parent;
  std::optional<bool> use_dependency_information;
  Texts required_mods;
  Texts dependencies;
  Texts dependants;

  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("modid", self.modid);
    visit("name", self.name);
    visit("description", self.description);
    visit("version", self.version);
    visit("mcversion", self.mcversion);
    visit("url", self.url);
    visit("updateUrl", self.update_url);
    visit("updateJSON", self.update_json);
    visit("author", self.author);
    visit("authors", self.authors);
    visit("authorList", self.author_list);
    visit("credits", self.credits);
    visit("logoFile", self.logo_file);
    visit("screenshots", self.screenshots);
    visit("parent", self.parent);
    visit("useDependencyInformation", self.use_dependency_information);
    visit("requiredMods", self.required_mods);
    visit("dependencies", self.dependencies);
    visit("dependants", self.dependants);
  }
};

std::string repair_info_text(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' && i + 1 < text.size() && text[i + 1] == '\n') {
      out += "\\n";
      ++i;
    } else if (text[i] != '\n') {
      out += text[i];
    }
  }
  return out;
}

// ---- manifest

void strip_suffixes(std::string& text, std::string_view suffix) {
  while (text.ends_with(suffix)) text.resize(text.size() - suffix.size());
}

std::optional<std::string> attribute(const JarManifest& manifest, const std::string& name) {
  auto it = manifest.attributes.find(name);
  if (it == manifest.attributes.end()) return std::nullopt;
  return it->second;
}

void apply_tweak_metadata(const json& root, ForgeManifestMod& mod) {
  if (!root.is_object()) return;
  auto text = [&](const char* key, std::optional<std::string>& out) {
    auto it = root.find(key);
    if (it != root.end() && it->is_string()) out = it->get<std::string>();
  };
  text("id", mod.id);
  text("name", mod.name);
  text("version", mod.version);
  text("description", mod.description);
  if (auto it = root.find("authors"); it != root.end() && it->is_array()) {
    std::vector<std::string> authors;
    for (const auto& element : *it) {
      if (element.is_string()) authors.push_back(element.get<std::string>());
    }
    if (!authors.empty()) mod.authors = std::move(authors);
  }
}

// ---- the probe

void embed_icons(const ModArchive& archive, std::vector<ResolvedMod>& mods) {
  for (auto& mod : mods) {
    if (mod.icon) mod.icon = read_icon(archive, *mod.icon);
  }
}

std::vector<ResolvedMod> with_embedded(const ModArchive& archive, std::vector<ResolvedMod> mods) {
  embed_icons(archive, mods);
  for (auto& embedded : read_embedded_jars(archive)) mods.push_back(std::move(embedded));
  return mods;
}

}  // namespace

std::expected<ForgeModTOML, Error> parse_mods_toml(std::string_view text) {
  text = content::mods::detail::strip_boms(text);
  toml::table root;
  try {
    root = toml::parse(text);
  } catch (const toml::parse_error& e) {
    const auto& where = e.source().begin;
    return std::unexpected(Error::parse_metadata(fmt::format(
        "mods.toml: {} at line {} column {}", e.description(), where.line, where.column)));
  }
  ForgeModTOML file;
  if (auto ok = read_mods_file(root, file); !ok) {
    return std::unexpected(Error::parse_metadata("mods.toml: " + ok.error()));
  }
  return file;
}

ResolvedMod convert_toml_mod(const ForgeModTOMLMod& mod, const ForgeModTOML& file,
                             const std::optional<std::string>& jar_version, bool neoforge) {
  ResolvedMod out;
  out.name = mod.display_name.value_or(mod.mod_id.value_or(""));
  out.version = mod.version;
  if (out.version == "${file.jarVersion}" && jar_version) out.version = jar_version;
  out.description = mod.description;
  if (auto authors = mod.authors ? mod.authors : file.authors)
    out.authors.push_back({*authors, std::nullopt});
  if (auto license = mod.license ? mod.license : file.license) out.license = std::vector{*license};
  out.icon = mod.logo_file ? mod.logo_file : file.logo_file;
  if (mod.mod_id && file.dependencies) {
    auto it = file.dependencies->find(*mod.mod_id);
    if (it != file.dependencies->end()) {
      for (const auto& dependency : it->second) {
        if (!dependency.mod_id) continue;
        std::optional<json>* target = nullptr;
        if (*dependency.mod_id == "minecraft") target = &out.depends.minecraft;
        if (*dependency.mod_id == "java") target = &out.depends.java;
        if (*dependency.mod_id == "forge" || *dependency.mod_id == "neoforge")
          target = &out.depends.mod_loader;
        if (!target) continue;
        *target = dependency.version_range ? std::optional<json>(*dependency.version_range)
                                           : std::nullopt;
      }
    }
  }
  out.loader = neoforge ? ModKind::NeoForge : ModKind::Forge;
  return out;
}

std::expected<std::vector<ForgeModMcmodInfo>, Error> parse_mcmod_info(std::string_view text,
                                                                      bool repair) {
  text = content::mods::detail::strip_boms(text);
  std::string repaired;
  if (repair) {
    repaired = repair_info_text(text);
    text = repaired;
  }
  auto document = records::json::Document::parse(text);
  if (!document) return std::unexpected(Error::json(document.error()));

  const records::json::Node root = document->root();
  std::vector<records::json::Node> nodes;
  auto all_elements = [&](const records::json::Node& list) {
    for (std::size_t i = 0; i < list.value().size(); ++i) nodes.push_back(list.element(i));
  };
  if (root.value().is_array()) {
    all_elements(root);
  } else if (root.value().is_object() && root.value().contains("modList") &&
             root.value()["modList"].is_array()) {
    all_elements(root.member("modList"));
  } else if (root.value().is_object() && root.value().contains("modid")) {
    nodes.push_back(root);
  } else {
    return std::unexpected(Error::parse_metadata("malformed mcmod.info"));
  }

  std::vector<ForgeModMcmodInfo> out;
  for (const auto& node : nodes) {
    McmodInfo record;
    if (auto read = records::json::read(node, record); !read) {
      return std::unexpected(Error::json(read.error()));
    }
    ForgeModMcmodInfo info;
    info.mod_id = std::move(record.modid);
    info.name = std::move(record.name);
    info.description = std::move(record.description);
    info.version = std::move(record.version);
    info.mc_version = std::move(record.mcversion);
    info.author = std::move(record.author);
    info.authors = std::move(record.authors);
    info.author_list = std::move(record.author_list);
    info.logo_file = std::move(record.logo_file);
    out.push_back(std::move(info));
  }
  return out;
}

ResolvedMod convert_mcmod_info(const ForgeModMcmodInfo& info) {
  ResolvedMod out;
  out.name = info.name.value_or(info.mod_id.value_or(""));
  out.version = info.version;
  out.description = info.description;
  for (const auto* list : {&info.author_list, &info.authors}) {
    if (!*list) continue;
    for (const auto& name : **list) out.authors.push_back({name, std::nullopt});
  }
  if (info.author) out.authors.push_back({*info.author, std::nullopt});
  out.icon = info.logo_file;
  if (info.mc_version) out.depends.minecraft = *info.mc_version;
  out.loader = ModKind::Forge;
  return out;
}

JarManifest parse_manifest(std::string_view text) {
  JarManifest manifest;
  std::optional<std::pair<std::string, std::string>> current;
  auto store = [&] {
    if (current)
      manifest.attributes[current->first] = std::string(shared::text::trim(current->second));
    current.reset();
  };
  while (!text.empty()) {
    auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (end != std::string_view::npos && line.ends_with('\r')) line.remove_suffix(1);
    if (line.starts_with(' ')) {
      if (current) current->second += line.substr(1);
      continue;
    }
    store();
    auto colon = line.find(':');
    if (colon == std::string_view::npos) continue;
    auto name = shared::text::trim(line.substr(0, colon));
    if (name.empty()) continue;
    current.emplace(std::string(name), std::string(line.substr(colon + 1)));
  }
  store();
  return manifest;
}

std::optional<ForgeManifestMod> read_manifest_mod(const JarManifest& manifest,
                                                  const ModArchive& archive) {
  ForgeManifestMod mod;
  mod.id = attribute(manifest, "TweakName");
  mod.name = mod.id;
  mod.version = attribute(manifest, "TweakVersion");
  if (auto authors = attribute(manifest, "TweakAuthor")) {
    std::string_view rest = *authors;
    for (;;) {
      auto comma = rest.find(',');
      mod.authors.emplace_back(shared::text::trim(rest.substr(0, comma)));
      if (comma == std::string_view::npos) break;
      rest.remove_prefix(comma + 1);
    }
  }
  if (!mod.id) {
    if (auto plugin = attribute(manifest, "FMLCorePlugin")) {
      std::string name = *plugin;
      strip_suffixes(name, ".class");
      if (auto dot = name.rfind('.'); dot != std::string::npos) name.erase(0, dot + 1);
      strip_suffixes(name, "Plugin");
      if (!name.empty()) {
        mod.id = name;
        mod.name = name;
      }
    }
  }
  if (auto meta_file = attribute(manifest, "TweakMetaFile")) {
    auto bytes = read_entry_bytes(archive, "META-INF/" + *meta_file);
    if (bytes && shared::utf8::is_valid(*bytes)) {
      auto root = json::parse(content::mods::detail::strip_boms(*bytes), nullptr, false);
      if (!root.is_discarded()) apply_tweak_metadata(root, mod);
    }
  }
  if (!mod.id) return std::nullopt;
  return mod;
}

ResolvedMod convert_manifest_mod(const ForgeManifestMod& mod) {
  ResolvedMod out;
  out.name = mod.name.value_or(mod.id.value_or(""));
  out.version = mod.version;
  out.description = mod.description;
  for (const auto& author : mod.authors) out.authors.push_back({author, std::nullopt});
  out.loader = ModKind::Forge;
  return out;
}

InspectResult read_forge_mod(const ModArchive& archive) {
  static constexpr std::array<std::string_view, 6> kWanted{
      "mcmod.info", "neimod.info", "cccmod.info", kForgeModsFile, kNeoForgeModsFile, kManifestFile};
  // Only these entries are decompressed; a later entry of the same name wins.
  std::map<std::string, std::string, std::less<>> kept;
  for (std::size_t i = 0; i < archive.entry_count(); ++i) {
    auto name = archive.entry_name(i);
    if (!name || std::find(kWanted.begin(), kWanted.end(), *name) == kWanted.end()) continue;
    if (auto bytes = archive.read_index(i)) kept[*name] = std::move(*bytes);
  }
  auto text_of = [&](std::string_view name) -> std::optional<std::string> {
    auto it = kept.find(name);
    if (it == kept.end()) return std::nullopt;
    return shared::utf8::lossy(it->second);
  };

  JarManifest manifest;
  if (auto text = text_of(kManifestFile)) manifest = parse_manifest(*text);
  const auto jar_version = attribute(manifest, "Implementation-Version");

  for (std::string_view mods_file : {kNeoForgeModsFile, kForgeModsFile}) {
    auto text = text_of(mods_file);
    if (!text) continue;
    auto file = parse_mods_toml(*text);
    if (!file) {
      return std::unexpected(
          Error::parse_metadata(fmt::format("{}: {}", mods_file, file.error().message())));
    }
    if (file->mods.empty()) break;
    std::vector<ResolvedMod> mods;
    for (const auto& mod : file->mods) {
      mods.push_back(convert_toml_mod(mod, *file, jar_version, mods_file == kNeoForgeModsFile));
    }
    return with_embedded(archive, std::move(mods));
  }

  for (std::string_view info_file : kInfoFiles) {
    auto text = text_of(info_file);
    if (!text) continue;
    auto infos = parse_mcmod_info(*text, info_file != "mcmod.info");
    if (!infos) return std::unexpected(infos.error());
    if (infos->empty()) continue;
    std::vector<ResolvedMod> mods;
    for (const auto& info : *infos) mods.push_back(convert_mcmod_info(info));
    return with_embedded(archive, std::move(mods));
  }

  if (!manifest.attributes.empty()) {
    if (auto mod = read_manifest_mod(manifest, archive)) {
      return std::vector<ResolvedMod>{convert_manifest_mod(*mod)};
    }
  }
  return std::unexpected(Error::not_a_mod_file());
}

}  // namespace content::mods::forge
