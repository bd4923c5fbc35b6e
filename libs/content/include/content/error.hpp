#pragma once
// The one error type of the instance-content readers: mod inspection and the mod
// metadata formats, resource packs, saves, screenshots, favourites and the world map.

#include <string>
#include <system_error>

namespace content {

namespace worldmap {

// The world map's own error, carried whole by `content::Error::WorldMap`.
struct Error {
  enum class Kind { Io, InvalidNbt, Region, Unsupported, ColorMapping, InvalidArgument };
  Kind kind = Kind::Io;
  std::string cause;

  std::string message() const;
};

}  // namespace worldmap

class Error {
 public:
  enum class Kind {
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

  Kind kind() const { return kind_; }
  // The carried text (Message, Json, Zip, ParseMetadata, WorldMap) or the I/O message.
  const std::string& detail() const { return detail_; }

  // The displayed text; wrapped causes show their own message with no prefix.
  std::string message() const;

  bool operator==(const Error&) const = default;

 private:
  explicit Error(Kind kind, std::string detail = {}) : kind_(kind), detail_(std::move(detail)) {}

  Kind kind_;
  std::string detail_;
};

}  // namespace content
