#include "account/error.hpp"

#include <fmt/format.h>

#include "shared/utf8.hpp"

// A kind without a case in the switches below is an error, not a warning (in
// this file only: it may compile in one batch with others).
#pragma GCC diagnostic push
#pragma GCC diagnostic error "-Wswitch"

namespace account {

Error Error::io(const std::error_code& code) {
  return Error(Kind::Io, fmt::format("{} (os error {})", code.message(), code.value()));
}

Error Error::account_not_found(const uuid::Uuid& uuid) {
  return Error(Kind::AccountNotFound, uuid.to_string());
}

Error Error::http(const shared::HttpError& cause) {
  Error error(Kind::Http, cause.message());
  error.http_cause_ = cause;
  return error;
}

Error Error::refused(std::uint16_t status, std::string message) {
  Error error(Kind::Refused, std::move(message));
  error.status_ = status;
  return error;
}

Error Error::store_file(const std::filesystem::path& path, std::string_view cause) {
  return Error(Kind::StoreFile, fmt::format("{}: {}", shared::utf8::lossy(path.string()), cause));
}

Error Error::http_status(std::uint16_t status, std::string body) {
  Error error(Kind::HttpStatus, std::move(body));
  error.status_ = status;
  return error;
}

std::string Error::message() const {
  switch (kind_) {
    case Kind::AnotherTaskRunning:
      return "Another login task is already running";
    case Kind::CannotBeABase:
      return "URL cannot be used as a base URL";
    case Kind::HeaderToStr:
      return "failed to convert header to a str";
    case Kind::AccountNotFound:
      return "Account not found: " + detail_;
    case Kind::ProfileUnavailable:
      return "This profile is no longer available";
    case Kind::InvalidApiLocation:
      return "Unable to parse yggdrasil server api location, please ask your server for help";
    case Kind::InvalidTexture:
      return "Unable to parse texture";
    case Kind::DeviceCodeExpired:
      return "The device code has expired, please try again";
    case Kind::AuthorizationDeclined:
      return "The authorization was declined";
    case Kind::BadVerificationCode:
      return "Invalid device code, please try again";
    case Kind::HttpStatus:
      return fmt::format("HTTP request failed with status {}: {}", status_, detail_);
    case Kind::Io:
    case Kind::UrlParse:
    case Kind::Json:
    case Kind::Http:
    case Kind::Other:
    case Kind::Base64:
    case Kind::TaskJoin:
    case Kind::Refused:
    case Kind::StoreFile:
      return detail_;
  }
  return detail_;
}

}  // namespace account

#pragma GCC diagnostic pop
