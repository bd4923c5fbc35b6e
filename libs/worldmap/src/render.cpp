#include "worldmap/render.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <optional>

namespace worldmap::render {

namespace {

struct Layers {
  std::uint32_t width;
  std::uint32_t height;
  std::vector<std::uint32_t> surface;
  // Whether a column met a block: black is a colour, not the absence of one.
  std::vector<std::uint8_t> drawn;
  std::vector<std::int64_t> surface_y;  // heights are 64-bit: section y x 16 can leave int32
  std::vector<std::uint32_t> floor;
  std::vector<std::int64_t> floor_y;

  Layers(std::uint32_t w, std::uint32_t h)
      : width(w),
        height(h),
        surface(std::size_t{w} * h),
        drawn(std::size_t{w} * h),
        surface_y(std::size_t{w} * h),
        floor(std::size_t{w} * h),
        floor_y(std::size_t{w} * h) {}
};

// What a numeric id the legacy table does not know draws.
const colors::ColorEntry kUnknownLegacy{colors::kUnknownGrey, colors::TintKind::None, false, false};

// The rows of a section (16 blocks of fixed y and z), each as its bits moved
// down to bit 0, when every row lies within one word: entries of 1, 2 or 4 bits.
// A row of palette entry 0 alone is then told at a glance.
class Rows {
 public:
  explicit Rows(const chunk::Section& section) {
    const chunk::Packing& packing = section.block_packing;
    if (packing.kind != chunk::Packing::Kind::Packed || packing.per_word % 16 != 0) return;
    bits_ = packing.bits;
    rows_shift_ = static_cast<std::uint32_t>(std::countr_zero(packing.per_word / 16));
    mask_ = bits_ * 16 >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << (bits_ * 16)) - 1;
    words_ = section.block_data.data();
    count_ = section.block_data.size();
  }

  // Row ly * 16 + lz; nothing when the rows are not packed so, or the words
  // do not reach it.
  std::optional<std::uint64_t> row(std::size_t index) const {
    const std::size_t word = index >> rows_shift_;
    if (word >= count_) return std::nullopt;
    const std::size_t slot = index & ((std::size_t{1} << rows_shift_) - 1);
    return (words_[word] >> (slot * 16 * bits_)) & mask_;
  }

 private:
  const std::uint64_t* words_ = nullptr;
  std::size_t count_ = 0;  // no words: no row
  std::uint64_t mask_ = 0;
  std::uint32_t bits_ = 0;
  std::uint32_t rows_shift_ = 0;  // rows in a word: 1 << rows_shift_
};

// Bit x set when entry x of a row (16 entries of `bits` bits, bits 1, 2 or 4)
// is not 0.
unsigned nonzero_columns(std::uint64_t row, std::uint32_t bits) {
  if (bits == 4) {
    // The low bit of each entry set when any of its bits is; then every fourth
    // bit gathered into the low 16: pairs, then fours, then bytes.
    std::uint64_t fields = (row | row >> 1 | row >> 2 | row >> 3) & 0x1111111111111111u;
    fields = (fields | fields >> 3) & 0x0303030303030303u;
    fields = (fields | fields >> 6) & 0x000F000F000F000Fu;
    fields = (fields | fields >> 12) & 0x000000FF000000FFu;
    return static_cast<unsigned>((fields | fields >> 24) & 0xFFFF);
  }
  std::uint64_t fields = row;
  for (std::uint32_t shift = 1; shift < bits; shift <<= 1) fields |= fields >> shift;
  fields &= ~std::uint64_t{0} / ((std::uint64_t{1} << bits) - 1);  // the low bit of each entry
  const int shift = std::countr_zero(bits);
  unsigned columns = 0;
  for (; fields != 0; fields &= fields - 1) columns |= 1u << (std::countr_zero(fields) >> shift);
  return columns;
}

class ColumnPainter {
 public:
  ColumnPainter(const cache::WorldCache& world, const RenderOptions& options, Layers& layers)
      : colors_(world.colors()),
        legacy_(world.legacy_colors()),
        options_(options),
        layers_(layers),
        water_(colors_.lookup("minecraft:water", {})) {}

