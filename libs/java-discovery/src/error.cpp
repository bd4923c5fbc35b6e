/*
 * Turns an error's kind into its message; a failed scan adds its cause, when there is one, after a
 * colon.
 */
#include "java_discovery/error.hpp"

namespace java_discovery {

std::string Error::message() const {
  switch (kind_) {
    case Kind::NotFound:
      return "No suitable Java runtime found";
    case Kind::TaskFailed:
      return cause_.empty() ? "The Java scan failed" : "The Java scan failed: " + cause_;
    case Kind::UnsupportedPlatform:
      return "Unsupported platform for the game's own Java runtime";
  }
  return {};
}

}  // namespace java_discovery
