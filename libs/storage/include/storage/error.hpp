#pragma once
// The error of the storage library: a fixed text per kind, with the system's
// error text after ": " when there is one.

#include <string>
#include <string_view>

namespace storage {

class Error {
 public:
  enum class Kind {
    NoHome,               // "Could not find home"
    TempDir,              // "Could not create temp dir"
    DataDir,              // "Unable to create application data directory"
    InvalidAssetIndexId,  // "Invalid asset index id"
    InvalidLocations,     // "Invalid locations.toml", the line and what is wrong as the cause
    Io,                   // the system's or the serialiser's own text
  };

  Error(Kind kind, std::string cause = {}) : kind_(kind), cause_(std::move(cause)) {}

  Kind kind() const { return kind_; }
  const std::string& cause() const { return cause_; }
  std::string message() const;

 private:
  Kind kind_;
  std::string cause_;
};

}  // namespace storage
