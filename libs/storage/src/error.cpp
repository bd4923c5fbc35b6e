/*
 * Maps each error kind to its fixed text; Io has none, so it leaves the switch and gets an empty
 * KindText.
 */
#include "storage/error.hpp"

namespace storage {

shared::KindText message_of(ErrorKind kind) {
  switch (kind) {
    case ErrorKind::NoHome:
      return {"Could not find home"};
    case ErrorKind::TempDir:
      return {"Could not create temp dir"};
    case ErrorKind::DataDir:
      return {"Unable to create application data directory"};
    case ErrorKind::InvalidAssetIndexId:
      return {"Invalid asset index id"};
    case ErrorKind::InvalidLocations:
      return {"Invalid locations.toml"};
    // The caller's cause supplies the text here.
    case ErrorKind::Io:
      break;
  }
  return {};
}

}  // namespace storage
