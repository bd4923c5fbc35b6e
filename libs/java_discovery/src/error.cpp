/*
 * Supplies the text of each error kind and how a cause joins it; TaskFailed leaves the joining to
 * the default of `KindText`.
 */
#include "java_discovery/error.hpp"

#include "shared/utf8.hpp"

namespace java_discovery {

Error Error::invalid_component(const std::string& name) {
  // The quotes keep even an empty name visible in the message.
  return Error(Kind::InvalidComponent, "\"" + shared::utf8::lossy(name) + "\"");
}

shared::KindText message_of(ErrorKind kind) {
  using enum shared::CauseJoin;
  switch (kind) {
    case ErrorKind::NotFound:
      return {"No suitable Java runtime found", Omit};
    case ErrorKind::TaskFailed:
      return {"The Java scan failed"};
    case ErrorKind::UnsupportedPlatform:
      return {"Unsupported platform for the game's own Java runtime", Omit};
    case ErrorKind::InvalidComponent:
      return {"Invalid Java runtime component: ", Append};
  }
  return {"", Omit};
}

}  // namespace java_discovery
