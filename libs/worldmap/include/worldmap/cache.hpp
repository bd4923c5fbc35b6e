#pragma once
// Per opened world dimension: the colour tables and the decoded chunks, grouped
// by region and evicted a whole region at a time, least recently used first.
// Panning renders many overlapping windows; each chunk is read, decoded and its
// palette resolved to colours once while it stays here.

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "worldmap/chunk.hpp"
#include "worldmap/colors.hpp"

namespace worldmap::cache {

// The colours of a chunk's palettes, all sections in one list: entry k of a
// section's palette is block `first_block + k`.
struct ResolvedChunk {
  struct Block {
    colors::ColorEntry color;
    bool waterlogged = false;  // the block stands in water
  };
  struct Section {
    std::uint32_t first_block = 0;
    std::uint32_t block_count = 0;
    std::uint32_t first_biome = 0;  // tints of the section's biome palette
    bool visible = false;           // any palette entry can be seen (else the scan skips it)
  };
  std::vector<Block> blocks;
  std::vector<colors::BiomeTints> biomes;  // zero for an unknown biome
  std::vector<Section> sections;
};

struct RenderChunk {
  std::shared_ptr<const chunk::Chunk> chunk;
  std::shared_ptr<const ResolvedChunk> resolved;
};

class WorldCache {
 public:
  WorldCache(colors::ColorTable colors, colors::LegacyBlockColors legacy_colors,
             std::filesystem::path region_dir, std::size_t chunk_limit);

  // The decoded chunk and its colours, read from disk when not held; nothing when
  // the chunk is absent or cannot be read (asked again next time).
  std::optional<RenderChunk> chunk_for_render(std::int32_t chunk_x, std::int32_t chunk_z);

  const colors::ColorTable& colors() const { return colors_; }
  const colors::LegacyBlockColors& legacy_colors() const { return legacy_colors_; }

  // What checking a world reports: the chunks met that could not be read (by
  // position, with why) and the block names met that have no colour of their
  // own in the table. Each keeps its first `kMaxReported` entries.
  struct Findings {
    std::map<std::pair<std::int32_t, std::int32_t>, std::string> refused;
    std::set<std::string> uncoloured;
  };
  static constexpr std::size_t kMaxReported = 4096;
  Findings findings() const;

  // For tests and diagnostics.
  std::size_t chunk_count() const;
  std::size_t region_count() const;
  std::size_t chunk_reads() const;  // chunks read and decoded from disk so far

 private:
  using RegionKey = std::pair<std::int32_t, std::int32_t>;
  struct RegionSlot {
    std::array<std::shared_ptr<const chunk::Chunk>, 1024> chunks;
    std::array<std::shared_ptr<const ResolvedChunk>, 1024> resolved;
    std::size_t count = 0;
  };

  void load(RegionSlot& slot, int index, std::int32_t chunk_x, std::int32_t chunk_z);
  const colors::ColorEntry& lookup(const chunk::PaletteEntry& entry);
  std::shared_ptr<const ResolvedChunk> resolve(const chunk::Chunk& chunk);

  // Block states met so far and their colours, keyed by name and properties;
  // emptied when it grows past what any world's block states need.
  static constexpr std::size_t kMaxLookedUp = 1 << 16;

  const colors::ColorTable colors_;
  const colors::LegacyBlockColors legacy_colors_;
  const std::filesystem::path region_dir_;
  const std::size_t chunk_limit_;

  mutable std::mutex lock_;
  std::deque<RegionKey> recent_;
  std::map<RegionKey, std::unique_ptr<RegionSlot>> regions_;
  std::size_t chunk_count_ = 0;
  std::size_t chunk_reads_ = 0;
  Findings findings_;
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const {
      return std::hash<std::string_view>{}(key);
    }
  };
  std::unordered_map<std::string, colors::ColorEntry, KeyHash, std::equal_to<>> looked_up_;
  std::string key_;
};

}  // namespace worldmap::cache
