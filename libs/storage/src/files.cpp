/*
 * Reads a file to its end in chunks, through a descriptor that closes itself on every return.
 */
#include "storage/files.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace fs = std::filesystem;

namespace storage {
namespace {

std::error_code last_error() {
  return {errno, std::generic_category()};
}

// Closes a descriptor at scope end.
struct Fd {
  int fd = -1;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
  int release() { return std::exchange(fd, -1); }
};

}  // namespace

std::expected<std::string, std::error_code> read_whole_file(const fs::path& path) {
  Fd file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
  if (file.fd < 0) return std::unexpected(last_error());
  std::string out;
  char buffer[16384];
  for (;;) {
    ssize_t n = ::read(file.fd, buffer, sizeof buffer);
    if (n < 0) {
      // A signal can interrupt a read before a byte arrives; that is no failure, so it is tried
      // again.
      if (errno == EINTR) continue;
      // The code is taken before the descriptor closes, as close may change errno.
      return std::unexpected(last_error());
    }
    if (n == 0) break;
    out.append(buffer, static_cast<std::size_t>(n));
  }
  return out;
}

}  // namespace storage
