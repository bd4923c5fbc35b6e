#pragma once
// The error of the self-update code: a kind with its fixed English text,
// followed by the cause where the kind has one.

#include <string>
#include <system_error>

#include "shared/kinded_error.hpp"

namespace update {

enum class ErrorKind {
  Request,           // "the update request failed: " + the HTTP client's text
  Io,                // "i/o error: " + the system's text
  Json,              // "the update server returned an unreadable manifest: " + the reader's text
  InvalidUrl,        // "the update URL is not valid: " + the parser's text
  Endpoint,          // "the update endpoint cannot be built: " + the reason
  SignatureInvalid,  // "the update signature did not verify"
  ChecksumMismatch,  // "the update checksum did not match"
  HttpStatus,        // "the update server answered with HTTP " + the status
  NoExecutablePath,  // "the running executable's path is unavailable"
  Unsupported,       // "this update form is not supported yet: " + the reason
};

shared::KindText message_of(ErrorKind kind);

class Error : public shared::KindedError<ErrorKind, message_of> {
 public:
  using KindedError::KindedError;

  static Error io(std::error_code code) { return Error(Kind::Io, code.message()); }
  static Error http_status(long status) { return Error(Kind::HttpStatus, std::to_string(status)); }
};

// The reason given with `Unsupported` when the artifact URL names no usable file.
inline constexpr const char* kNoFileName = "the update URL has no file name to stage under";

}  // namespace update