  // Every column of the chunk whose pixel lies in the window; `pixels` holds
  // each column's pixel (x + z * 16), `pending` bit x of entry z marks those.
  void paint(const cache::RenderChunk& rc, const std::array<std::size_t, 256>& pixels,
             std::array<std::uint16_t, 16> pending) {
    const chunk::Chunk& c = *rc.chunk;
    std::array<bool, 256> recorded{};
    if (c.layout == chunk::Layout::Numeric) {
      for (int lz = 0; lz < 16; ++lz) {
        for (int lx = 0; lx < 16; ++lx) {
          if (pending[lz] & (1u << lx)) paint_numeric(c, lx, lz, pixels[lz * 16 + lx]);
        }
      }
      return;
    }
    // Rows of 16 columns go down together, so a row of air is passed over whole.
    for (std::size_t s = c.sections.size(); s-- > 0;) {
      const chunk::Section& section = c.sections[s];
      const cache::ResolvedChunk::Section& span = rc.resolved->sections[s];
      if (span.block_count == 0 || !span.visible) continue;
      const cache::ResolvedChunk::Block* blocks = rc.resolved->blocks.data() + span.first_block;
      const colors::BiomeTints* biomes = rc.resolved->biomes.data() + span.first_biome;
      const bool first_hidden = blocks[0].color.transparent;
      const std::uint32_t bits = section.block_packing.bits;
      const std::uint64_t mask = (std::uint64_t{1} << bits) - 1;
      const Rows rows(section);
      bool any = false;
      for (int ly = 15; ly >= 0; --ly) {
        for (int lz = 0; lz < 16; ++lz) {
          if (pending[lz] == 0) continue;
          const auto first = static_cast<std::size_t>(ly * 256 + lz * 16);
          const auto row = rows.row(static_cast<std::size_t>(ly * 16 + lz));
          unsigned left = pending[lz];
          // Only the columns whose entry here is not the hidden entry 0.
          if (row && first_hidden) left &= nonzero_columns(*row, bits);
          for (; left != 0; left &= left - 1) {
            const int lx = std::countr_zero(left);
            const auto index =
                row ? std::optional<std::uint32_t>((*row >> (lx * bits)) & mask)
                    : chunk::unpack(section.block_data, section.block_packing, first + lx);
            if (!index || *index >= span.block_count) continue;
            const cache::ResolvedChunk::Block& block = blocks[*index];
            const colors::ColorEntry& entry = block.color;
            const int column = lz * 16 + lx;
            // Water below the surface only leads on to the floor.
            if (entry.transparent || (entry.water && recorded[column])) continue;
            const std::int64_t y = std::int64_t{section.y} * 16 + ly;
            const auto tints = [&] { return biome(c, biomes, section, lx, ly, lz, y); };
            if (visit(entry, block.waterlogged, y, tints, pixels[column], recorded[column])) {
              pending[lz] = static_cast<std::uint16_t>(pending[lz] & ~(1u << lx));
            }
          }
        }
      }
      for (auto row : pending) any = any || row != 0;
      if (!any) return;
    }
  }

 private:
  void paint_numeric(const chunk::Chunk& c, int lx, int lz, std::size_t pixel) {
    bool recorded = false;
    for (std::size_t s = c.sections.size(); s-- > 0;) {
      const chunk::Section& section = c.sections[s];
      if (section.blocks.empty()) continue;
      for (int ly = 15; ly >= 0; --ly) {
        auto block = chunk::numeric_block(section, lx, ly, lz);
        if (!block) continue;
        // Most blocks scanned are air: look at the colour in place, copy nothing.
        // A data value the table lacks draws as the id's first; an id it
        // lacks, grey.
        const colors::ColorEntry* entry = &kUnknownLegacy;
        const auto key = static_cast<std::uint16_t>((block->first << 4) | block->second);
        if (auto it = legacy_.find(key); it != legacy_.end()) {
          entry = &it->second;
        } else if (auto first = legacy_.find(static_cast<std::uint16_t>(block->first << 4));
                   first != legacy_.end()) {
          entry = &first->second;
        }
        if (entry->transparent) continue;
        const std::int64_t y = std::int64_t{section.y} * 16 + ly;
        const auto tints = [&] { return biome(c, nullptr, section, lx, ly, lz, y); };
        if (visit(*entry, false, y, tints, pixel, recorded)) return;
      }
    }
  }

