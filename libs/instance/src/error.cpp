#include "instance/error.hpp"

// A kind without a case in the switches below is an error, not a warning (in
// this file only: it may compile in one batch with others).
#pragma GCC diagnostic push
#pragma GCC diagnostic error "-Wswitch"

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

#pragma GCC diagnostic pop
