#pragma once
// A chunk's NBT turned into what the renderer scans: sections of packed palette
// indices (or numeric ids for the oldest worlds) and biomes. Three layouts: the
// numeric-id one, the palette one under `Level`, and the current one with
// `sections` at the root and biomes per section.

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "worldmap/error.hpp"
#include "worldmap/nbt.hpp"

namespace worldmap::chunk {

enum class Layout { Current, Palette, Numeric };

struct PaletteEntry {
  std::string name;
  std::vector<std::pair<std::string, std::string>> properties;
  bool operator==(const PaletteEntry&) const = default;
};

// How a packed array is read. Chosen once from the palette's length and the
// number of words: entries packed into whole words, entries spanning words (the
// older palette worlds), or every entry 0 (too few words).
struct Packing {
  enum class Kind { Uniform, Packed, Spanning, Unreadable };
  Kind kind = Kind::Uniform;
  std::uint32_t bits = 0;
  std::uint32_t per_word = 0;    // entries in a word (packed)
  std::uint64_t reciprocal = 0;  // ceil(2^32 / per_word): divides indices below 2^16 exactly
  bool operator==(const Packing&) const = default;
};

struct Section {
  std::vector<PaletteEntry> palette;
  std::vector<std::uint64_t> block_data;
  std::vector<std::string> biome_palette;
  std::vector<std::uint64_t> biome_data;
  std::vector<std::uint8_t> blocks;
  std::vector<std::uint8_t> block_meta;
  std::int32_t y = 0;
  Packing block_packing;
  Packing biome_packing;
};

struct ChunkBiomes {
  // None, one byte per column, or 32-bit ids in cells of 4 x 4 x 4 blocks.
  std::variant<std::monostate, std::vector<std::uint8_t>, std::vector<std::int32_t>> data;
};

struct Chunk {
  ChunkBiomes biomes;
  std::vector<Section> sections;  // ascending y, gaps filled with empty sections
  std::int32_t x = 0;
  std::int32_t z = 0;
  Layout layout = Layout::Current;
};

[[nodiscard]] std::expected<Chunk, Error> decode(const nbt::Value& root);
Section parse_section(const nbt::Value& section);

// Lookups for a block at (x, y, z), each 0 to 15 inside its section.
// The palette index, or nothing when the block cannot be resolved.
std::optional<std::uint32_t> block_state_index(const Section& section, int x, int y, int z);
// The biome palette index, or nothing when there is no biome.
std::optional<std::uint32_t> biome_index(const Section& section, int x, int y, int z);
// Numeric id and 4-bit data, or nothing when the id is missing.
std::optional<std::pair<std::uint8_t, std::uint8_t>> numeric_block(const Section& section, int x,
                                                                   int y, int z);
// The chunk-level biome id of a column (x, z) at absolute height `y`.
std::uint8_t chunk_biome(const Chunk& chunk, int x, std::int64_t y, int z);

}  // namespace worldmap::chunk
