#include "shared/folder_lock.hpp"

#include "shared/own_file.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statfs.h>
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
  // A link, folder or FIFO in the lock's place is no lock any copy of ours
  // holds: it goes, and a plain file is made. Closed on exec: a game started
  // from here must not keep the folder locked after we end.
  UniqueFd fd = open_own_lock(file);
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

namespace {

bool is_folder(const char* path) {
  struct stat st {};
  return path != nullptr && path[0] == '/' && ::stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

// The user's runtime folder, else the system's temporary folder: a variable
// that is unset or names no folder is passed over.
std::filesystem::path stand_in_folder() {
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); is_folder(runtime)) return runtime;
  if (const char* temp = std::getenv("TMPDIR"); is_folder(temp)) return temp;
  return "/tmp";
}

}  // namespace

bool locks_may_miss_remote_holders(int fd) {
  struct statfs st {};
  if (::fstatfs(fd, &st) != 0) return false;
  switch (static_cast<unsigned long>(st.f_type)) {
    case 0x6969:      // NFS
    case 0x517b:      // SMB
    case 0xff534d42:  // CIFS
    case 0xfe534d42:  // SMB2
    case 0x65735546:  // FUSE
    case 0x00c36400:  // Ceph
    case 0x5346414f:  // AFS
    case 0x6b414653:  // kAFS
    case 0x01021997:  // 9p
    case 0x73757245:  // Coda
    case 0x0bd00bd0:  // Lustre
      return true;
    default:
      return false;
  }
}

std::expected<std::filesystem::path, std::error_code> stand_in_lock(
    const std::filesystem::path& dir, std::string_view name) {
  struct stat st {};
  if (::stat(dir.c_str(), &st) != 0) return std::unexpected(last_error());
  return stand_in_folder() /
         ("pelmo-" + std::to_string(::geteuid()) + "-" + std::to_string(st.st_dev) + "-" +
          std::to_string(st.st_ino) + "-" + std::string(name));
}

}  // namespace shared
