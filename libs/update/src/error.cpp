/*
 * Maps an error kind to its message and says whether the cause's text follows it: messages marked
 * Append end in a separator or space for the cause to complete, while those marked Omit stand
 * alone.
 */
#include "update/error.hpp"

namespace update {

shared::KindText message_of(ErrorKind kind) {
  using enum shared::CauseJoin;
  switch (kind) {
    case ErrorKind::Request:
      return {"the update request failed: ", Append};
    case ErrorKind::Io:
      return {"i/o error: ", Append};
    case ErrorKind::Json:
      return {"the update server returned an unreadable manifest: ", Append};
    case ErrorKind::InvalidUrl:
      return {"the update URL is not valid: ", Append};
    case ErrorKind::Endpoint:
      return {"the update endpoint cannot be built: ", Append};
    case ErrorKind::SignatureInvalid:
      return {"the update signature did not verify", Omit};
    case ErrorKind::ChecksumMismatch:
      return {"the update checksum did not match", Omit};
    case ErrorKind::HttpStatus:
      return {"the update server answered with HTTP ", Append};
    case ErrorKind::NoExecutablePath:
      return {"the running executable's path is unavailable", Omit};
    case ErrorKind::Unsupported:
      return {"this update form is not supported yet: ", Append};
  }
  // Reached only when the value matches none of the cases above.
  return {};
}

}  // namespace update
