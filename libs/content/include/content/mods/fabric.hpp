#pragma once
// fabric.mod.json, the metadata of a Fabric mod jar.

#include <string>
#include <unordered_map>
#include <variant>

#include "content/mods/inspect.hpp"

namespace content::mods {

// The icon value of fabric.mod.json and quilt.mod.json: one path, or a map from
// icon size in pixels (as text) to path.
using ModIcon = std::variant<std::string, std::unordered_map<std::string, std::string>>;

// The path of the largest size; keys that are no unsigned decimal numbers count as 0.
std::string select_icon_path(const ModIcon& icon);

// `NotAModFile` when "fabric.mod.json" is absent, unreadable or not UTF-8; a
// metadata error when it does not parse; else the jar's mod, then embedded ones.
InspectResult read_fabric_mod(const ModArchive& archive);

}  // namespace content::mods
