#include "shared/folder_lock.hpp"

#include "shared/own_file.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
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
  // A second name for the file may be anyone's, anywhere: whoever made it
  // can hold the lock through it.
  if (st.st_nlink != 1) return std::unexpected(errno_code(EMLINK));
  for (int left = further_attempts;; --left) {
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) == 0) return FolderLock(std::move(fd), file);
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK || left <= 0) return std::unexpected(last_error());
    std::this_thread::sleep_for(pause);
  }
}

namespace {

constexpr mode_t kPrivate = 0700;

bool private_folder_of_mine(const struct stat& st) {
  return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 07777) == kPrivate;
}

// The user's runtime folder, when it is one only the user can enter.
std::optional<std::filesystem::path> runtime_folder(const StandInPlaces& places) {
  const std::filesystem::path folder = places.runtime / std::to_string(::geteuid());
  struct stat st {};
  if (::lstat(folder.c_str(), &st) != 0 || !private_folder_of_mine(st)) return std::nullopt;
  return folder;
}

// "<temp>/pelmo-<uid>", made or checked. The shared temporary folder is
// sticky: once the folder is the user's own, no one else can rename or
// remove it, nor anything in it.
std::expected<std::filesystem::path, std::error_code> temp_folder(const StandInPlaces& places) {
  const std::filesystem::path folder = stand_in_temp_folder(places);
  for (int attempt = 0;; ++attempt) {
    if (::mkdir(folder.c_str(), kPrivate) != 0 && errno != EEXIST)
      return std::unexpected(last_error());
    struct stat st {};
    if (::lstat(folder.c_str(), &st) != 0) return std::unexpected(last_error());
    if (st.st_uid != ::geteuid()) return std::unexpected(errno_code(EPERM));
    if (S_ISDIR(st.st_mode)) {
      // Ours already: a wider mode (a umask, a chmod by hand) is narrowed.
      const UniqueFd fd{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)};
      if (!fd) return std::unexpected(last_error());
      struct stat opened {};
      if (::fstat(fd.get(), &opened) != 0) return std::unexpected(last_error());
      if (opened.st_ino != st.st_ino || opened.st_dev != st.st_dev)
        return std::unexpected(errno_code(EPERM));
      if ((opened.st_mode & 07777) != kPrivate && ::fchmod(fd.get(), kPrivate) != 0)
        return std::unexpected(last_error());
      return folder;
    }
    // Our own link, file or pipe at the name: cleared, and the folder made.
    if (attempt > 0) return std::unexpected(errno_code(ENOTDIR));
    if (auto cleared = clear_own_name(folder); !cleared) return std::unexpected(cleared.error());
    if (S_ISREG(st.st_mode) && ::unlink(folder.c_str()) != 0 && errno != ENOENT)
      return std::unexpected(last_error());
  }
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

std::filesystem::path stand_in_temp_folder(const StandInPlaces& places) {
  return places.temp / ("pelmo-" + std::to_string(::geteuid()));
}

std::expected<std::filesystem::path, std::error_code> stand_in_folder(const StandInPlaces& places) {
  if (auto runtime = runtime_folder(places)) return *runtime;
  return temp_folder(places);
}

std::expected<std::filesystem::path, std::error_code> stand_in_lock(
    const std::filesystem::path& dir, std::string_view name, const StandInPlaces& places) {
  struct stat st {};
  if (::stat(dir.c_str(), &st) != 0) return std::unexpected(last_error());
  auto folder = stand_in_folder(places);
  if (!folder) return std::unexpected(folder.error());
  return *folder / ("pelmo-" + std::to_string(st.st_dev) + "-" + std::to_string(st.st_ino) + "-" +
                    std::string(name));
}

}  // namespace shared
