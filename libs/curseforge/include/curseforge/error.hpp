#pragma once
// The one error type of the CurseForge client. Each variant shows the wrapped
// failure's own text; callers put the context in front.

#include <optional>
#include <string>
#include <system_error>

#include "shared/http_client.hpp"
#include "shared/kinded_error.hpp"

namespace curseforge {

enum class ErrorKind {
  Http,  // sending, receiving or parsing a reply
  Io,    // reading a mod file for its fingerprint
  Url,   // a base address that does not parse
};

// Every kind shows its cause alone.
inline shared::KindText message_of(ErrorKind) {
  return {};
}

class Error : public shared::HttpKindedError<ErrorKind, message_of> {
 public:
  static Error http(std::string message) { return Error(Kind::Http, std::move(message)); }
  static Error http(const shared::HttpError& cause) { return Error(Kind::Http, cause); }
  static Error io(std::error_code code) { return Error(Kind::Io, code.message()); }
  static Error url(std::string message) { return Error(Kind::Url, std::move(message)); }

 private:
  Error(Kind kind, std::string message) : HttpKindedError(kind, std::move(message)) {}
  Error(Kind kind, const shared::HttpError& cause) : HttpKindedError(kind, cause) {}
};

}  // namespace curseforge
