/*
 * Turns a chunk's NBT into sections with block and biome palettes, packed index words and a
 * description of how those words are to be read. The templates run over TreeNode or ViewNode, so a
 * parsed tree and a document read in place follow the same rules. decode_tree picks the layout,
 * section_of reads each section and packing_for works out its index width, then dense orders the
 * sections and fills the gaps between them. numeric_block and chunk_biome look up single cells in
 * the decoded result.
 */
#include "worldmap/chunk.hpp"

#include <algorithm>
#include <bit>
#include <utility>

namespace worldmap::chunk {

namespace {

// Sections further above the chunk's floor than any world builds are dropped, so
// a hostile `Y` cannot make the dense fill allocate billions of sections.
constexpr std::int64_t kMaxSectionSpan = 255;

// The bits needed to index n palette entries: 16 entries give bit_width(15) = 4, 17 give
// bit_width(16) = 5, and one or none needs 0.
std::uint32_t ceil_log2(std::size_t n) {
  return n <= 1 ? 0 : static_cast<std::uint32_t>(std::bit_width(n - 1));
}

// `bits` must not be 0, since it divides. The last value is 2^32 / per_word rounded up, so that
// for a section's small indexes (i * value) >> 32 equals i / per_word without a division. With 5
// bits, per_word is 12 and the value is 357913942.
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
  // With 17 block states the width is 5 bits: 4096 entries at 12 per word need 342 words when
  // whole, while a tight stream needs 4096 * 5 / 64 = 320. With 16 states both forms need 256
  // words and read alike, so testing whole-word packing first loses nothing.
  const std::uint32_t bits = std::max(min_bits, ceil_log2(palette));
  // A width of 0, as for a single biome, must not reach the division below.
  if (bits >= 1 && bits <= 32) {
    const std::size_t per_word = 64 / bits;
    if (words == (entries + per_word - 1) / per_word) return packed(bits);
    if (allow_spanning && words == entries * bits / 64) return {Packing::Kind::Spanning, bits};
  }
  const std::size_t words_per_bit = entries / 64;  // 64 for blocks, 1 for biomes
  // Too few words for even one bit per entry: the section counts as uniform, whatever its palette
  // size.
  if (words < words_per_bit || words == 0) return {Packing::Kind::Uniform, 0};
  // Reached when the palette and the word count disagree. 342 words with a palette of 40 states,
  // which would need 410 or 384, give 342 / 64 = 5 bits.
  const std::size_t guessed = words / words_per_bit;
  if (guessed < 1 || guessed > 32) return {Packing::Kind::Unreadable, 0};
  return packed(static_cast<std::uint32_t>(guessed));
}

// The same reading over a tree of values and over a document read in place:
// both give a value's entries and elements (`each`, a list's with empty
// names) and its contents by kind.
class TreeNode {
 public:
  // A null pointer stands for an absent value, and each accessor then answers empty. The node does
  // not own the value, so the tree must outlive it.
  TreeNode(const nbt::Value* value = nullptr) : value_(value) {}  // NOLINT: a value is a node

  explicit operator bool() const { return value_ != nullptr; }
  bool is_list() const { return value_ && value_->as_list(); }
  bool is_compound() const { return value_ && value_->get_if<nbt::Compound>(); }
  std::optional<std::int32_t> as_i32() const { return value_ ? value_->as_i32() : std::nullopt; }
  std::optional<std::string> as_str() const {
    const auto* text = value_ ? value_->as_str() : nullptr;
    return text ? std::optional<std::string>(*text) : std::nullopt;
  }
  std::optional<std::vector<std::int8_t>> as_bytes() const {
    const auto* bytes = value_ ? value_->as_bytes() : nullptr;
    return bytes ? std::optional(*bytes) : std::nullopt;
  }
  std::optional<std::vector<std::int32_t>> as_ints() const {
    const auto* ints = value_ ? value_->get_if<std::vector<std::int32_t>>() : nullptr;
    return ints ? std::optional(*ints) : std::nullopt;
  }
  std::vector<std::uint64_t> words() const { return nbt::packed_longs(value_); }
  // Names in a tree are used as they are; ViewNode's counterpart has to convert them from their
  // stored form. Callers go through `key` before keeping a name.
  static std::string key(std::string_view name) { return std::string(name); }