  // One block met going down a column that is not transparent; true when the
  // column is done. The biome is looked up only for a tinted colour.
  template <typename Tints>
  bool visit(const colors::ColorEntry& entry, bool in_water, std::int64_t y, const Tints& tints_at,
             std::size_t pixel, bool& recorded) {
    std::optional<colors::BiomeTints> found;
    const auto tints = [&]() -> const colors::BiomeTints& {
      if (!found) found = tints_at();
      return *found;
    };
    const auto tinted = [&](const colors::ColorEntry& e) {
      return e.tint == colors::TintKind::None ? e.rgb : colors::apply_tint(e.rgb, e.tint, tints());
    };
    const std::uint32_t color = tinted(entry);
    layers_.drawn[pixel] = 1;
    if (!options_.water_and_shading) {
      layers_.surface[pixel] = color;
      return true;
    }
    if (!recorded) {
      layers_.surface[pixel] = color;
      layers_.surface_y[pixel] = y;
      recorded = true;
    }
    if (entry.water) return false;
    if (in_water) {
      layers_.surface[pixel] = tinted(water_);
      layers_.floor[pixel] = color;
      layers_.surface_y[pixel] = y;
      layers_.floor_y[pixel] = y - 1;
      return true;
    }
    layers_.floor[pixel] = color;
    layers_.floor_y[pixel] = y;
    return true;
  }

  colors::BiomeTints biome(const chunk::Chunk& c, const colors::BiomeTints* named,
                           const chunk::Section& section, int lx, int ly, int lz,
                           std::int64_t y) const {
    if (c.layout == chunk::Layout::Current) {
      auto index = chunk::biome_index(section, lx, ly, lz);
      if (!index) return {};
      return named[*index];
    }
    if (!colors_.numeric_biomes) return {};
    const auto& slot = (*colors_.numeric_biomes)[chunk::chunk_biome(c, lx, y, lz)];
    return slot ? *slot : colors::BiomeTints{};
  }

  const colors::ColorTable& colors_;
  const colors::LegacyBlockColors& legacy_;
  const RenderOptions& options_;
  Layers& layers_;
  const colors::ColorEntry water_;
};

std::uint32_t blend(std::uint32_t surface, std::uint32_t floor, std::int64_t depth) {
  const float d = static_cast<float>(depth < 2 ? 1 : depth);
  const float f = std::clamp(0.5f - 0.0125f * d, 0.0f, 1.0f);
  std::uint32_t out = 0;
  for (int shift : {16, 8, 0}) {
    const float s = static_cast<float>((surface >> shift) & 0xFF);
    const float g = static_cast<float>((floor >> shift) & 0xFF);
    out |= static_cast<std::uint32_t>(s * (1.0f - f) + g * f) << shift;
  }
  return out;
}

void shade(Layers& layers, const RenderOptions& options) {
  const std::int64_t w = layers.width;
  const std::int64_t h = layers.height;
  for (std::int64_t j = 0; j < h; ++j) {
    for (std::int64_t i = 0; i < w; ++i) {
      const std::size_t p = static_cast<std::size_t>(j * w + i);
      if (!layers.drawn[p]) continue;
      const std::int64_t top = layers.surface_y[p];
      if (top != layers.floor_y[p]) {
        layers.surface[p] = blend(layers.surface[p], layers.floor[p], top - layers.floor_y[p]);
        continue;
      }
      if (!options.relief) continue;
      // A neighbour outside the window counts with this pixel's own height.
      auto at = [&](std::int64_t x, std::int64_t z) {
        if (x < 0 || x >= w || z < 0 || z >= h) return top;
        return layers.surface_y[static_cast<std::size_t>(z * w + x)];
      };
      const std::int64_t gz = j == 0       ? at(i, 1) - top
                              : j == h - 1 ? top - at(i, j - 1)
                                           : 2 * (at(i, j + 1) - at(i, j - 1));
      const std::int64_t gx = i == 0       ? at(1, j) - top
                              : i == w - 1 ? top - at(i - 1, j)
                                           : 2 * (at(i + 1, j) - at(i - 1, j));
      float s = static_cast<float>(std::clamp<std::int64_t>(gz + gx, -8, 8));
      if (options.altitude) {
        s += std::clamp(static_cast<float>(top - 64) * 12.0f * (1.0f / 256.0f), -4.0f, 12.0f);
      }
      const auto delta = static_cast<std::int32_t>(std::trunc(s * 8.0f));
      std::uint32_t out = 0;
      for (int shift : {16, 8, 0}) {
        const auto c = static_cast<std::int32_t>((layers.surface[p] >> shift) & 0xFF);
        out |= static_cast<std::uint32_t>(std::clamp(c + delta, 0, 255)) << shift;
      }
      layers.surface[p] = out;
    }
  }
}

}  // namespace

