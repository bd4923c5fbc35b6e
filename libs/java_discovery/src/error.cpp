#include "java_discovery/error.hpp"

#include "shared/utf8.hpp"

namespace java_discovery {

std::string Error::message() const {
  switch (kind_) {
    case Kind::NotFound:
      return "No suitable Java runtime found";
    case Kind::TaskFailed:
      return cause_.empty() ? "The Java scan failed" : "The Java scan failed: " + cause_;
    case Kind::UnsupportedPlatform:
      return "Unsupported platform for the game's own Java runtime";
    case Kind::InvalidComponent:
      return "Invalid Java runtime component: \"" + shared::utf8::lossy(cause_) + "\"";
  }
  return {};
}

}  // namespace java_discovery
