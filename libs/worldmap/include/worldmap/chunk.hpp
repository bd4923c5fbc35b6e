#pragma once
// A chunk's NBT turned into what the renderer scans: sections of packed palette
// indices (or numeric ids for the oldest worlds) and biomes. Three layouts: the
// numeric-id one, the palette one under `Level`, and the current one with
// `sections` at the root and biomes per section.

#include <array>
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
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
  bool operator==(const Section&) const = default;
};

struct ChunkBiomes {
  // None, one byte per column, or 32-bit ids in cells of 4 x 4 x 4 blocks.
  std::variant<std::monostate, std::vector<std::uint8_t>, std::vector<std::int32_t>> data;
  bool operator==(const ChunkBiomes&) const = default;
};

struct Chunk {
  ChunkBiomes biomes;
  std::vector<Section> sections;  // ascending y, gaps filled with empty sections
  std::int32_t x = 0;
  std::int32_t z = 0;
  Layout layout = Layout::Current;
  bool operator==(const Chunk&) const = default;
};

[[nodiscard]] std::expected<Chunk, Error> decode(const nbt::Value& root);
[[nodiscard]] std::expected<Chunk, Error> decode(nbt::Value&& root);
// A chunk's document decoded where it lies, without a tree: the same chunk or
// error as `decode` of what `parse_root` gives (the reading the map does).
[[nodiscard]] std::expected<Chunk, Error> read(std::string_view bytes);
Section parse_section(const nbt::Value& section);

// Entry `index` of a packed array; nothing when the words do not reach it.
// Inline: the renderer reads a few dozen entries for every column it draws.
inline std::optional<std::uint32_t> unpack(const std::vector<std::uint64_t>& words,
                                           const Packing& packing, std::size_t index) {
  const std::uint64_t mask = (std::uint64_t{1} << packing.bits) - 1;
  switch (packing.kind) {
    case Packing::Kind::Uniform:
      return 0;
    case Packing::Kind::Unreadable:
      return std::nullopt;
    case Packing::Kind::Packed: {
      // Indices stay below 4,096, so the multiply divides exactly.
      const std::size_t word = (index * packing.reciprocal) >> 32;
      if (word >= words.size()) return std::nullopt;
      const std::size_t slot = index - word * packing.per_word;
      return static_cast<std::uint32_t>((words[word] >> (slot * packing.bits)) & mask);
    }
    case Packing::Kind::Spanning: {
      const std::size_t bit = index * packing.bits;
      const std::size_t word = bit / 64;
      const std::size_t offset = bit % 64;
      if (word >= words.size()) return std::nullopt;
      std::uint64_t value = words[word] >> offset;
      if (offset + packing.bits > 64) {
        if (word + 1 >= words.size()) return std::nullopt;
        value |= words[word + 1] << (64 - offset);
      }
      return static_cast<std::uint32_t>(value & mask);
    }
  }
  return std::nullopt;
}

// Lookups for a block at (x, y, z), each 0 to 15 inside its section.
// The palette index, or nothing when the block cannot be resolved.
inline std::optional<std::uint32_t> block_state_index(const Section& section, int x, int y, int z) {
  const auto i = static_cast<std::size_t>(y * 256 + z * 16 + x);
  auto value = unpack(section.block_data, section.block_packing, i);
  if (!value || *value >= section.palette.size()) return std::nullopt;
  return value;
}

// The biome palette index, or nothing when there is no biome.
inline std::optional<std::uint32_t> biome_index(const Section& section, int x, int y, int z) {
  if (section.biome_palette.empty()) return std::nullopt;
  const auto j = static_cast<std::size_t>((y / 4) * 16 + (z / 4) * 4 + (x / 4));
  auto value = unpack(section.biome_data, section.biome_packing, j);
  if (!value || *value >= section.biome_palette.size()) return std::nullopt;
  return value;
}
// Numeric id and 4-bit data, or nothing when the id is missing.
std::optional<std::pair<std::uint8_t, std::uint8_t>> numeric_block(const Section& section, int x,
                                                                   int y, int z);
// The chunk-level biome id of a column (x, z) at absolute height `y`.
std::uint8_t chunk_biome(const Chunk& chunk, int x, std::int64_t y, int z);

}  // namespace worldmap::chunk
