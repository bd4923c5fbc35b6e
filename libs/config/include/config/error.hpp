#pragma once
// The error of loading and saving the settings: a fixed prefix per kind and the
// error of the layer below after it.

#include <string>

namespace config {

class Error {
 public:
  enum class Kind {
    Io,           // "failed to read or write the configuration"
    ReadOnly,     // "the configuration is on a read-only disk"
    Deserialize,  // "failed to deserialize the configuration"
    Serialize,    // "failed to serialize the configuration"
  };

  Error(Kind kind, std::string cause) : kind_(kind), cause_(std::move(cause)) {}

  Kind kind() const { return kind_; }
  const std::string& cause() const { return cause_; }
  std::string message() const;

 private:
  Kind kind_;
  std::string cause_;
};

}  // namespace config
