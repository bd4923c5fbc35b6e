#include "storage/files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "uuid/uuid.hpp"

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

bool write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// The file that a write to `path` should replace: the target of a symbolic link.
fs::path write_target(const fs::path& path) {
  std::error_code ec;
  if (!fs::is_symlink(path, ec)) return path;
  fs::path resolved = fs::weakly_canonical(path, ec);
  return ec ? path : resolved;
}

void sync_directory(const fs::path& dir) {
  int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);  // best effort: the rename itself has already happened
  ::close(fd);
}

}  // namespace

std::expected<void, std::error_code> write_file_atomically(const fs::path& path,
                                                           std::string_view bytes, FileMode mode) {
  const fs::path target = write_target(path);
  const fs::path dir = target.parent_path();
  const fs::path temp = dir / ("." + target.filename().string() + ".tmp-" +
                               uuid::Uuid::random_v4().to_simple_string());

  const mode_t create_mode = mode == FileMode::OwnerOnly ? 0600 : 0666;
  Fd file{::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, create_mode)};
  if (file.fd < 0) return std::unexpected(last_error());

  auto fail = [&]() -> std::expected<void, std::error_code> {
    auto error = last_error();
    ::close(file.release());
    ::unlink(temp.c_str());
    return std::unexpected(error);
  };
  // Exact owner-only bits whatever the umask; the file holds nothing yet.
  if (mode == FileMode::OwnerOnly && ::fchmod(file.fd, 0600) != 0) return fail();
  if (!write_all(file.fd, bytes)) return fail();
  if (::fsync(file.fd) != 0) return fail();
  if (::close(file.release()) != 0) {
    auto error = last_error();
    ::unlink(temp.c_str());
    return std::unexpected(error);
  }
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    auto error = last_error();
    ::unlink(temp.c_str());
    return std::unexpected(error);
  }
  sync_directory(dir);
  return {};
}

std::expected<std::string, std::error_code> read_whole_file(const fs::path& path) {
  Fd file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
  if (file.fd < 0) return std::unexpected(last_error());
  std::string out;
  char buffer[16384];
  for (;;) {
    ssize_t n = ::read(file.fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      return std::unexpected(last_error());
    }
    if (n == 0) break;
    out.append(buffer, static_cast<std::size_t>(n));
  }
  return out;
}

}  // namespace storage
