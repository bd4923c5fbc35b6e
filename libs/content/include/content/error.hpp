#pragma once
// The one error type of the instance-content readers: mod inspection and the mod
// metadata formats, resource packs, saves, screenshots, favourites and the world map.

#include <string>
#include <system_error>

#include "shared/kinded_error.hpp"

namespace content {

namespace worldmap {

enum class ErrorKind { Io, InvalidNbt, Region, Unsupported, ColorMapping, InvalidArgument };

shared::KindText message_of(ErrorKind kind);

// The world map's own error, carried whole by `content::Error::WorldMap`.
struct Error : shared::KindedError<ErrorKind, message_of> {
  using KindedError::KindedError;
};

}  // namespace worldmap

// The whole set of the content readers' failures: NbtPathNotFound, NotCompound,
// BadPack and ParseMetadata are made by no reader today; they stay, as callers
// and the texts know them.
enum class ErrorKind {
  NbtPathNotFound,
  NotCompound,
  Io,
  Message,
  Json,
  BadPack,
  Zip,
  WorldMap,
  NotAModFile,
  ParseMetadata,
};

// Wrapped causes show their own message with no prefix.
shared::KindText message_of(ErrorKind kind);

// The cause is the carried text (Message, Json, Zip, ParseMetadata, WorldMap)
// or the I/O message.
class Error : public shared::KindedError<ErrorKind, message_of> {
 public:
  static Error nbt_path_not_found() { return Error(Kind::NbtPathNotFound); }
  static Error not_compound() { return Error(Kind::NotCompound); }
  static Error io(std::error_code code);
  static Error message(std::string text) { return Error(Kind::Message, std::move(text)); }
  // `reader_message` is the JSON reader's own description of the failure.
  static Error json(std::string reader_message) {
    return Error(Kind::Json, std::move(reader_message));
  }
  static Error bad_pack() { return Error(Kind::BadPack); }
  static Error zip(std::string reader_message) {
    return Error(Kind::Zip, std::move(reader_message));
  }
  static Error world_map(worldmap::Error error);
  static Error not_a_mod_file() { return Error(Kind::NotAModFile); }
  static Error parse_metadata(std::string text) {
    return Error(Kind::ParseMetadata, std::move(text));
  }

  // The displayed text, which the factory of the same name would hide.
  using KindedError::message;

 private:
  explicit Error(Kind kind, std::string cause = {}) : KindedError(kind, std::move(cause)) {}
};

}  // namespace content
