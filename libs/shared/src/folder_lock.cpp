#include "shared/folder_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <thread>

namespace shared {

std::expected<FolderLock, std::error_code> lock_folder(const std::filesystem::path& dir,
                                                       std::string_view name, int further_attempts,
                                                       std::chrono::milliseconds pause) {
  const std::filesystem::path file = dir / name;
  // O_CLOEXEC: a game started from here must not keep the folder locked after we end.
  UniqueFd fd{::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600)};
  if (!fd) return std::unexpected(last_error());
  for (int left = further_attempts;; --left) {
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) == 0) return FolderLock(std::move(fd), file);
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK || left <= 0) return std::unexpected(last_error());
    std::this_thread::sleep_for(pause);
  }
}

}  // namespace shared
