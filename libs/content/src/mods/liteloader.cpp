#include "content/mods/liteloader.hpp"

#include "../json_record.hpp"
#include "metadata.hpp"

namespace content::mods {

using content::detail::Field;
using content::detail::FieldType;
using content::detail::Schema;
using nlohmann::json;

namespace {

constexpr Field kLiteModFields[] = {
    {"name", FieldType::String, true},
    {"mcversion", FieldType::String},
    {"revision", FieldType::Any},
    {"author", FieldType::String},
    {"version", FieldType::String},
    {"description", FieldType::String},
    {"url", FieldType::String},
    {"tweakClass", FieldType::String},
    {"dependsOn", FieldType::StringList},
    {"injectAt", FieldType::String},
    {"requiredApis", FieldType::StringList},
    {"classTransformerClasses", FieldType::StringList},
};
constexpr Schema kLiteLoaderModMetadata{"LiteLoaderModMetadata", kLiteModFields};

constexpr Field kEmbeddedJarFields[] = {{"path", FieldType::String, true}};
constexpr Schema kEmbeddedJar{"EmbeddedJar", kEmbeddedJarFields};
constexpr Field kJarInJarFields[] = {{"jars", FieldType::RecordList, true, &kEmbeddedJar}};
constexpr Schema kJarInJarMetadata{"JarInJarMetadata", kJarInJarFields};

// A non-negative integer written without fraction or exponent; anything else is 0.
std::uint64_t revision_number(const json* revision) {
  if (!revision || !revision->is_number_unsigned()) return 0;
  return revision->get<std::uint64_t>();
}

}  // namespace

InspectResult read_liteloader_mod(const ModArchive& archive) {
  auto file = detail::read_metadata_file(archive, "litemod.json", kLiteLoaderModMetadata);
  if (!file) return std::unexpected(file.error());
  const content::detail::Record& record = file->root;

  ResolvedMod mod;
  mod.name = *record.string("name");
  mod.description = record.string("description");
  auto mcversion = record.string("mcversion");
  mod.version = record.string("version");
  if (!mod.version) {
    mod.version =
        mcversion.value_or("") + ":" + std::to_string(revision_number(record.get("revision")));
  }
  if (auto author = record.string("author")) mod.authors.push_back({*author, std::nullopt});
  if (mcversion) mod.depends.minecraft = *mcversion;
  mod.loader = ModKind::LiteLoader;
  return std::vector<ResolvedMod>{std::move(mod)};
}

std::expected<JarInJarMetadata, std::string> parse_jar_in_jar_metadata(std::string_view text) {
  auto doc = content::detail::JsonDoc::parse(text);
  if (!doc) return std::unexpected(doc.error());
  auto record = content::detail::read_record(*doc, doc->root(), kJarInJarMetadata);
  if (!record) return std::unexpected(record.error());
  JarInJarMetadata metadata;
  for (const auto& element : *record->get("jars")) {
    auto jar = content::detail::read_record(*doc, element, kEmbeddedJar);
    metadata.jars.push_back({*jar->string("path")});
  }
  return metadata;
}

}  // namespace content::mods
