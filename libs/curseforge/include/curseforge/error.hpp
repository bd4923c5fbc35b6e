#pragma once
// The one error type of the CurseForge client. Each variant shows the wrapped
// failure's own text; callers put the context in front.

#include <optional>
#include <string>
#include <system_error>

#include "shared/http_client.hpp"

namespace curseforge {

class Error {
 public:
  enum class Kind {
    Http,  // sending, receiving or parsing a reply
    Io,    // reading a mod file for its fingerprint
    Url,   // a base address that does not parse
  };

  static Error http(std::string message) { return Error(Kind::Http, std::move(message)); }
  // Keeps the client's failure, so callers can tell an unreachable server
  // from an error status or an unreadable reply.
  static Error http(const shared::HttpError& cause) {
    Error error(Kind::Http, cause.message());
    error.http_cause_ = cause;
    return error;
  }
  static Error io(std::error_code code) { return Error(Kind::Io, code.message()); }
  static Error url(std::string message) { return Error(Kind::Url, std::move(message)); }

  Kind kind() const { return kind_; }
  const std::optional<shared::HttpError>& http_cause() const { return http_cause_; }
  const std::string& message() const { return message_; }

  bool operator==(const Error&) const = default;

 private:
  Error(Kind kind, std::string message) : kind_(kind), message_(std::move(message)) {}

  Kind kind_;
  std::string message_;
  std::optional<shared::HttpError> http_cause_;
};

}  // namespace curseforge
