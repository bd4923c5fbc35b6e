#include "records/file_store.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <memory>

#include "shared/utf8.hpp"

namespace records {

std::mutex& file_lock(const std::filesystem::path& path) {
  static std::mutex locks_mutex;
  static std::map<std::filesystem::path, std::unique_ptr<std::mutex>> locks;  // never shrinks
  std::lock_guard guard(locks_mutex);
  auto& lock = locks[path.lexically_normal()];
  if (!lock) lock = std::make_unique<std::mutex>();
  return *lock;
}

std::expected<std::string, std::error_code> read_text_file(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::unexpected(std::error_code(errno, std::generic_category()));
  std::string text;
  char buffer[64 * 1024];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const std::error_code error(errno, std::generic_category());  // EISDIR for a directory
      ::close(fd);
      return std::unexpected(error);
    }
    if (n == 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  if (!shared::utf8::is_valid(text)) {
    return std::unexpected(std::make_error_code(std::errc::illegal_byte_sequence));
  }
  return text;
}

}  // namespace records
