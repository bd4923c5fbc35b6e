#pragma once
// The error of the multiplayer module; `message()` is what callers log.

#include <cstdint>
#include <string>
#include <system_error>

namespace multiplayer {

class Error {
 public:
  enum class Kind {
    Io,              // the system's own text
    DownloadFailed,  // "The library file could not be downloaded from all sources"
    Library,         // the dynamic loader's text
    Broken,          // "The library file is broken"
    NotRegular,      // "The library file is not a regular file"
    Plugin,          // "Pelmo Ravlet returned an error (code {}): {}"
  };

  static Error io(std::error_code code) { return Error(Kind::Io, code.message()); }
  static Error download_failed() { return Error(Kind::DownloadFailed, {}); }
  static Error library(std::string text) { return Error(Kind::Library, std::move(text)); }
  static Error broken() { return Error(Kind::Broken, {}); }
  // A directory, a FIFO, a device or a link where the library file belongs.
  static Error not_regular() { return Error(Kind::NotRegular, {}); }
  // The plug-in's status with the text of the status table.
  static Error plugin(std::int32_t status);
  static Error plugin(std::int32_t status, std::string text);

  Kind kind() const { return kind_; }
  std::int32_t status() const { return status_; }  // Plugin only
  // Io and Library: the cause; Plugin: the status's message.
  const std::string& detail() const { return detail_; }
  std::string message() const;

 private:
  Error(Kind kind, std::string detail, std::int32_t status = 0)
      : kind_(kind), detail_(std::move(detail)), status_(status) {}
  Kind kind_;
  std::string detail_;
  std::int32_t status_;
};

// The message of a plug-in status ("invalid handle", ..., "unknown error").
const char* status_message(std::int32_t status);

inline constexpr std::int32_t kStatusNoEvent = -8;
inline constexpr std::int32_t kStatusShuttingDown = -9;

}  // namespace multiplayer
