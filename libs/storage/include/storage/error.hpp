#pragma once
// The error of the storage library: a fixed text per kind, with the system's
// error text after ": " when there is one.

#include <string>
#include <string_view>

#include "shared/kinded_error.hpp"

namespace storage {

enum class ErrorKind {
  NoHome,               // "Could not find home"
  TempDir,              // "Could not create temp dir"
  DataDir,              // "Unable to create application data directory"
  InvalidAssetIndexId,  // "Invalid asset index id"
  InvalidLocations,     // "Invalid locations.toml", the line and what is wrong as the cause
  Io,                   // the system's or the serialiser's own text
};

shared::KindText message_of(ErrorKind kind);

class Error : public shared::KindedError<ErrorKind, message_of> {
 public:
  using KindedError::KindedError;
};

}  // namespace storage
