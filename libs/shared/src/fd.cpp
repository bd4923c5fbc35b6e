#include "shared/fd.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <array>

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

std::expected<std::string, std::error_code> read_whole_file(const std::filesystem::path& path) {
  UniqueFd file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
  if (!file) return std::unexpected(last_error());
  std::string out;
  std::array<char, 64 * 1024> buffer;
  for (;;) {
    const ssize_t n = ::read(file.get(), buffer.data(), buffer.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return std::unexpected(last_error());
    }
    if (n == 0) return out;
    out.append(buffer.data(), static_cast<std::size_t>(n));
  }
}

void UniqueFd::reset(int fd) {
  if (fd_ >= 0) ::close(fd_);
  fd_ = fd;
}

}  // namespace shared