  template <typename F>
  void each(F&& f) const {
    if (const auto* list = value_ ? value_->as_list() : nullptr) {
      for (const auto& element : *list) f(std::string_view{}, TreeNode(&element));
    } else if (const auto* compound = value_ ? value_->get_if<nbt::Compound>() : nullptr) {
      for (const auto& [name, value] : *compound) f(std::string_view(name), TreeNode(&value));
    }
  }

 private:
  const nbt::Value* value_;
};

class ViewNode {
 public:
  ViewNode(nbt::View view = {}) : view_(view) {}  // NOLINT: a view is a node

  explicit operator bool() const { return static_cast<bool>(view_); }
  bool is_list() const { return view_.is_list(); }
  bool is_compound() const { return view_.is_compound(); }
  std::optional<std::int32_t> as_i32() const { return view_.as_i32(); }
  std::optional<std::string> as_str() const { return view_.as_str(); }
  std::optional<std::vector<std::int8_t>> as_bytes() const { return view_.as_bytes(); }
  std::optional<std::vector<std::int32_t>> as_ints() const { return view_.as_ints(); }
  std::vector<std::uint64_t> words() const { return nbt::packed_longs(view_); }
  static std::string key(std::string_view stored) { return nbt::text(stored); }

  template <typename F>
  void each(F&& f) const {
    // One `value` is refilled at each step, so a callback that wants to keep a node has to copy
    // it, as first_of does.
    auto cursor = view_.entries();
    std::string_view name;
    ViewNode value;
    while (cursor.next(name, value.view_)) f(name, std::as_const(value));
  }

