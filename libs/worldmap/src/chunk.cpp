#include "worldmap/chunk.hpp"

#include <algorithm>
#include <bit>
#include <type_traits>

namespace worldmap::chunk {

namespace {

// Sections further above the chunk's floor than any world builds are dropped, so
// a hostile `Y` cannot make the dense fill allocate billions of sections.
constexpr std::int64_t kMaxSectionSpan = 255;

std::uint32_t ceil_log2(std::size_t n) {
  return n <= 1 ? 0 : static_cast<std::uint32_t>(std::bit_width(n - 1));
}

Packing packed(std::uint32_t bits) {
  const std::uint32_t per_word = 64 / bits;
  return {Packing::Kind::Packed, bits, per_word,
          ((std::uint64_t{1} << 32) + per_word - 1) / per_word};
}

// The reading of `words` packed entries. Width from the palette: packed when the
// word count is what whole-word packing needs; spanning when it is what a tight
// bit stream needs; otherwise the width the word count suggests.
Packing packing_for(std::size_t words, std::size_t palette, std::size_t entries,
                    std::uint32_t min_bits, bool allow_spanning) {
  const std::uint32_t bits = std::max(min_bits, ceil_log2(palette));
  if (bits >= 1 && bits <= 32) {
    const std::size_t per_word = 64 / bits;
    if (words == (entries + per_word - 1) / per_word) return packed(bits);
    if (allow_spanning && words == entries * bits / 64) return {Packing::Kind::Spanning, bits};
  }
  const std::size_t words_per_bit = entries / 64;  // 64 for blocks, 1 for biomes
  if (words < words_per_bit || words == 0) return {Packing::Kind::Uniform, 0};
  const std::size_t guessed = words / words_per_bit;
  if (guessed < 1 || guessed > 32) return {Packing::Kind::Unreadable, 0};
  return packed(static_cast<std::uint32_t>(guessed));
}

std::vector<std::uint8_t> bytes_of(const nbt::Value* value) {
  const auto* bytes = value ? value->as_bytes() : nullptr;
  if (!bytes) return {};
  return {bytes->begin(), bytes->end()};
}

// A text of the tree: moved out when the tree is being used up, else copied.
template <typename V>
std::string take(V& text) {
  if constexpr (std::is_const_v<V>) {
    return text;
  } else {
    return std::move(text);
  }
}

template <typename V>
std::vector<PaletteEntry> palette_of(V* value) {
  std::vector<PaletteEntry> out;
  auto* list = value ? value->template get_if<nbt::List>() : nullptr;
  if (!list) return out;
  out.reserve(list->size());
  for (auto& element : *list) {
    PaletteEntry entry;
    if (auto* name = element.get("Name")) {
      if (auto* text = name->template get_if<std::string>()) entry.name = take(*text);
    }
    if (auto* props = element.get("Properties")) {
      if (auto* compound = props->template get_if<nbt::Compound>()) {
        for (auto& [key, v] : *compound) {
          if (auto* text = v.template get_if<std::string>()) {
            entry.properties.emplace_back(take(key), take(*text));
          }
        }
      }
    }
    out.push_back(std::move(entry));
  }
  return out;
}

std::expected<std::int32_t, Error> position(const nbt::Value& where, const nbt::Value* fallback,
                                            const char* key) {
  const nbt::Value* v = where.get(key);
  if (!v && fallback) v = fallback->get(key);
  std::optional<std::int32_t> n = v ? v->as_i32() : std::nullopt;
  if (!n) return std::unexpected(Error(std::string("chunk missing ") + key));
  return *n;
}

// Sorted by y (stable) and made dense from the lowest y kept; repeated ys stay.
std::vector<Section> dense(std::vector<Section> kept) {
  std::stable_sort(kept.begin(), kept.end(),
                   [](const Section& a, const Section& b) { return a.y < b.y; });
  std::vector<Section> out;
  if (kept.empty()) return out;
  out.reserve(static_cast<std::size_t>(std::int64_t{kept.back().y} - kept.front().y + 1));
  std::int64_t next = kept.front().y;
  for (auto& section : kept) {
    while (next < section.y) {
      Section gap;
      gap.y = static_cast<std::int32_t>(next++);
      out.push_back(std::move(gap));
    }
    next = std::max<std::int64_t>(next, std::int64_t{section.y} + 1);
    out.push_back(std::move(section));
  }
  return out;
}

ChunkBiomes level_biomes(const nbt::Value* value) {
  ChunkBiomes out;
  if (!value) return out;
  if (const auto* ids = value->get_if<std::vector<std::int32_t>>()) {
    out.data = *ids;
  } else if (const auto* bytes = value->as_bytes()) {
    if (bytes->size() < 1024) {
      out.data = std::vector<std::uint8_t>(bytes->begin(), bytes->end());
    } else {
      std::vector<std::int32_t> ids4;
      ids4.reserve(bytes->size() / 4);
      for (std::size_t i = 0; i + 4 <= bytes->size(); i += 4) {
        std::uint32_t v = 0;
        for (std::size_t k = 0; k < 4; ++k)
          v = (v << 8) | static_cast<std::uint8_t>((*bytes)[i + k]);
        ids4.push_back(static_cast<std::int32_t>(v));
      }
      out.data = std::move(ids4);
    }
  }
  return out;
}

template <typename V>
Section section_of(V& value) {
  Section section;
  if (const auto* y = value.get("Y")) section.y = y->as_i32().value_or(0);
  if (auto* states = value.get("block_states")) {
    section.palette = palette_of(states->get("palette"));
    section.block_data = nbt::packed_longs(states->get("data"));
  } else {
    section.palette = palette_of(value.get("Palette"));
    section.block_data = nbt::packed_longs(value.get("BlockStates"));
  }
  if (auto* biomes = value.get("biomes")) {
    auto* palette = biomes->get("palette");
    if (auto* list = palette ? palette->template get_if<nbt::List>() : nullptr) {
      section.biome_palette.reserve(list->size());
      for (auto& element : *list) {
        if (auto* name = element.template get_if<std::string>()) {
          section.biome_palette.push_back(take(*name));
        }
      }
    }
    section.biome_data = nbt::packed_longs(biomes->get("data"));
  }
  section.blocks = bytes_of(value.get("Blocks"));
  section.block_meta = bytes_of(value.get("Data"));
  section.block_packing =
      packing_for(section.block_data.size(), section.palette.size(), 4096, 4, true);
  section.biome_packing =
      packing_for(section.biome_data.size(), section.biome_palette.size(), 64, 0, false);
  return section;
}

template <typename V>
std::expected<Chunk, Error> decode_tree(V& root) {
  Chunk chunk;
  if (auto* sections = root.get("sections"); sections && sections->as_list()) {
    chunk.layout = Layout::Current;
    auto x = position(root, nullptr, "xPos");
    if (!x) return std::unexpected(x.error());
    auto z = position(root, nullptr, "zPos");
    if (!z) return std::unexpected(z.error());
    auto y = position(root, nullptr, "yPos");
    if (!y) return std::unexpected(y.error());
    chunk.x = *x;
    chunk.z = *z;
    std::vector<Section> kept;
    auto& list = *sections->template get_if<nbt::List>();
    kept.reserve(list.size());
    for (auto& element : list) {
      Section section = section_of(element);
      if (section.y < *y || std::int64_t{section.y} > std::int64_t{*y} + kMaxSectionSpan) continue;
      kept.push_back(std::move(section));
    }
    chunk.sections = dense(std::move(kept));
    return chunk;
  }
  auto* level = root.get("Level");
  auto* sections = level ? level->get("Sections") : nullptr;
  if (!sections || !sections->as_list()) {
    return std::unexpected(Error("chunk format not recognized"));
  }
  auto x = position(root, level, "xPos");
  if (!x) return std::unexpected(x.error());
  auto z = position(root, level, "zPos");
  if (!z) return std::unexpected(z.error());
  chunk.x = *x;
  chunk.z = *z;
  bool palette = false;
  bool numeric = false;
  for (const auto& element : *sections->as_list()) {
    palette = palette || element.get("Palette") || element.get("BlockStates");
    numeric = numeric || element.get("Blocks");
  }
  chunk.layout = !palette && numeric ? Layout::Numeric : Layout::Palette;
  std::vector<Section> kept;
  for (auto& element : *sections->template get_if<nbt::List>()) {
    Section section = section_of(element);
    if (section.y < 0 || section.y > 15) continue;
    kept.push_back(std::move(section));
  }
  chunk.sections = dense(std::move(kept));
  chunk.biomes = level_biomes(level->get("Biomes"));
  return chunk;
}

}  // namespace

Section parse_section(const nbt::Value& section) {
  return section_of(section);
}

std::expected<Chunk, Error> decode(const nbt::Value& root) {
  return decode_tree(root);
}

std::expected<Chunk, Error> decode(nbt::Value&& root) {
  return decode_tree(root);
}

std::optional<std::pair<std::uint8_t, std::uint8_t>> numeric_block(const Section& section, int x,
                                                                   int y, int z) {
  const auto i = static_cast<std::size_t>(y * 256 + z * 16 + x);
  if (i >= section.blocks.size()) return std::nullopt;
  const std::uint8_t meta = i / 2 < section.block_meta.size() ? section.block_meta[i / 2] : 0;
  const std::uint8_t data = (x % 2 == 0) ? (meta & 0x0F) : (meta >> 4);
  return std::pair{section.blocks[i], data};
}

std::uint8_t chunk_biome(const Chunk& chunk, int x, std::int64_t y, int z) {
  if (const auto* bytes = std::get_if<std::vector<std::uint8_t>>(&chunk.biomes.data)) {
    const auto i = static_cast<std::size_t>(x + z * 16);
    return i < bytes->size() ? (*bytes)[i] : 0;
  }
  if (const auto* ids = std::get_if<std::vector<std::int32_t>>(&chunk.biomes.data)) {
    const auto cell = static_cast<std::size_t>(std::clamp<std::int64_t>(y, 0, 255) / 4 * 16 +
                                               (z / 4) * 4 + (x / 4));
    if (cell >= ids->size()) return 0;
    return static_cast<std::uint8_t>(std::clamp((*ids)[cell], 0, 255));
  }
  return 0;
}

}  // namespace worldmap::chunk
