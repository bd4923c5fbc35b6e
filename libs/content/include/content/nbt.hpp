#pragma once
// NBT for the content readers: the world-map package's reader with the content
// library's error type. World data (`level.dat`) is a gzip-compressed document.

#include <cstddef>
#include <expected>
#include <string>
#include <string_view>

#include "content/error.hpp"
#include "worldmap/compression.hpp"
#include "worldmap/nbt.hpp"

namespace content::nbt {

using ::worldmap::nbt::Compound;
using ::worldmap::nbt::kMaxDepth;
using ::worldmap::nbt::kMaxListLength;
using ::worldmap::nbt::kMaxValues;
using ::worldmap::nbt::List;
using ::worldmap::nbt::Value;
inline constexpr std::size_t kMaxDocumentBytes = ::worldmap::compression::kMaxInflated;

// The root compound of an uncompressed document; its name is dropped. A first tag
// that is not a compound, truncated or malformed content, and documents over the
// limits fail with a `Message` error.
[[nodiscard]] std::expected<Value, Error> read(std::string_view bytes);

// One gzip member decompressed whole (at most `kMaxDocumentBytes`); data that is
// not gzip, damaged or cut short fails with a `Message` error.
[[nodiscard]] std::expected<std::string, Error> gunzip(std::string_view bytes);

// `gunzip`, then `read`.
[[nodiscard]] std::expected<Value, Error> read_gzip(std::string_view bytes);

}  // namespace content::nbt
