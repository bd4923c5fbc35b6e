#pragma once
// quilt.mod.json, the metadata of a Quilt mod jar.

#include "content/mods/inspect.hpp"

namespace content::mods {

// `NotAModFile` when "quilt.mod.json" is absent, unreadable or not UTF-8; a
// metadata error when it does not parse; else the jar's mod, then embedded ones.
InspectResult read_quilt_mod(const ModArchive& archive);

}  // namespace content::mods
