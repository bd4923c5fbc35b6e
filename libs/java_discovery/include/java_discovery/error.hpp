#pragma once

#include <string>

namespace java_discovery {

class Error {
 public:
  enum class Kind {
    NotFound,             // no installed runtime fits the request
    TaskFailed,           // the scan did not complete; carries why
    UnsupportedPlatform,  // no vendor runtime layout for this system
    InvalidComponent,     // a runtime component name that is not one plain path component
  };

  static Error not_found() { return Error(Kind::NotFound, {}); }
  static Error task_failed(std::string cause) { return Error(Kind::TaskFailed, std::move(cause)); }
  static Error unsupported_platform() { return Error(Kind::UnsupportedPlatform, {}); }
  static Error invalid_component(std::string name) {
    return Error(Kind::InvalidComponent, std::move(name));
  }

  Kind kind() const { return kind_; }
  const std::string& cause() const { return cause_; }
  std::string message() const;

  bool operator==(const Error&) const = default;

 private:
  Error(Kind kind, std::string cause) : kind_(kind), cause_(std::move(cause)) {}

  Kind kind_;
  std::string cause_;
};

}  // namespace java_discovery
