/*
 * Handles the launcher's own files, whose names must hold regular files. clear_own_name is the
 * first step of both reading and lock opening: it removes a link and moves anything else that is
 * not a regular file aside. The descriptor is then checked again after opening, because the name
 * may have changed in between.
 */
#include "shared/own_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>

#include "logging/log.hpp"
#include "shared/fd.hpp"
#include "shared/utf8.hpp"

namespace shared {
namespace {

constexpr std::string_view kFilesTarget = "files";

std::string shown(const std::filesystem::path& path) {
  return utf8::lossy(path.native());
}

}  // namespace

// With first_number 2 the names tried are ".broken-<stamp>", then the same with "-2", "-3" and so
// on, until one is free.
std::expected<std::filesystem::path, std::error_code> move_aside(const std::filesystem::path& path,
                                                                 std::string_view stamp,
                                                                 int first_number) {
  const auto taken = [](const std::filesystem::path& candidate) {
    // lstat also finds a dangling link, so such a name counts as taken.
    struct stat metadata {};
    return ::lstat(candidate.c_str(), &metadata) == 0;
  };
  const auto name = [&](int n) {
    std::filesystem::path aside = path;
    aside += ".broken-" + std::string(stamp);
    if (n >= first_number) aside += "-" + std::to_string(n);
    return aside;
  };
  for (int n = first_number - 1;; ++n) {
    const std::filesystem::path aside = name(n);
    if (taken(aside)) continue;
    // Never over a file that appeared since: a copy kept earlier stays.
    if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) {
      return aside;
    }
    // Another process took the name after the check: try the next number.
    if (errno == EEXIST) continue;
    if (errno != EINVAL && errno != ENOSYS) return std::unexpected(last_error());
    // A file system without the flag: the check above has to do.
    if (::rename(path.c_str(), aside.c_str()) != 0) return std::unexpected(last_error());
    return aside;
  }
}

// UTC in a fixed 16-character form without colons. Two moves within one second get the same stamp,
// which is why move_aside can add a number.
std::string aside_stamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  ::gmtime_r(&now, &utc);
  char text[32] = {};
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

std::expected<std::filesystem::path, std::error_code> move_aside_now(
    const std::filesystem::path& path) {
  return move_aside(path, aside_stamp(), 2);
}

// Missing, LinkRemoved and MovedAside all mean that no file was left under the name; only Plain
// leaves something to open.
std::expected<OwnName, std::error_code> clear_own_name(const std::filesystem::path& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) {
    if (errno == ENOENT) return OwnName::Missing;
    return std::unexpected(last_error());
  }
  if (S_ISREG(st.st_mode)) return OwnName::Plain;
  if (S_ISLNK(st.st_mode)) {
    // unlink removes the link itself and leaves its target alone. A link that is already gone is
    // no error.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) return std::unexpected(last_error());
    logging::warn(kFilesTarget, "a link was in the place of the launcher's own file {}; removed it",
                  shown(path));
    return OwnName::LinkRemoved;
  }
  auto aside = move_aside_now(path);
  if (!aside) return std::unexpected(aside.error());
  logging::warn(kFilesTarget, "{} was no plain file; moved it aside as {}", shown(path),
                shown(*aside));
  return OwnName::MovedAside;
}

std::expected<std::string, std::error_code> read_own_file(const std::filesystem::path& path,
                                                          struct stat* seen) {
  const auto missing = std::make_error_code(std::errc::no_such_file_or_directory);
  auto cleared = clear_own_name(path);
  if (!cleared) return std::unexpected(cleared.error());
  // Whatever was cleared away held no content of ours, so the caller gets the same error as for a
  // missing file.
  if (*cleared != OwnName::Plain) return std::unexpected(missing);
  // O_NOFOLLOW refuses a link put there since the check, and O_NONBLOCK keeps the open from
  // hanging on a FIFO.
  UniqueFd file{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW)};
  if (!file) return std::unexpected(last_error());
  struct stat st {};
  if (::fstat(file.get(), &st) != 0) return std::unexpected(last_error());
  if (!S_ISREG(st.st_mode)) return std::unexpected(not_a_regular_file());
  // Taken from the open descriptor, so it describes the very file that is read below.
  if (seen != nullptr) *seen = st;
  std::string out;
  char buffer[16 * 1024];
  for (;;) {
    const ssize_t n = ::read(file.get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::unexpected(last_error());
    if (n == 0) break;
    out.append(buffer, static_cast<std::size_t>(n));
  }
  return out;
}

// Only opens or creates the file, for its owner alone; taking a lock is left to the caller. An
// empty descriptor means failure.
UniqueFd open_own_lock(const std::filesystem::path& path) {
  if (!clear_own_name(path)) return UniqueFd();
  UniqueFd fd{::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600)};
  struct stat st {};
  if (fd && (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode))) {
    errno = EINVAL;
    return UniqueFd();
  }
  return fd;
}

// Reading by others is allowed: mode 0644 passes, 0664 does not.
bool only_mine(const struct stat& st) {
  return st.st_uid == ::geteuid() && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

}  // namespace shared
