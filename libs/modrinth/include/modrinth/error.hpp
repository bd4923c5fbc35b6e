/*
 * Pairs a failure kind with either a text or the HTTP error behind it, on top of the shared base
 * template, which is given the enum and a function that supplies wording per kind. The
 * constructors are private, so an error is made through a named static function that fixes its
 * kind.
 */
#pragma once
// The one error type of the Modrinth client. Each variant shows the wrapped
// failure's own text, except `ChunkLengthMismatch`.

#include <optional>
#include <string>
#include <system_error>

#include "shared/http_client.hpp"
#include "shared/kinded_error.hpp"

namespace modrinth {

enum class ErrorKind { Http, Io, Message, Url, ChunkLengthMismatch, Json, Join };

inline shared::KindText message_of(ErrorKind kind) {
  // This kind is built without a detail, so its fixed text stands alone.
  if (kind == ErrorKind::ChunkLengthMismatch)
    return {"Chunk length mismatch", shared::CauseJoin::Omit};
  return {};
}

class Error : public shared::HttpKindedError<ErrorKind, message_of> {
 public:
  static Error http(std::string message) { return Error(Kind::Http, std::move(message)); }
  // Keeps the structured cause, status included, which callers read back through http_cause().
  static Error http(const shared::HttpError& cause) { return Error(Kind::Http, cause); }
  static Error io(std::error_code code) { return Error(Kind::Io, code.message()); }
  static Error text(std::string message) { return Error(Kind::Message, std::move(message)); }
  static Error url(std::string message) { return Error(Kind::Url, std::move(message)); }
  static Error chunk_length_mismatch() { return Error(Kind::ChunkLengthMismatch); }
  static Error json(std::string message) { return Error(Kind::Json, std::move(message)); }
  static Error join(std::string message) { return Error(Kind::Join, std::move(message)); }

 private:
  Error(Kind kind, std::string detail = {}) : HttpKindedError(kind, std::move(detail)) {}
  Error(Kind kind, const shared::HttpError& cause) : HttpKindedError(kind, cause) {}
};

}  // namespace modrinth
