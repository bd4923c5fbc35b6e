/*
 * Reads NBT values from plain or gzip-compressed bytes by way of the worldmap parser and
 * decompressor, and turns their failures into content errors.
 */
#include "content/nbt.hpp"

namespace content::nbt {

std::expected<Value, Error> read(std::string_view bytes) {
  auto root = ::worldmap::nbt::parse_root(bytes);
  if (!root) return std::unexpected(Error::message(root.error().message()));
  return std::move(root->value);
}

std::expected<std::string, Error> gunzip(std::string_view bytes) {
  auto data = ::worldmap::compression::gunzip(bytes);
  if (!data) {
    // The content readers' own texts: too large, or not gzip at all.
    const bool too_large = data.error().message() == ::worldmap::compression::kTooLarge;
    // Only the size limit is told apart; any other failure is reported as invalid gzip data.
    return std::unexpected(
        Error::message(too_large ? "the decompressed NBT data is too large" : "invalid gzip data"));
  }
  return std::move(*data);
}

std::expected<Value, Error> read_gzip(std::string_view bytes) {
  auto data = gunzip(bytes);
  if (!data) return std::unexpected(data.error());
  return read(*data);
}

}  // namespace content::nbt