 private:
  nbt::View view_;
};

template <typename N>
std::vector<std::uint8_t> bytes_of(const N& value) {
  auto bytes = value.as_bytes();
  if (!bytes) return {};
  // Converts the signed bytes to unsigned ones: -1 becomes 255. A missing or differently typed
  // value gives an empty vector.
  return {bytes->begin(), bytes->end()};
}

// The first entry of each name in a compound, found in one pass over it (a
// lookup at a time would walk a stored section's block states again and again).
template <typename N, std::size_t K>
std::array<N, K> first_of(const N& compound, const std::array<std::string_view, K>& names) {
  // The results stand in the order of `names`, with an empty node for each name not found.
  // Anything but a compound gives all empty nodes, so callers can pass an absent value without
  // checking.
  std::array<N, K> found{};
  if (!compound.is_compound()) return found;
  compound.each([&](std::string_view name, const N& value) {
    for (std::size_t k = 0; k < K; ++k) {
      // The test on found[k] makes the first of several equal names win, matching the lookup rule
      // of nbt::Compound.
      if (!found[k] && name == names[k]) found[k] = value;
    }
  });
  return found;
}

template <typename N>
std::vector<PaletteEntry> palette_of(const N& value) {
  std::vector<PaletteEntry> out;
  if (!value.is_list()) return out;
  value.each([&](std::string_view, const N& element) {
    PaletteEntry entry;
    const auto [name, properties] =
        first_of(element, std::array<std::string_view, 2>{"Name", "Properties"});
    if (auto text = name.as_str()) entry.name = std::move(*text);
    if (properties.is_compound()) {
      properties.each([&](std::string_view key, const N& v) {
        if (auto text = v.as_str()) entry.properties.emplace_back(N::key(key), std::move(*text));
      });
    }
    // An element without a usable name is still added, with an empty one, because the packed words
    // refer to palette entries by position.
    out.push_back(std::move(entry));
  });
  return out;
}

std::expected<std::int32_t, Error> position(std::optional<std::int32_t> value, const char* key) {
  if (!value) return std::unexpected(Error(std::string("chunk missing ") + key));
  return *value;
}

// Sorted by y (stable) and made dense from the lowest y kept; repeated ys stay.
std::vector<Section> dense(std::vector<Section> kept) {
  const auto by_y = [](const Section& a, const Section& b) { return a.y < b.y; };
  if (!std::is_sorted(kept.begin(), kept.end(), by_y)) {
    std::stable_sort(kept.begin(), kept.end(), by_y);
  }
  // Stored in order without gaps, as the game writes them: nothing to fill.
  if (std::adjacent_find(kept.begin(), kept.end(), [](const Section& a, const Section& b) {
        // The subtraction is done in 64 bits, since two arbitrary 32-bit heights can differ by
        // more than 32 bits hold.
        return std::int64_t{b.y} - a.y != 1;
      }) == kept.end()) {
    return kept;
  }
  std::vector<Section> out;
  if (kept.empty()) return out;
  // The size depends on the distance between lowest and highest y, so callers must drop far-off
  // sections first. decode_tree leaves a range of at most 256.
  out.reserve(static_cast<std::size_t>(std::int64_t{kept.back().y} - kept.front().y + 1));
  std::int64_t next = kept.front().y;
  for (auto& section : kept) {
    // Heights 0, 1, 1, 4 come out as 0, 1, 1, 2, 3, 4, where 2 and 3 are new sections with nothing
    // but y set. The repeated 1 leaves `next` at 2 and so adds no gap.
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

template <typename N>
ChunkBiomes level_biomes(const N& value) {
  ChunkBiomes out;
  if (auto ids = value.as_ints()) {
    out.data = std::move(*ids);
  } else if (auto bytes = value.as_bytes()) {
    // Below 1024 bytes the array is taken as one biome id per byte. From 1024 on, room for 256
    // four-byte numbers, it is read as big-endian integers: the bytes 0, 0, 1, 4 give 260, and a
    // rest of one to three bytes is dropped. The cast to unsigned keeps a negative byte's sign
    // bits from overwriting the bytes already gathered.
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

// A section's entries that the map reads.
template <typename N>
struct SectionEntries {
  N y, block_states, palette, block_state_words, biomes, blocks, data;

  explicit SectionEntries(const N& section) {
    // The positions in `found` follow the list of names here, so a change to the list must be
    // carried into the assignments below.
    const auto found = first_of(
        section, std::array<std::string_view, 7>{"Y", "block_states", "Palette", "BlockStates",
                                                 "biomes", "Blocks", "Data"});
    y = found[0];
    block_states = found[1];
    palette = found[2];
    block_state_words = found[3];
    biomes = found[4];
    blocks = found[5];
    data = found[6];
  }
};

template <typename N>
Section section_of(const SectionEntries<N>& value) {
  Section section;
  if (value.y) section.y = value.y.as_i32().value_or(0);
  // The nested form and the older flat one are both brought into `palette` and `block_data`, so
  // later steps need not know which was stored. If `block_states` is present, the flat entries are
  // ignored.
  if (value.block_states) {
    const auto [palette, data] =
        first_of(value.block_states, std::array<std::string_view, 2>{"palette", "data"});
    section.palette = palette_of(palette);
    section.block_data = data.words();
  } else {
    section.palette = palette_of(value.palette);
    section.block_data = value.block_state_words.words();
  }
  if (value.biomes) {
    const auto [palette, data] =
        first_of(value.biomes, std::array<std::string_view, 2>{"palette", "data"});
    if (palette.is_list()) {
      palette.each([&](std::string_view, const N& element) {
        if (auto name = element.as_str()) section.biome_palette.push_back(std::move(*name));
      });
    }
    section.biome_data = data.words();
  }
  section.blocks = bytes_of(value.blocks);
  section.block_meta = bytes_of(value.data);
  // Must come after the palettes and words are filled, because the width follows from both sizes.
  // A section has 4096 blocks, indexed with at least 4 bits, but only 64 biome cells, where the
  // width may be 0 and entries are not expected to span words.
  section.block_packing =
      packing_for(section.block_data.size(), section.palette.size(), 4096, 4, true);
  section.biome_packing =
      packing_for(section.biome_data.size(), section.biome_palette.size(), 64, 0, false);
  return section;
}

template <typename N>
std::expected<Chunk, Error> decode_tree(const N& root) {
  Chunk chunk;
  const auto [sections, x_pos, z_pos, y_pos, level] =
      first_of(root, std::array<std::string_view, 5>{"sections", "xPos", "zPos", "yPos", "Level"});
  // A `sections` list directly in the root decides for the current layout, and `Level` is then not
  // looked at.
  if (sections.is_list()) {
    chunk.layout = Layout::Current;
    auto x = position(x_pos.as_i32(), "xPos");
    if (!x) return std::unexpected(x.error());
    auto z = position(z_pos.as_i32(), "zPos");
    if (!z) return std::unexpected(z.error());
    auto y = position(y_pos.as_i32(), "yPos");
    if (!y) return std::unexpected(y.error());
    chunk.x = *x;
    chunk.z = *z;
    std::vector<Section> kept;
    sections.each([&](std::string_view, const N& element) {
      Section section = section_of(SectionEntries<N>(element));
      // With yPos -4 this keeps sections -4 to 251. The sum is taken in 64 bits so that a yPos
      // near the largest integer cannot overflow.
      if (section.y < *y || std::int64_t{section.y} > std::int64_t{*y} + kMaxSectionSpan) return;
      kept.push_back(std::move(section));
    });
    chunk.sections = dense(std::move(kept));
    return chunk;
  }
  const auto [level_sections, level_x, level_z, biomes] =
      first_of(level, std::array<std::string_view, 4>{"Sections", "xPos", "zPos", "Biomes"});
  // Also the answer when `Level` itself is absent, since first_of then finds nothing.
  if (!level_sections.is_list()) return std::unexpected(Error("chunk format not recognized"));
  // The root's own position first, then the one under `Level`.
  auto x = position(x_pos ? x_pos.as_i32() : level_x.as_i32(), "xPos");
  if (!x) return std::unexpected(x.error());
  auto z = position(z_pos ? z_pos.as_i32() : level_z.as_i32(), "zPos");
  if (!z) return std::unexpected(z.error());
  chunk.x = *x;
  chunk.z = *z;
  bool palette = false;
  bool numeric = false;
  std::vector<Section> kept;
  level_sections.each([&](std::string_view, const N& element) {
    const SectionEntries<N> entries(element);
    // Noted before the height test, so a section that is dropped below still counts towards the
    // layout.
    palette = palette || entries.palette || entries.block_state_words;
    numeric = numeric || entries.blocks;
    Section section = section_of(entries);
    if (section.y < 0 || section.y > 15) return;
    kept.push_back(std::move(section));
  });
  // Numeric needs at least one section with `Blocks` and none with a palette or block state words.
  // A mixture, or sections with neither, counts as Palette.
  chunk.layout = !palette && numeric ? Layout::Numeric : Layout::Palette;
  chunk.sections = dense(std::move(kept));
  chunk.biomes = level_biomes(biomes);
  return chunk;
}

}  // namespace

Section parse_section(const nbt::Value& section) {
  return section_of(SectionEntries<TreeNode>(TreeNode(&section)));
}

std::expected<Chunk, Error> decode(const nbt::Value& root) {
  return decode_tree(TreeNode(&root));
}

std::expected<Chunk, Error> decode(nbt::Value&& root) {
  return decode_tree(TreeNode(&root));
}

std::expected<Chunk, Error> read(std::string_view bytes) {
  auto document = nbt::check_root(bytes);
  if (!document) return std::unexpected(document.error());
  // The nodes point into `document` and `bytes`, which both last until decode_tree returns. The
  // chunk takes its own copies of strings and arrays, so it may outlive them.
  return decode_tree(ViewNode(document->root()));
}

std::optional<std::pair<std::uint8_t, std::uint8_t>> numeric_block(const Section& section, int x,
                                                                   int y, int z) {
  // Expects coordinates within the section, 0 to 15. For x 3, y 2, z 1 the index is 512 + 16 + 3 =
  // 531.
  const auto i = static_cast<std::size_t>(y * 256 + z * 16 + x);
  if (i >= section.blocks.size()) return std::nullopt;
  // Two blocks share a byte, the even x in the low half. Index 531 reads the high half of byte
  // 265. A missing byte counts as data 0.
  const std::uint8_t meta = i / 2 < section.block_meta.size() ? section.block_meta[i / 2] : 0;
  const std::uint8_t data = (x % 2 == 0) ? (meta & 0x0F) : (meta >> 4);
  return std::pair{section.blocks[i], data};
}

std::uint8_t chunk_biome(const Chunk& chunk, int x, std::int64_t y, int z) {
  if (const auto* bytes = std::get_if<std::vector<std::uint8_t>>(&chunk.biomes.data)) {
    // One id per column, so the height plays no part in this form.
    const auto i = static_cast<std::size_t>(x + z * 16);
    return i < bytes->size() ? (*bytes)[i] : 0;
  }
  if (const auto* ids = std::get_if<std::vector<std::int32_t>>(&chunk.biomes.data)) {
    // One id for each 4 by 4 by 4 cell: x 9, y 70, z 5 gives 17 * 16 + 1 * 4 + 2 = 278. Heights
    // outside 0 to 255 take the lowest or highest layer.
    const auto cell = static_cast<std::size_t>(std::clamp<std::int64_t>(y, 0, 255) / 4 * 16 +
                                               (z / 4) * 4 + (x / 4));
    if (cell >= ids->size()) return 0;
    return static_cast<std::uint8_t>(std::clamp((*ids)[cell], 0, 255));
  }
  return 0;
}

}  // namespace worldmap::chunk
