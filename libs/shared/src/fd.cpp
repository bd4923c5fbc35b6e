#include "shared/fd.hpp"

#include <unistd.h>

#include <cerrno>

namespace shared {

std::error_code last_error() {
  return errno_code(errno);
}

std::error_code errno_code(int code) {
  return {code, std::generic_category()};
}

std::string errno_text(int code) {
  return std::generic_category().message(code);
}

void UniqueFd::reset(int fd) {
  if (fd_ >= 0) ::close(fd_);
  fd_ = fd;
}

}  // namespace shared