MapImage render_window(cache::WorldCache& world, const Window& window,
                       const RenderOptions& options) {
  const std::uint32_t width = std::max<std::uint32_t>(window.width, 1);
  const std::uint32_t height = std::max<std::uint32_t>(window.height, 1);
  const std::int64_t x0 = std::int64_t{window.center_x} - width / 2;
  const std::int64_t z0 = std::int64_t{window.center_z} - height / 2;
  Layers layers(width, height);
  ColumnPainter painter(world, options, layers);
  std::uint32_t chunks = 0;

  // Block coordinates stay within +-2^32, so chunk coordinates fit 32 bits.
  for (std::int64_t cz = z0 >> 4; cz <= (z0 + height - 1) >> 4; ++cz) {
    for (std::int64_t cx = x0 >> 4; cx <= (x0 + width - 1) >> 4; ++cx) {
      auto rc =
          world.chunk_for_render(static_cast<std::int32_t>(cx), static_cast<std::int32_t>(cz));
      if (!rc) continue;
      // Placed where the chunk says it is, which may differ from where it was read.
      const std::int64_t left = std::int64_t{rc->chunk->x} * 16 - x0;
      const std::int64_t top = std::int64_t{rc->chunk->z} * 16 - z0;
      std::array<std::size_t, 256> pixels{};
      std::array<std::uint16_t, 16> pending{};
      bool any = false;
      for (int lz = 0; lz < 16; ++lz) {
        const std::int64_t row = top + lz;
        if (row < 0 || row >= height) continue;
        for (int lx = 0; lx < 16; ++lx) {
          const std::int64_t column = left + lx;
          if (column < 0 || column >= width) continue;
          pixels[lz * 16 + lx] = static_cast<std::size_t>(row * width + column);
          pending[lz] = static_cast<std::uint16_t>(pending[lz] | (1u << lx));
          any = true;
        }
      }
      if (!any) continue;
      painter.paint(*rc, pixels, pending);
      ++chunks;
    }
  }
  if (options.water_and_shading) shade(layers, options);

  MapImage image;
  image.width = width;
  image.height = height;
  image.chunks = chunks;
  image.rgba.resize(std::size_t{width} * height * 4);
  for (std::size_t p = 0; p < layers.surface.size(); ++p) {
    const std::uint32_t s = layers.surface[p];
    if (!layers.drawn[p]) continue;
    image.rgba[p * 4] = static_cast<std::uint8_t>(s >> 16);
    image.rgba[p * 4 + 1] = static_cast<std::uint8_t>(s >> 8);
    image.rgba[p * 4 + 2] = static_cast<std::uint8_t>(s);
    image.rgba[p * 4 + 3] = 255;
  }
  return image;
}

}  // namespace worldmap::render
