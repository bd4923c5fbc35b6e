#pragma once
// The one error type of the Modrinth client. Each variant shows the wrapped
// failure's own text, except `ChunkLengthMismatch`.

#include <optional>
#include <string>
#include <system_error>

#include "shared/http_client.hpp"

namespace modrinth {

class Error {
 public:
  enum class Kind { Http, Io, Message, Url, ChunkLengthMismatch, Json, Join };

  static Error http(std::string message) { return Error(Kind::Http, std::move(message)); }
  // Keeps the client's failure, so callers can tell an unreachable server
  // from an error status or an unreadable reply.
  static Error http(const shared::HttpError& cause) {
    Error error(Kind::Http, cause.message());
    error.http_cause_ = cause;
    return error;
  }
  static Error io(std::error_code code) { return Error(Kind::Io, code.message()); }
  static Error text(std::string message) { return Error(Kind::Message, std::move(message)); }
  static Error url(std::string message) { return Error(Kind::Url, std::move(message)); }
  static Error chunk_length_mismatch() { return Error(Kind::ChunkLengthMismatch, {}); }
  static Error json(std::string message) { return Error(Kind::Json, std::move(message)); }
  static Error join(std::string message) { return Error(Kind::Join, std::move(message)); }

  Kind kind() const { return kind_; }
  const std::optional<shared::HttpError>& http_cause() const { return http_cause_; }
  std::string message() const {
    return kind_ == Kind::ChunkLengthMismatch ? "Chunk length mismatch" : detail_;
  }

  bool operator==(const Error&) const = default;

 private:
  Error(Kind kind, std::string detail) : kind_(kind), detail_(std::move(detail)) {}

  Kind kind_;
  std::string detail_;
  std::optional<shared::HttpError> http_cause_;
};

}  // namespace modrinth
