#pragma once

#include <string>

#include "shared/kinded_error.hpp"

namespace java_discovery {

// The whole set of the scan's failures: UnsupportedPlatform is made by no step
// on this system; it stays, as callers and the texts know it.
enum class ErrorKind {
  NotFound,             // no installed runtime fits the request
  TaskFailed,           // the scan did not complete; carries why
  UnsupportedPlatform,  // no vendor runtime layout for this system
  InvalidComponent,     // a runtime component name that is not one plain path component
};

shared::KindText message_of(ErrorKind kind);

class Error : public shared::KindedError<ErrorKind, message_of> {
 public:
  static Error not_found() { return Error(Kind::NotFound); }
  static Error task_failed(std::string cause) { return Error(Kind::TaskFailed, std::move(cause)); }
  static Error unsupported_platform() { return Error(Kind::UnsupportedPlatform); }
  // The cause is the name, quoted and made valid UTF-8.
  static Error invalid_component(const std::string& name);

 private:
  Error(Kind kind, std::string cause = {}) : KindedError(kind, std::move(cause)) {}
};

}  // namespace java_discovery
