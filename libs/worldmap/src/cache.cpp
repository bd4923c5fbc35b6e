/*
 * Serves decoded chunks, each with its block colours and biome tints already looked up, and keeps
 * them in memory grouped by region of 32 by 32 chunks. A request enters at chunk_for_render, which
 * has load read and decode a missing chunk and resolve turn its palettes into colours, with lookup
 * remembering the colour of each block state. Those three helpers take no lock and rely on
 * chunk_for_render holding lock_. Once more than chunk_limit_ chunks are held, whole regions are
 * dropped, the least recently asked for first.
 */
#include "worldmap/cache.hpp"

#include <algorithm>

#include "worldmap/region.hpp"

namespace worldmap::cache {

WorldCache::WorldCache(colors::ColorTable colors, colors::LegacyBlockColors legacy_colors,
                       std::filesystem::path region_dir, std::size_t chunk_limit)
    : colors_(std::move(colors)),
      legacy_colors_(std::move(legacy_colors)),
      region_dir_(std::move(region_dir)),
      chunk_limit_(chunk_limit) {}

void WorldCache::load(RegionSlot& slot, int index, std::int32_t chunk_x, std::int32_t chunk_z) {
  ++chunk_reads_;
  auto bytes = region::read_chunk(region_dir_, chunk_x, chunk_z);
  // A chunk that is simply absent is no finding. Its slot stays empty, so the next request reads
  // the file again.
  if (bytes && !*bytes) return;
  auto decoded = bytes ? chunk::read(**bytes) : std::unexpected(bytes.error());
  if (!decoded) {
    // Once the cap is reached, new refusals go unrecorded and a chunk already listed keeps its
    // earlier text.
    if (findings_.refused.size() < kMaxReported) {
      findings_.refused.insert_or_assign({chunk_x, chunk_z}, decoded.error().message());
    }
    return;
  }
  findings_.refused.erase({chunk_x, chunk_z});
  slot.chunks[index] = std::make_shared<const chunk::Chunk>(std::move(*decoded));
  slot.resolved[index].reset();
  ++slot.count;
  ++chunk_count_;
  // The region being loaded stands last in recent_, so the others go before it. It goes too when
  // the limit is still exceeded, and `slot` then dangles: nothing may touch it after this loop.
  while (chunk_count_ > chunk_limit_ && !recent_.empty()) {
    const RegionKey oldest = recent_.front();
    recent_.pop_front();
    if (auto it = regions_.find(oldest); it != regions_.end()) {
      chunk_count_ -= std::min(chunk_count_, it->second->count);
      regions_.erase(it);
    }
  }
}

const colors::ColorEntry& WorldCache::lookup(const chunk::PaletteEntry& entry) {
  // Chunks repeat the same few block states: each is looked up in the table once.
  // A name alone is its own key; properties follow it behind separators.
  std::string_view key = entry.name;
  if (!entry.properties.empty()) {
    // For example, a name "a" with the property axis=y gives "a", \x01, "axis", \x02, "y". The
    // control characters keep name, property and value from running together into another state's
    // key.
    key_ = entry.name;
    for (const auto& [name, value] : entry.properties) {
      key_ += '\x01';
      key_ += name;
      key_ += '\x02';
      key_ += value;
    }
    key = key_;
  }
  if (auto it = looked_up_.find(key); it != looked_up_.end()) return it->second;
  if (looked_up_.size() >= kMaxLookedUp) looked_up_.clear();
  if (!entry.name.empty() && findings_.uncoloured.size() < kMaxReported &&
      !colors_.blocks.contains(entry.name) && !colors_.transparent.contains(entry.name)) {
    findings_.uncoloured.insert(entry.name);
  }
  // The reference holds only until a later call clears the table, which is why resolve copies the
  // entry at once.
  return looked_up_.emplace(std::string(key), colors_.lookup(entry.name, entry.properties))
      .first->second;
}

std::shared_ptr<const ResolvedChunk> WorldCache::resolve(const chunk::Chunk& chunk) {
  auto resolved = std::make_shared<ResolvedChunk>();
  std::size_t blocks = 0;
  std::size_t biomes = 0;
  for (const auto& section : chunk.sections) {
    blocks += section.palette.size();
    biomes += section.biome_palette.size();
  }
  resolved->blocks.reserve(blocks);
  resolved->biomes.reserve(biomes);
  resolved->sections.reserve(chunk.sections.size());
  // Neighbouring sections often share a biome: its tints are looked up once.
  const std::string* last_biome = nullptr;
  colors::BiomeTints last_tints;
  for (const auto& section : chunk.sections) {
    // Sections share the flat `blocks` and `biomes` arrays, so the start offsets must be taken
    // before this section's entries are appended.
    auto& span = resolved->sections.emplace_back();
    span.first_block = static_cast<std::uint32_t>(resolved->blocks.size());
    span.block_count = static_cast<std::uint32_t>(section.palette.size());
    span.first_biome = static_cast<std::uint32_t>(resolved->biomes.size());
    for (const auto& entry : section.palette) {
      auto& block = resolved->blocks.emplace_back();
      block.color = lookup(entry);
      span.visible = span.visible || !block.color.transparent;
      block.waterlogged = std::ranges::any_of(entry.properties, [](const auto& p) {
        return p.first == "waterlogged" && p.second == "true";
      });
    }
    for (const auto& name : section.biome_palette) {
      if (!last_biome || *last_biome != name) {
        const auto* tints = colors_.named_biome(name);
        last_tints = tints ? *tints : colors::BiomeTints{};
        last_biome = &name;
      }
      resolved->biomes.push_back(last_tints);
    }
  }
  return resolved;
}

std::optional<RenderChunk> WorldCache::chunk_for_render(std::int32_t chunk_x,
                                                        std::int32_t chunk_z) {
  const std::lock_guard guard(lock_);
  // The shift rounds down, also below zero: chunk -1 falls in region -1 and chunk 32 in region 1.
  const RegionKey key{chunk_x >> 5, chunk_z >> 5};
  auto& owned = regions_[key];
  if (!owned) owned = std::make_unique<RegionSlot>();
  // Moves the region to the back of recent_, whose front is the next to be evicted.
  if (auto it = std::find(recent_.begin(), recent_.end(), key); it != recent_.end()) {
    recent_.erase(it);
  }
  recent_.push_back(key);

  const int index = region::entry_index(chunk_x, chunk_z);
  if (!owned->chunks[index]) load(*owned, index, chunk_x, chunk_z);

  // Loading may have evicted this very region.
  auto it = regions_.find(key);
  // `owned` may refer to an erased entry by now, so only the fresh lookup is used from here on.
  if (it == regions_.end() || !it->second->chunks[index]) return std::nullopt;
  RegionSlot& slot = *it->second;
  if (!slot.resolved[index]) slot.resolved[index] = resolve(*slot.chunks[index]);
  return RenderChunk{slot.chunks[index], slot.resolved[index]};
}

WorldCache::Findings WorldCache::findings() const {
  const std::lock_guard guard(lock_);
  return findings_;
}

std::size_t WorldCache::chunk_count() const {
  const std::lock_guard guard(lock_);
  return chunk_count_;
}

std::size_t WorldCache::region_count() const {
  const std::lock_guard guard(lock_);
  return regions_.size();
}

std::size_t WorldCache::chunk_reads() const {
  const std::lock_guard guard(lock_);
  return chunk_reads_;
}

}  // namespace worldmap::cache
