#pragma once
// The metadata of Forge-family mods: "META-INF/neoforge.mods.toml" and
// "META-INF/mods.toml", the legacy "mcmod.info", "neimod.info" and "cccmod.info", and
// the tweaker and core-plugin attributes of "META-INF/MANIFEST.MF".

#include <expected>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/error.hpp"
#include "content/mods/archive.hpp"
#include "content/mods/inspect.hpp"
#include "content/resolved_mod.hpp"

namespace content::mods::forge {

// One element of a mod's dependency list in a mods file.
struct ForgeDependency {
  std::optional<std::string> mod_id;         // modId
  std::optional<std::string> version_range;  // versionRange
};

// One table of the `mods` array.
struct ForgeModTOMLMod {
  std::optional<std::string> mod_id;        // modId
  std::optional<std::string> version;       // version
  std::optional<std::string> display_name;  // displayName
  std::optional<std::string> description;
  std::optional<std::string> logo_file;  // logoFile
  std::optional<std::string> credits;
  std::optional<std::string> authors;
  std::optional<std::string> license;
  std::optional<std::string> display_url;  // displayURL
};

// A whole mods file.
struct ForgeModTOML {
  std::optional<std::string> mod_loader;      // modLoader
  std::optional<std::string> loader_version;  // loaderVersion
  std::optional<std::string> license;         // for mods without their own
  std::optional<std::string> logo_file;       // logoFile, for mods without their own
  std::optional<std::string> credits;
  std::optional<std::string> authors;            // for mods without their own
  std::optional<std::string> display_url;        // displayURL
  std::optional<std::string> issue_tracker_url;  // issueTrackerURL
  // `dependencies` by mod id. Only array values can be used, so only they are kept,
  // each with its table elements.
  std::optional<std::map<std::string, std::vector<ForgeDependency>>> dependencies;
  std::vector<ForgeModTOMLMod> mods;
};

// One mod of a legacy info file (the members that the conversion uses).
struct ForgeModMcmodInfo {
  std::optional<std::string> mod_id;  // modid or modId
  std::optional<std::string> name;
  std::optional<std::string> description;
  std::optional<std::string> version;
  std::optional<std::string> mc_version;  // mcversion
  std::optional<std::string> author;
  std::optional<std::vector<std::string>> authors;
  std::optional<std::vector<std::string>> author_list;  // authorList
  std::optional<std::string> logo_file;                 // logoFile
};

// The attributes of the manifest, all sections together.
struct JarManifest {
  std::map<std::string, std::string> attributes;
};

// A mod that only the manifest describes.
struct ForgeManifestMod {
  std::optional<std::string> id;
  std::optional<std::string> name;
  std::optional<std::string> version;
  std::vector<std::string> authors;
  std::optional<std::string> description;
};

// ParseMetadata "mods.toml: <reader message>" on a syntax or type error.
[[nodiscard]] std::expected<ForgeModTOML, Error> parse_mods_toml(std::string_view text);

// `jar_version` replaces a version of exactly "${file.jarVersion}". The logo entry
// name is left in `icon` for the caller to embed.
ResolvedMod convert_toml_mod(const ForgeModTOMLMod& mod, const ForgeModTOML& file,
                             const std::optional<std::string>& jar_version, bool neoforge);

// `repair` (for "neimod.info" and "cccmod.info") turns raw blank lines into "\n"
// escapes and drops other line feeds. `Json` on bad JSON, a wrong type or a field
// given twice; ParseMetadata "malformed mcmod.info" for a document of no known form.
[[nodiscard]] std::expected<std::vector<ForgeModMcmodInfo>, Error> parse_mcmod_info(
    std::string_view text, bool repair);

ResolvedMod convert_mcmod_info(const ForgeModMcmodInfo& info);

JarManifest parse_manifest(std::string_view text);

// Reads the tweaker metadata file named by the manifest from the archive; nothing
// when no id can be found.
std::optional<ForgeManifestMod> read_manifest_mod(const JarManifest& manifest,
                                                  const ModArchive& archive);

ResolvedMod convert_manifest_mod(const ForgeManifestMod& mod);

// The Forge probe: the NeoForge mods file, the Forge mods file, the three info
// files, then the manifest; `NotAModFile` when none yields a mod.
InspectResult read_forge_mod(const ModArchive& archive);

}  // namespace content::mods::forge
