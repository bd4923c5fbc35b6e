#pragma once
// The decoders behind chunk payloads and `level.dat`. Every one stops at
// `kMaxInflated` bytes of output and never reserves room from a size the input
// declares, so a small hostile file cannot make a large allocation.

#include <cstddef>
#include <expected>
#include <string>
#include <string_view>

#include "worldmap/error.hpp"

namespace worldmap::compression {

inline constexpr std::size_t kMaxInflated = std::size_t{64} << 20;
// The description of output past `kMaxInflated`.
inline constexpr std::string_view kTooLarge = "decompressed data exceeds 64 MiB";

// One gzip member or one zlib stream, whole; a zlib stream may lack the end of
// its checksum when the deflate data is complete and the checksum bytes that
// are there match. The error is the decoder's own description, without a prefix.
[[nodiscard]] std::expected<std::string, Error> gunzip(std::string_view bytes);
[[nodiscard]] std::expected<std::string, Error> unzlib(std::string_view bytes);

// An LZ4 chunk payload, in either framing: the bytes 18 4D 22 04, three bytes
// not read, then blocks of (compressed length, plain length, raw LZ4 block), both
// lengths big-endian, until a block of compressed length 0 or fewer than 8 bytes;
// or the game's own "LZ4Block" stream (per block: the magic, a method token,
// little-endian compressed and plain lengths and a checksum that is not checked)
// until an empty block. The error texts are complete ("lz4: ...").
[[nodiscard]] std::expected<std::string, Error> lz4_blocks(std::string_view bytes);

}  // namespace worldmap::compression
