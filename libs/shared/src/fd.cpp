/*
 * Turns errno values into error codes and text, reads regular files whole, and replaces the
 * descriptor a UniqueFd holds.
 */
#include "shared/fd.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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

namespace {

// Gives "not a regular file" a category of its own, with one message whatever the code.
class FileKindCategory final : public std::error_category {
 public:
  const char* name() const noexcept override { return "file kind"; }
  std::string message(int) const override { return "not a regular file"; }
};

}  // namespace

std::error_code not_a_regular_file() {
  // Error codes point to their category and compare it by address, so one static instance serves
  // all. The value 1 is non-zero, so the code tests as an error.
  static const FileKindCategory category;
  return {1, category};
}

std::expected<std::string, std::error_code> read_whole_file(const std::filesystem::path& path,
                                                            std::size_t most) {
  // Non-blocking, so that opening a pipe with no writer returns at once; the
  // flag changes nothing for a regular file.
  UniqueFd file{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
  if (!file) return std::unexpected(last_error());
  struct stat metadata {};
  // Checks the opened descriptor, not the path, so the file examined is the one read.
  if (::fstat(file.get(), &metadata) != 0) return std::unexpected(last_error());
  if (S_ISDIR(metadata.st_mode)) return std::unexpected(errno_code(EISDIR));
  if (!S_ISREG(metadata.st_mode)) return std::unexpected(not_a_regular_file());
  std::string out;
  std::array<char, 64 * 1024> buffer;
  while (out.size() < most) {
    // Never asks for more than is left: with most = 100000, a full first read of 65536 leaves
    // 34464. A longer file is cut there and returned as a success.
    const ssize_t n = ::read(file.get(), buffer.data(), std::min(buffer.size(), most - out.size()));
    if (n < 0) {
      if (errno == EINTR) continue;
      return std::unexpected(last_error());
    }
    if (n == 0) break;
    out.append(buffer.data(), static_cast<std::size_t>(n));
  }
  return out;
}

void UniqueFd::reset(int fd) {
  // 0 is a valid descriptor; a negative one means nothing is held.
  if (fd_ >= 0) ::close(fd_);
  fd_ = fd;
}

}  // namespace shared
