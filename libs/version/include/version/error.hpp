#pragma once
// The error of reading, resolving and loading game metadata.

#include <string>

namespace version {

class Error {
 public:
  enum class Kind {
    Io,                       // shows the operating system's error text
    Json,                     // shows the JSON reader's error text
    BadVersionJson,           // "Bad Version JSON"
    InvalidMinecraftVersion,  // "Invalid Minecraft version"
    Http,                     // shows the HTTP layer's error text (transport or body decoding)
  };

  Error(Kind kind, std::string detail = {}) : kind_(kind), detail_(std::move(detail)) {}

  Kind kind() const { return kind_; }
  // The wrapped cause or detail, without the fixed text.
  const std::string& detail() const { return detail_; }
  // The fixed text of the kind, followed by ": " and the detail when there is one;
  // for the kinds that wrap another error, that error's own text.
  std::string message() const;

 private:
  Kind kind_;
  std::string detail_;
};

}  // namespace version
