#include "multiplayer/error.hpp"

#include <fmt/format.h>

// A kind without a case in the switches below is an error, not a warning (in
// this file only: it may compile in one batch with others).
#pragma GCC diagnostic push
#pragma GCC diagnostic error "-Wswitch"

namespace multiplayer {

const char* status_message(std::int32_t status) {
  switch (status) {
    case 0:
      return "success";
    case -1:
      return "invalid handle";
    case -2:
      return "invalid argument";
    case -3:
      return "bad state";
    case -4:
      return "invalid room code";
    case -5:
      return "already active";
    case -6:
      return "internal error";
    case -7:
      return "out of memory";
    case -8:
      return "no event";
    case -9:
      return "shutting down";
    default:
      return "unknown error";
  }
}

Error Error::plugin(std::int32_t status) {
  return plugin(status, status_message(status));
}

Error Error::plugin(std::int32_t status, std::string text) {
  return Error(Kind::Plugin, std::move(text), status);
}

std::string Error::message() const {
  switch (kind_) {
    case Kind::Io:
    case Kind::Library:
      return detail_;
    case Kind::DownloadFailed:
      return "The library file could not be downloaded from all sources";
    case Kind::Broken:
      return "The library file is broken";
    case Kind::NotRegular:
      return "The library file is not a regular file";
    case Kind::Plugin:
      return fmt::format("Pelmo Ravlet returned an error (code {}): {}", status_, detail_);
  }
  return detail_;
}

}  // namespace multiplayer

#pragma GCC diagnostic pop
