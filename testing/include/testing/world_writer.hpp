#pragma once
// Builds saved worlds for world-map tests: chunk documents of the three layouts,
// region files with every compression kind (and damaged ones), `level.dat`, and
// the two places a dimension's regions live. Header-only, on the NBT writer.
//
//   pelmo_testing::RegionWriter region;
//   region.put(-1, -1, world::current_chunk(-1, -1, -4, {world::section(0, {"minecraft:stone"})}));
//   region.write(dir);  // dir / "r.-1.-1.mca"

#include <lz4.h>
#include <zlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "testing/fixtures.hpp"
#include "testing/nbt_writer.hpp"

namespace pelmo_testing {

namespace world {

namespace nbt = pelmo_testing::nbt;

// Indices packed `bits` to an entry: whole entries per word, or (spanning) one
// tight bit stream across words, as the older palette worlds store them.
inline std::vector<std::int64_t> pack(const std::vector<std::uint32_t>& indices, int bits,
                                      bool spanning = false) {
  std::vector<std::uint64_t> words;
  if (spanning) {
    words.assign((indices.size() * bits + 63) / 64, 0);
    for (std::size_t i = 0; i < indices.size(); ++i) {
      const std::size_t bit = i * bits;
      words[bit / 64] |= std::uint64_t{indices[i]} << (bit % 64);
      if (bit % 64 + bits > 64) words[bit / 64 + 1] |= std::uint64_t{indices[i]} >> (64 - bit % 64);
    }
  } else {
    const std::size_t per_word = 64 / bits;
    words.assign((indices.size() + per_word - 1) / per_word, 0);
    for (std::size_t i = 0; i < indices.size(); ++i) {
      words[i / per_word] |= std::uint64_t{indices[i]} << ((i % per_word) * bits);
    }
  }
  return {words.begin(), words.end()};
}

// A palette entry compound: a name and string properties.
inline std::string block(std::string_view name,
                         const std::vector<std::pair<std::string, std::string>>& properties = {}) {
  std::vector<std::string> props;
  for (const auto& [k, v] : properties) props.push_back(nbt::string(k, v));
  std::vector<std::string> tags{nbt::string("Name", name)};
  if (!properties.empty()) tags.push_back(nbt::compound("Properties", props));
  return nbt::members(tags);
}

// A current-layout section: palette payloads (see `block`), packed data, biomes.
inline std::string section(std::int8_t y, const std::vector<std::string>& palette,
                           const std::vector<std::int64_t>& data = {},
                           const std::vector<std::string>& biomes = {"minecraft:plains"},
                           const std::vector<std::int64_t>& biome_data = {}) {
  std::vector<std::string> states{nbt::list("palette", nbt::kCompound, palette)};
  if (!data.empty()) states.push_back(nbt::array<std::int64_t>(nbt::kLongArray, "data", data));
  std::vector<std::string> biome_names;
  for (const auto& b : biomes) biome_names.push_back(nbt::text(b));
  std::vector<std::string> biome_tags{nbt::list("palette", nbt::kString, biome_names)};
  if (!biome_data.empty()) {
    biome_tags.push_back(nbt::array<std::int64_t>(nbt::kLongArray, "data", biome_data));
  }
  return nbt::members({nbt::byte("Y", y), nbt::compound("block_states", states),
                       nbt::compound("biomes", biome_tags)});
}

inline std::string current_chunk(std::int32_t x, std::int32_t z, std::int32_t y_pos,
                                 const std::vector<std::string>& sections,
                                 std::int32_t data_version = 3953) {
  return nbt::document({nbt::int_("DataVersion", data_version), nbt::int_("xPos", x),
                        nbt::int_("zPos", z), nbt::int_("yPos", y_pos),
                        nbt::list("sections", nbt::kCompound, sections)});
}

// A palette-layout chunk: sections under `Level` (Y, Palette, BlockStates).
inline std::string palette_chunk(std::int32_t x, std::int32_t z,
                                 const std::vector<std::string>& sections,
                                 const std::string& biomes_tag = {}) {
  std::vector<std::string> level{nbt::int_("xPos", x), nbt::int_("zPos", z),
                                 nbt::list("Sections", nbt::kCompound, sections)};
  if (!biomes_tag.empty()) level.push_back(biomes_tag);
  return nbt::document({nbt::int_("DataVersion", 1976), nbt::compound("Level", level)});
}

inline std::string palette_section(std::int8_t y, const std::vector<std::string>& palette,
                                   const std::vector<std::int64_t>& data) {
  return nbt::members({nbt::byte("Y", y), nbt::list("Palette", nbt::kCompound, palette),
                       nbt::array<std::int64_t>(nbt::kLongArray, "BlockStates", data)});
}

// A numeric-id section: 4,096 ids and 2,048 bytes of 4-bit data.
inline std::string numeric_section(std::int8_t y, const std::vector<std::int8_t>& ids,
                                   const std::vector<std::int8_t>& data) {
  return nbt::members({nbt::byte("Y", y), nbt::array<std::int8_t>(nbt::kByteArray, "Blocks", ids),
                       nbt::array<std::int8_t>(nbt::kByteArray, "Data", data)});
}

}  // namespace world

// Compressed chunk payloads. Kind 4 comes in the two framings readers meet.
enum class Lz4Framing { Blocks, Game };

inline std::string zlib_compress(std::string_view bytes) {
  uLongf size = compressBound(static_cast<uLong>(bytes.size()));
  std::string out(size, '\0');
  compress2(reinterpret_cast<Bytef*>(out.data()), &size,
            reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uLong>(bytes.size()), 6);
  out.resize(size);
  return out;
}

inline std::string lz4_block(std::string_view bytes) {
  std::string out(static_cast<std::size_t>(LZ4_compressBound(static_cast<int>(bytes.size()))),
                  '\0');
  const int n = LZ4_compress_default(bytes.data(), out.data(), static_cast<int>(bytes.size()),
                                     static_cast<int>(out.size()));
  out.resize(static_cast<std::size_t>(n));
  return out;
}

inline std::string lz4_compress(std::string_view bytes, Lz4Framing framing,
                                std::size_t block_size = 1 << 16) {
  auto le = [](std::uint32_t v) {
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i) s[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    return s;
  };
  std::string out = framing == Lz4Framing::Blocks ? std::string("\x18\x4D\x22\x04\x00\x00\x00", 7)
                                                  : std::string();
  for (std::size_t at = 0; at < bytes.size(); at += block_size) {
    const auto plain = bytes.substr(at, block_size);
    const std::string packed = lz4_block(plain);
    if (framing == Lz4Framing::Blocks) {
      out += nbt::be(static_cast<std::uint32_t>(packed.size())) +
             nbt::be(static_cast<std::uint32_t>(plain.size())) + packed;
    } else {
      out += "LZ4Block" + std::string(1, '\x20') + le(static_cast<std::uint32_t>(packed.size())) +
             le(static_cast<std::uint32_t>(plain.size())) + le(0) + packed;
    }
  }
  if (framing == Lz4Framing::Blocks) {
    out += std::string(8, '\0');
  } else {
    out += "LZ4Block" + std::string(1, '\x10') + le(0) + le(0) + le(0);
  }
  return out;
}

inline std::string compress_chunk(std::string_view nbt_bytes, std::uint8_t kind,
                                  Lz4Framing framing = Lz4Framing::Blocks) {
  switch (kind) {
    case 1:
      return gzip(nbt_bytes);
    case 2:
      return zlib_compress(nbt_bytes);
    case 4:
      return lz4_compress(nbt_bytes, framing);
    default:
      return std::string(nbt_bytes);
  }
}

// One region file. Chunks are laid out in the order put, each from a fresh
// sector; `raw` and `locate` make damaged files.
class RegionWriter {
 public:
  // A chunk document stored with compression `kind` (1 gzip, 2 zlib, 3 none, 4 LZ4).
  void put(std::int32_t chunk_x, std::int32_t chunk_z, std::string_view nbt_bytes,
           std::uint8_t kind = 2, Lz4Framing framing = Lz4Framing::Blocks) {
    const std::string payload = compress_chunk(nbt_bytes, kind, framing);
    raw(chunk_x, chunk_z, kind, payload, static_cast<std::uint32_t>(payload.size() + 1));
  }

