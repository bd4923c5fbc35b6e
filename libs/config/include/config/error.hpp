#pragma once
// The error of loading and saving the settings: a fixed prefix per kind and the
// error of the layer below after it.

#include <string>

#include "shared/kinded_error.hpp"

namespace config {

enum class ErrorKind {
  Io,           // "failed to read or write the configuration"
  ReadOnly,     // "the configuration is on a read-only disk"
  Deserialize,  // "failed to deserialize the configuration"
  Serialize,    // "failed to serialize the configuration"
};

shared::KindText message_of(ErrorKind kind);

class Error : public shared::KindedError<ErrorKind, message_of> {
 public:
  using KindedError::KindedError;
};

}  // namespace config
