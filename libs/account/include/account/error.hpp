#pragma once
// The one error type of the account library. Its text is what the user sees:
// fixed English texts, or the wrapped lower error's own text unchanged.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "shared/http_client.hpp"
#include "uuid/uuid.hpp"

namespace account {

class Error {
 public:
  // In this order; the comments give the text shown. The whole set of the
  // sign-in's failures: HeaderToStr, ProfileUnavailable, InvalidApiLocation and
  // InvalidTexture are made by no step today; they stay, as callers and the
  // texts know them.
  enum class Kind {
    AnotherTaskRunning,     // "Another login task is already running"
    Io,                     // the system's error text with its number
    UrlParse,               // the URL parser's text
    CannotBeABase,          // "URL cannot be used as a base URL"
    Json,                   // the JSON reader's or writer's text
    HeaderToStr,            // "failed to convert header to a str"
    Http,                   // the HTTP client's text
    AccountNotFound,        // "Account not found: " and the UUID
    ProfileUnavailable,     // "This profile is no longer available"
    Other,                  // the text itself
    InvalidApiLocation,     // "Unable to parse yggdrasil server api location, ..."
    InvalidTexture,         // "Unable to parse texture"
    Base64,                 // the decoder's text
    DeviceCodeExpired,      // "The device code has expired, please try again"
    AuthorizationDeclined,  // "The authorization was declined"
    BadVerificationCode,    // "Invalid device code, please try again"
    HttpStatus,             // "HTTP request failed with status N: " and the body
    TaskJoin,               // the task runtime's text
    Refused,                // the server's own explanation of why it refused
    StoreFile,              // an account store file that could not be read or written:
                            // its path, ": " and the cause
  };

  // `detail` is the wrapped error's text (or the text of `Other`); the fixed
  // kinds ignore it.
  explicit Error(Kind kind, std::string detail = {}) : kind_(kind), detail_(std::move(detail)) {}

  // "No such file or directory (os error 2)".
  static Error io(const std::error_code& code);
  static Error account_not_found(const uuid::Uuid& uuid);
  static Error http_status(std::uint16_t status, std::string body);
  // `Http` with the client's failure kept, so callers can tell an unreachable
  // server from a reply that could not be read.
  static Error http(const shared::HttpError& cause);
  // A server's answer of status `status` that says why in `message`.
  static Error refused(std::uint16_t status, std::string message);
  // The store file at `path` failed with `cause` (a text that holds none of the file's).
  static Error store_file(const std::filesystem::path& path, std::string_view cause);

  Kind kind() const { return kind_; }
  const std::string& detail() const { return detail_; }
  std::uint16_t status() const { return status_; }  // HttpStatus and Refused only
  const std::optional<shared::HttpError>& http_cause() const { return http_cause_; }
  std::string message() const;

  bool operator==(const Error&) const = default;

 private:
  Kind kind_;
  std::string detail_;
  std::uint16_t status_ = 0;
  std::optional<shared::HttpError> http_cause_;
};

}  // namespace account