  // Stored bytes as given, with any kind and declared length.
  void raw(std::int32_t chunk_x, std::int32_t chunk_z, std::uint8_t kind, std::string_view payload,
           std::uint32_t declared_length) {
    const std::uint32_t sector = next_sector();
    std::string stored = nbt::be(declared_length) + static_cast<char>(kind) + std::string(payload);
    stored.resize((stored.size() + 4095) / 4096 * 4096, '\0');
    sectors_[sector] = std::move(stored);
    locate(chunk_x, chunk_z, sector);
  }

  // Points a chunk's entry at a sector, whatever is there.
  void locate(std::int32_t chunk_x, std::int32_t chunk_z, std::uint32_t sector) {
    entries_[(chunk_x & 31) + (chunk_z & 31) * 32] = sector;
  }

  std::string bytes() const {
    std::string out(8192, '\0');
    for (const auto& [index, sector] : entries_) {
      out[index * 4] = static_cast<char>((sector >> 16) & 0xFF);
      out[index * 4 + 1] = static_cast<char>((sector >> 8) & 0xFF);
      out[index * 4 + 2] = static_cast<char>(sector & 0xFF);
      out[index * 4 + 3] = 1;
    }
    for (const auto& [sector, stored] : sectors_) {
      out.resize(std::max<std::size_t>(out.size(), sector * std::size_t{4096}), '\0');
      out.replace(sector * std::size_t{4096}, stored.size(), stored);
    }
    return out;
  }

