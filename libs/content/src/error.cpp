#include "content/error.hpp"

namespace content {

std::string worldmap::Error::message() const {
  const char* prefix = "";
  switch (kind) {
    case Kind::Io:
      prefix = "i/o error: ";
      break;
    case Kind::InvalidNbt:
      prefix = "invalid NBT data: ";
      break;
    case Kind::Region:
      prefix = "region parse error: ";
      break;
    case Kind::Unsupported:
      prefix = "unsupported: ";
      break;
    case Kind::ColorMapping:
      prefix = "color mapping error: ";
      break;
    case Kind::InvalidArgument:
      prefix = "invalid argument: ";
      break;
  }
  return prefix + cause;
}

Error Error::io(std::error_code code) {
  return Error(Kind::Io, code.message());
}

Error Error::world_map(worldmap::Error error) {
  return Error(Kind::WorldMap, error.message());
}

std::string Error::message() const {
  switch (kind_) {
    case Kind::NbtPathNotFound:
      return "NBT path not found";
    case Kind::NotCompound:
      return "Is not compound";
    case Kind::BadPack:
      return "Bad Pack";
    case Kind::NotAModFile:
      return "Not a mod file";
    case Kind::ParseMetadata:
      return "Failed to parse mod metadata: " + detail_;
    case Kind::Io:
    case Kind::Message:
    case Kind::Json:
    case Kind::Zip:
    case Kind::WorldMap:
      return detail_;
  }
  return detail_;
}

}  // namespace content
