/*
 * Supplies the message text for the world map's error kinds and the general ones, each with a flag
 * telling whether the cause is appended, and builds general errors from a system error code or
 * from a world map error.
 */
#include "content/error.hpp"

// A kind without a case in the switches below is an error, not a warning (in
// this file only: it may compile in one batch with others).
#pragma GCC diagnostic push
#pragma GCC diagnostic error "-Wswitch"

namespace content {

shared::KindText worldmap::message_of(ErrorKind kind) {
  using enum shared::CauseJoin;
  switch (kind) {
    case ErrorKind::Io:
      return {"i/o error: ", Append};
    case ErrorKind::InvalidNbt:
      return {"invalid NBT data: ", Append};
    case ErrorKind::Region:
      return {"region parse error: ", Append};
    case ErrorKind::Unsupported:
      return {"unsupported: ", Append};
    case ErrorKind::ColorMapping:
      return {"color mapping error: ", Append};
    case ErrorKind::InvalidArgument:
      return {"invalid argument: ", Append};
  }
  // With each enumerator handled above, only a value outside the enumeration gets here.
  return {"", Append};
}

Error Error::io(std::error_code code) {
  return Error(Kind::Io, code.message());
}

// Only the rendered message is carried over; the world map's own kind is not kept as a separate
// value.
Error Error::world_map(worldmap::Error error) {
  return Error(Kind::WorldMap, error.message());
}

shared::KindText message_of(ErrorKind kind) {
  using enum shared::CauseJoin;
  switch (kind) {
    case ErrorKind::NbtPathNotFound:
      return {"NBT path not found", Omit};
    case ErrorKind::NotCompound:
      return {"Is not compound", Omit};
    case ErrorKind::BadPack:
      return {"Bad Pack", Omit};
    case ErrorKind::NotAModFile:
      return {"Not a mod file", Omit};
    case ErrorKind::ParseMetadata:
      return {"Failed to parse mod metadata: ", Append};
    // Named one by one instead of under a default label, because a default would silence -Wswitch
    // when a kind is added.
    case ErrorKind::Io:
    case ErrorKind::Message:
    case ErrorKind::Json:
    case ErrorKind::Zip:
    case ErrorKind::WorldMap:
      break;
  }
  return {};
}

}  // namespace content

#pragma GCC diagnostic pop
