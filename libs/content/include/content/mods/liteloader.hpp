#pragma once
// litemod.json, the metadata of a LiteLoader mod, and META-INF/jarjar/metadata.json,
// the list of jars embedded in a Forge or NeoForge mod.

#include <expected>
#include <string>
#include <string_view>
#include <vector>

#include "content/mods/inspect.hpp"

namespace content::mods {

// `NotAModFile` when "litemod.json" is absent, unreadable or not UTF-8; a metadata
// error when it does not parse; else exactly one mod.
InspectResult read_liteloader_mod(const ModArchive& archive);

struct EmbeddedJar {
  std::string path;  // the embedded jar's entry inside the outer jar
};

struct JarInJarMetadata {
  std::vector<EmbeddedJar> jars;
};

// The error is the JSON reader's description.
[[nodiscard]] std::expected<JarInJarMetadata, std::string> parse_jar_in_jar_metadata(
    std::string_view text);

}  // namespace content::mods
