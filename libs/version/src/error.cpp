#include "version/error.hpp"

namespace version {

shared::KindText message_of(ErrorKind kind) {
  switch (kind) {
    case ErrorKind::Io:
    case ErrorKind::Json:
    case ErrorKind::Http:
      break;
    case ErrorKind::BadVersionJson:
      return {"Bad Version JSON"};
    case ErrorKind::InvalidMinecraftVersion:
      return {"Invalid Minecraft version"};
  }
  return {};
}

}  // namespace version
