#pragma once
// Turning one mod file into the mods it contains: the four metadata readers tried in
// the order Quilt, Fabric, Forge, LiteLoader, embedded jars and embedded icons.

#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/error.hpp"
#include "content/mods/archive.hpp"
#include "content/resolved_mod.hpp"

namespace content::mods {

using InspectResult = std::expected<std::vector<ResolvedMod>, Error>;

// Reads a file from disk: `Io` when it cannot be opened, `NotAModFile` when it is no
// ZIP archive or carries no known metadata. Sets `path` on every mod, and `disabled`
// when the file name says so.
InspectResult inspect_mod_file(const std::filesystem::path& path);

// The same probing for an archive already open (an embedded jar); leaves `path` and
// `disabled` alone.
InspectResult inspect_archive(const ModArchive& archive);

// The mods of the jars listed in "META-INF/jarjar/metadata.json", flagged embedded.
// Never fails: an unusable list gives nothing.
std::vector<ResolvedMod> read_embedded_jars(const ModArchive& archive);

// The mods of the jars at the given entry paths, flagged embedded; entries that are
// missing, no archives or no mods are skipped.
std::vector<ResolvedMod> read_listed_jars(const ModArchive& archive,
                                          const std::vector<std::string>& paths);

// The entry's bytes as a data URL; nothing when the entry is missing or unreadable.
std::optional<std::string> read_icon(const ModArchive& archive, std::string_view path);

// Leading byte-order marks removed, then every CR and LF deleted (also inside
// strings, which lets files with raw line breaks in strings parse).
std::string prepare_metadata_text(std::string_view text);

// The name ends with ".jar.disabled" or ".jar.disable" (case-sensitive); a name that
// is not UTF-8 is not disabled.
bool is_disabled_file_name(const std::filesystem::path& path);

}  // namespace content::mods
