#include "version/error.hpp"

namespace version {

std::string Error::message() const {
  auto with_detail = [&](std::string text) {
    return detail_.empty() ? text : text + ": " + detail_;
  };
  switch (kind_) {
    case Kind::Io:
    case Kind::Json:
    case Kind::Http:
      return detail_;
    case Kind::BadVersionJson:
      return with_detail("Bad Version JSON");
    case Kind::InvalidMinecraftVersion:
      return with_detail("Invalid Minecraft version");
  }
  return detail_;
}

}  // namespace version
