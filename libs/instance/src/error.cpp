#include "instance/error.hpp"

namespace instance {

std::string Error::message() const {
  switch (kind) {
    case Kind::Io:
      return cause;
    case Kind::Serialize:
      return "failed to serialize the instance config: " + cause;
    case Kind::Deserialize:
      return "failed to deserialize the instance config: " + cause;
    case Kind::Invalid:
      return cause.empty() ? "invalid instance config" : "invalid instance config: " + cause;
  }
  return cause;
}

}  // namespace instance
