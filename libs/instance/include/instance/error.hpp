#pragma once
// The one error type of the instance library.

#include <string>
#include <system_error>

namespace instance {

struct Error {
  enum class Kind {
    Io,           // a file-system failure; its message is shown unchanged
    Serialize,    // the TOML writer refused the record
    Deserialize,  // the TOML reader refused the file
    Invalid,      // a loader without a loader version, or a version that names no one folder
  };

  Kind kind = Kind::Io;
  std::string cause;  // the wrapped failure's own message

  static Error io(std::string message) { return {Kind::Io, std::move(message)}; }
  static Error io(const std::error_code& ec) { return {Kind::Io, ec.message()}; }
  static Error serialize(std::string message) { return {Kind::Serialize, std::move(message)}; }
  static Error deserialize(std::string message) { return {Kind::Deserialize, std::move(message)}; }
  static Error invalid(std::string reason = {}) { return {Kind::Invalid, std::move(reason)}; }

  std::string message() const;
  bool operator==(const Error&) const = default;
};

}  // namespace instance
