#include "update/error.hpp"

namespace update {

std::string Error::message() const {
  switch (kind_) {
    case Kind::Request:
      return "the update request failed: " + cause_;
    case Kind::Io:
      return "i/o error: " + cause_;
    case Kind::Json:
      return "the update server returned an unreadable manifest: " + cause_;
    case Kind::InvalidUrl:
      return "the update URL is not valid: " + cause_;
    case Kind::Endpoint:
      return "the update endpoint cannot be built: " + cause_;
    case Kind::SignatureInvalid:
      return "the update signature did not verify";
    case Kind::ChecksumMismatch:
      return "the update checksum did not match";
    case Kind::HttpStatus:
      return "the update server answered with HTTP " + cause_;
    case Kind::NoExecutablePath:
      return "the running executable's path is unavailable";
    case Kind::Unsupported:
      return "this update form is not supported yet: " + cause_;
  }
  return cause_;
}

}  // namespace update
