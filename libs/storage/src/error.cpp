#include "storage/error.hpp"

namespace storage {

std::string Error::message() const {
  std::string_view fixed;
  switch (kind_) {
    case Kind::NoHome:
      fixed = "Could not find home";
      break;
    case Kind::TempDir:
      fixed = "Could not create temp dir";
      break;
    case Kind::DataDir:
      fixed = "Unable to create application data directory";
      break;
    case Kind::InvalidAssetIndexId:
      fixed = "Invalid asset index id";
      break;
    case Kind::InvalidLocations:
      fixed = "Invalid locations.toml";
      break;
    case Kind::Io:
      return cause_;
  }
  if (cause_.empty()) return std::string(fixed);
  return std::string(fixed) + ": " + cause_;
}

}  // namespace storage
