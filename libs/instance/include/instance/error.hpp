#pragma once
// The one error type of the instance library.

#include <string>
#include <system_error>

#include "shared/kinded_error.hpp"

namespace instance {

enum class ErrorKind {
  Io,           // a file-system failure; its message is shown unchanged
  Serialize,    // the TOML writer refused the record
  Deserialize,  // the TOML reader refused the file
  Invalid,      // a loader without a loader version, or a version that names no one folder
};

shared::KindText message_of(ErrorKind kind);

// The cause is the wrapped failure's own message.
struct Error : shared::KindedError<ErrorKind, message_of> {
  using KindedError::KindedError;

  static Error io(std::string message) { return {Kind::Io, std::move(message)}; }
  static Error io(const std::error_code& ec) { return {Kind::Io, ec.message()}; }
  static Error serialize(std::string message) { return {Kind::Serialize, std::move(message)}; }
  static Error deserialize(std::string message) { return {Kind::Deserialize, std::move(message)}; }
  static Error invalid(std::string reason = {}) { return {Kind::Invalid, std::move(reason)}; }
};

}  // namespace instance
