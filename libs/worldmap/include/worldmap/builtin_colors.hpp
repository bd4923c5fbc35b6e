#pragma once
// The colour data built into the program: one colour document per range of
// DataVersions (biome names from 2834 on, numeric biome ids before) and the two
// tables for worlds with numeric block ids. Which one serves a world is the
// save reader's choice.

#include <cstdint>
#include <span>
#include <string_view>

namespace worldmap::builtin {

struct BuiltinColorDocument {
  std::int32_t first_version;  // the lowest DataVersion it serves
  bool numeric_biome_ids;
  std::string_view text;
};

// Ascending by first version.
std::span<const BuiltinColorDocument> color_documents();
std::string_view legacy_blocks_csv();
std::string_view legacy_biomes_csv();

}  // namespace worldmap::builtin
