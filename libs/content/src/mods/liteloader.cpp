#include "content/mods/liteloader.hpp"

#include "metadata.hpp"

namespace content::mods {

using nlohmann::json;

namespace {

struct LiteLoaderModMetadata {
  static constexpr std::string_view kRecordName = "LiteLoaderModMetadata";
  using Text = std::optional<std::string>;
  using Texts = std::optional<std::vector<std::string>>;
  std::string name;
  Text mcversion;
  std::optional<json> revision;
  Text author;
  Text version;
  Text description;
  Text url;
  Text tweak_class;
  Texts depends_on;
  Text inject_at;
  Texts required_apis;
  Texts class_transformer_classes;

  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("name", self.name);
    visit("mcversion", self.mcversion);
    visit("revision", self.revision);
    visit("author", self.author);
    visit("version", self.version);
    visit("description", self.description);
    visit("url", self.url);
    visit("tweakClass", self.tweak_class);
    visit("dependsOn", self.depends_on);
    visit("injectAt", self.inject_at);
    visit("requiredApis", self.required_apis);
    visit("classTransformerClasses", self.class_transformer_classes);
  }
};

struct StoredEmbeddedJar {
  static constexpr std::string_view kRecordName = "EmbeddedJar";
  std::string path;

  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("path", self.path);
  }
};

struct StoredJarInJar {
  static constexpr std::string_view kRecordName = "JarInJarMetadata";
  std::vector<StoredEmbeddedJar> jars;

  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("jars", self.jars);
  }
};

// A non-negative integer written without fraction or exponent; anything else is 0.
std::uint64_t revision_number(const std::optional<json>& revision) {
  if (!revision || !revision->is_number_unsigned()) return 0;
  return revision->get<std::uint64_t>();
}

}  // namespace

InspectResult read_liteloader_mod(const ModArchive& archive) {
  auto record = detail::read_metadata_file<LiteLoaderModMetadata>(archive, "litemod.json");
  if (!record) return std::unexpected(record.error());

  ResolvedMod mod;
  mod.name = record->name;
  mod.description = record->description;
  const auto& mcversion = record->mcversion;
  mod.version = record->version;
  if (!mod.version) {
    mod.version = mcversion.value_or("") + ":" + std::to_string(revision_number(record->revision));
  }
  if (record->author) mod.authors.push_back({*record->author, std::nullopt});
  if (mcversion) mod.depends.minecraft = *mcversion;
  mod.loader = ModKind::LiteLoader;
  return std::vector<ResolvedMod>{std::move(mod)};
}

std::expected<JarInJarMetadata, std::string> parse_jar_in_jar_metadata(std::string_view text) {
  auto record = records::json::parse<StoredJarInJar>(text);
  if (!record) return std::unexpected(record.error());
  JarInJarMetadata metadata;
  for (auto& jar : record->jars) metadata.jars.push_back({std::move(jar.path)});
  return metadata;
}

}  // namespace content::mods