  // Writes "r.<x>.<z>.mca" for the region of the given chunk into `dir`.
  void write(const std::filesystem::path& dir, std::int32_t chunk_x, std::int32_t chunk_z) const {
    std::filesystem::create_directories(dir);
    std::ofstream(
        dir / ("r." + std::to_string(chunk_x >> 5) + "." + std::to_string(chunk_z >> 5) + ".mca"),
        std::ios::binary)
        << bytes();
  }

 private:
  std::uint32_t next_sector() const {
    std::uint32_t sector = 2;
    for (const auto& [start, stored] : sectors_) {
      sector =
          std::max<std::uint32_t>(sector, start + static_cast<std::uint32_t>(stored.size() / 4096));
    }
    return sector;
  }

  std::map<int, std::uint32_t> entries_;
  std::map<std::uint32_t, std::string> sectors_;
};

// A saved world: `level.dat` and regions per dimension, in the current layout
// ("dimensions/<namespace>/<path>/region") or the old one ("DIM-1", "DIM1").
class WorldWriter {
 public:
  enum class Layout { Current, Old };

  explicit WorldWriter(std::filesystem::path dir, Layout layout = Layout::Current)
      : dir_(std::move(dir)), layout_(layout) {}

  // `level.dat`, gzip-compressed, with `Data.DataVersion` and any extra tags of `Data`.
  void level_dat(std::int32_t data_version, std::vector<std::string> data_tags = {}) const {
    data_tags.push_back(nbt::int_("DataVersion", data_version));
    write_file(dir_ / "level.dat", gzip(nbt::document({nbt::compound("Data", data_tags)})));
  }

  std::filesystem::path region_dir(std::string_view dimension = "minecraft:overworld") const {
    if (dimension == "minecraft:overworld") return dir_ / "region";
    if (layout_ == Layout::Old) {
      if (dimension == "minecraft:the_nether") return dir_ / "DIM-1" / "region";
      if (dimension == "minecraft:the_end") return dir_ / "DIM1" / "region";
    }
    const auto colon = dimension.find(':');
    return dir_ / "dimensions" / std::string(dimension.substr(0, colon)) /
           std::string(dimension.substr(colon + 1)) / "region";
  }

  void region(std::int32_t chunk_x, std::int32_t chunk_z, const RegionWriter& writer,
              std::string_view dimension = "minecraft:overworld") const {
    writer.write(region_dir(dimension), chunk_x, chunk_z);
  }

 private:
  std::filesystem::path dir_;
  Layout layout_;
};

}  // namespace pelmo_testing
