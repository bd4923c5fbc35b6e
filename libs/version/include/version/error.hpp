#pragma once
// The error of reading, resolving and loading game metadata.

#include <string>

#include "shared/kinded_error.hpp"

namespace version {

enum class ErrorKind {
  Io,                       // shows the operating system's error text
  Json,                     // shows the JSON reader's error text
  BadVersionJson,           // "Bad Version JSON"
  InvalidMinecraftVersion,  // "Invalid Minecraft version"
  Http,                     // shows the HTTP layer's error text (transport or body decoding)
};

// The fixed text of the kind, followed by ": " and the cause when there is one;
// for the kinds that wrap another error, that error's own text.
shared::KindText message_of(ErrorKind kind);

class Error : public shared::KindedError<ErrorKind, message_of> {
 public:
  using KindedError::KindedError;
};

}  // namespace version
