#include "shared/folder_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <thread>

namespace shared {

std::expected<FolderLock, std::error_code> lock_folder(const std::filesystem::path& dir,
                                                       std::string_view name, int further_attempts,
                                                       std::chrono::milliseconds pause) {
  return lock_file(dir / name, further_attempts, pause);
}

std::expected<FolderLock, std::error_code> lock_file(const std::filesystem::path& file,
                                                     int further_attempts,
                                                     std::chrono::milliseconds pause) {
  // O_CLOEXEC: a game started from here must not keep the folder locked after we end.
  UniqueFd fd{::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600)};
  if (!fd) return std::unexpected(last_error());
  // In a shared temporary folder another user could have made the file first
  // and hold its lock to keep us out.
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) return std::unexpected(last_error());
  if (st.st_uid != ::geteuid()) return std::unexpected(errno_code(EPERM));
  for (int left = further_attempts;; --left) {
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) == 0) return FolderLock(std::move(fd), file);
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK || left <= 0) return std::unexpected(last_error());
    std::this_thread::sleep_for(pause);
  }
}

std::expected<std::filesystem::path, std::error_code> stand_in_lock(
    const std::filesystem::path& dir, std::string_view name) {
  struct stat st {};
  if (::stat(dir.c_str(), &st) != 0) return std::unexpected(last_error());
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  std::filesystem::path folder;
  if (runtime != nullptr && runtime[0] == '/') {
    folder = runtime;
  } else {
    std::error_code ec;
    folder = std::filesystem::temp_directory_path(ec);
    if (ec) return std::unexpected(ec);
  }
  return folder / ("pelmo-" + std::to_string(::geteuid()) + "-" + std::to_string(st.st_dev) + "-" +
                   std::to_string(st.st_ino) + "-" + std::string(name));
}

}  // namespace shared
