#pragma once
// One process at a time on a folder: an advisory lock (flock) on a file in it,
// held while the FolderLock lives. The system drops it when the process ends,
// however it ends; child processes do not inherit it.

#include <chrono>
#include <expected>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "shared/fd.hpp"

namespace shared {

class FolderLock {
 public:
  FolderLock(FolderLock&&) noexcept = default;
  FolderLock& operator=(FolderLock&&) noexcept = default;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock() = default;  // closing the file releases the lock

  const std::filesystem::path& file() const { return file_; }

 private:
  friend std::expected<FolderLock, std::error_code> lock_file(const std::filesystem::path&, int,
                                                              std::chrono::milliseconds);
  FolderLock(UniqueFd fd, std::filesystem::path file)
      : fd_(std::move(fd)), file_(std::move(file)) {}

  UniqueFd fd_;
  std::filesystem::path file_;
};

// The error of lock_folder while another process holds the lock.
inline bool held_elsewhere(const std::error_code& error) {
  return error == std::errc::resource_unavailable_try_again;
}

// Takes the lock on `dir`/`name` (the file is created owner-only when
// missing; one of another user's, or with a second name, a hard link, is
// refused with EPERM and EMLINK), asking again `further_attempts` times `pause` apart while another
// process holds it. The error is EAGAIN (see held_elsewhere) when it stayed
// held, or why the file could not be opened or locked.
[[nodiscard]] std::expected<FolderLock, std::error_code> lock_folder(
    const std::filesystem::path& dir, std::string_view name, int further_attempts = 0,
    std::chrono::milliseconds pause = std::chrono::milliseconds(100));

// The same for the lock file `file` itself.
[[nodiscard]] std::expected<FolderLock, std::error_code> lock_file(
    const std::filesystem::path& file, int further_attempts = 0,
    std::chrono::milliseconds pause = std::chrono::milliseconds(100));

// Whether a lock on the file system of the open file `fd` may miss a holder on
// another machine (a network or FUSE file system, whose locks may be local to
// this machine): a writer there holds it where no lock here shows it.
bool locks_may_miss_remote_holders(int fd);

// On such a file system a left temporary is taken for a dead writer's only
// once it is this old, whatever its lock says.
inline constexpr std::chrono::hours kUntoldLockAge{24};

// Where the stand-in locks of one user live. Fixed places, whatever the
// environment says, so that every copy of the user finds the same one however
// it was started (a desktop, a terminal, ssh, cron, sudo). Given apart only
// for tests.
struct StandInPlaces {
  // The user's runtime folder is "<runtime>/<uid>"; it is used when it is a
  // folder (no link) of the user's own with mode 0700.
  std::filesystem::path runtime = "/run/user";
  // Else the user's own "<temp>/pelmo-<uid>", made 0700 when missing. Never
  // TMPDIR: two copies of one user could see two of them.
  std::filesystem::path temp = "/tmp";
};

// The folder of the stand-in locks (see StandInPlaces), which no other user
// can make, enter or hold a name in. In the shared temporary folder, a link,
// file or folder at its name that is the user's own is cleared or set right
// (mode 0700); another user's is refused (EPERM): it cannot be moved there,
// and the player is told that the guard is off rather than kept out.
[[nodiscard]] std::expected<std::filesystem::path, std::error_code> stand_in_folder(
    const StandInPlaces& places = {});

// "<temp>/pelmo-<uid>", the folder stand_in_folder makes where the runtime
// folder cannot be used.
std::filesystem::path stand_in_temp_folder(const StandInPlaces& places = {});

// The file whose lock stands in for `dir`/`name` where that one cannot be
// used (a folder or a link in its place, a read-only or full disk, another
// user's file): in stand_in_folder, named after the folder's identity (device
// and inode), so that every copy on the folder finds the same one, by
// whatever path it reached the folder. The error is why the folder has no
// identity, or why stand_in_folder cannot be used.
[[nodiscard]] std::expected<std::filesystem::path, std::error_code> stand_in_lock(
    const std::filesystem::path& dir, std::string_view name, const StandInPlaces& places = {});

}  // namespace shared
