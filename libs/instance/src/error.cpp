#include "instance/error.hpp"

namespace instance {

shared::KindText message_of(ErrorKind kind) {
  using enum shared::CauseJoin;
  switch (kind) {
    case ErrorKind::Io:
      break;
    case ErrorKind::Serialize:
      return {"failed to serialize the instance config: ", Append};
    case ErrorKind::Deserialize:
      return {"failed to deserialize the instance config: ", Append};
    case ErrorKind::Invalid:
      return {"invalid instance config"};
  }
  return {};
}

}  // namespace instance
