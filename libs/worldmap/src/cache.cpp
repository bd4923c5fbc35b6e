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
  if (!bytes || !*bytes) return;
  auto decoded = chunk::read(**bytes);
  if (!decoded) return;
  slot.chunks[index] = std::make_shared<const chunk::Chunk>(std::move(*decoded));
  slot.resolved[index].reset();
  ++slot.count;
  ++chunk_count_;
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
  key_ = entry.name;
  for (const auto& [name, value] : entry.properties) {
    key_ += '\x01';
    key_ += name;
    key_ += '\x02';
    key_ += value;
  }
  if (auto it = looked_up_.find(key_); it != looked_up_.end()) return it->second;
  if (looked_up_.size() >= kMaxLookedUp) looked_up_.clear();
  return looked_up_.emplace(key_, colors_.lookup(entry.name, entry.properties)).first->second;
}

std::optional<RenderChunk> WorldCache::chunk_for_render(std::int32_t chunk_x,
                                                        std::int32_t chunk_z) {
  const std::lock_guard guard(lock_);
  const RegionKey key{chunk_x >> 5, chunk_z >> 5};
  auto& owned = regions_[key];
  if (!owned) owned = std::make_unique<RegionSlot>();
  if (auto it = std::find(recent_.begin(), recent_.end(), key); it != recent_.end()) {
    recent_.erase(it);
  }
  recent_.push_back(key);

  const int index = region::entry_index(chunk_x, chunk_z);
  if (!owned->chunks[index]) load(*owned, index, chunk_x, chunk_z);

  // Loading may have evicted this very region.
  auto it = regions_.find(key);
  if (it == regions_.end() || !it->second->chunks[index]) return std::nullopt;
  RegionSlot& slot = *it->second;
  if (!slot.resolved[index]) {
    auto resolved = std::make_shared<ResolvedChunk>();
    const auto& sections = slot.chunks[index]->sections;
    resolved->sections.reserve(sections.size());
    resolved->visible.reserve(sections.size());
    resolved->waterlogged.reserve(sections.size());
    resolved->biomes.reserve(sections.size());
    for (const auto& section : sections) {
      auto& entries = resolved->sections.emplace_back();
      auto& waterlogged = resolved->waterlogged.emplace_back();
      entries.reserve(section.palette.size());
      bool visible = false;
      for (const auto& entry : section.palette) {
        entries.push_back(lookup(entry));
        visible = visible || !entries.back().transparent;
        waterlogged.push_back(std::ranges::any_of(entry.properties, [](const auto& p) {
          return p.first == "waterlogged" && p.second == "true";
        }));
      }
      resolved->visible.push_back(visible);
      auto& biomes = resolved->biomes.emplace_back();
      biomes.reserve(section.biome_palette.size());
      for (const auto& name : section.biome_palette) {
        const auto* tints = colors_.named_biome(name);
        biomes.push_back(tints ? *tints : colors::BiomeTints{});
      }
    }
    slot.resolved[index] = std::move(resolved);
  }
  return RenderChunk{slot.chunks[index], slot.resolved[index]};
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
