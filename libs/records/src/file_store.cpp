/*
 * Guards and reads files that several threads or processes may use at once. StoreLock pairs one
 * mutex per path, handed out by file_lock, with an flock on a sibling file named with .lock added,
 * so replacing the data file does not disturb the lock. The remaining functions read text that
 * must be UTF-8, find where it stops being so, follow one symlink step, or pass move-aside
 * requests to the shared helpers.
 */
#include "records/file_store.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <map>
#include <memory>
#include <string>

#include "shared/fd.hpp"
#include "shared/own_file.hpp"
#include "shared/utf8.hpp"

namespace records {

std::mutex& file_lock(const std::filesystem::path& path) {
  static std::mutex locks_mutex;
  static std::map<std::filesystem::path, std::unique_ptr<std::mutex>> locks;  // never shrinks
  std::lock_guard guard(locks_mutex);
  // Only the spelling is normalised: a/./b and a/b share a mutex, while a symlink to b gets its
  // own. Entries are not erased, so the returned reference outlives the guard.
  auto& lock = locks[path.lexically_normal()];
  if (!lock) lock = std::make_unique<std::mutex>();
  return *lock;
}

StoreLock::StoreLock(const std::filesystem::path& path, Missing missing)
    : file_(lock_file_of(path)), missing_(missing), in_process_(file_lock(path)) {
  lock();
}

std::filesystem::path StoreLock::lock_file_of(const std::filesystem::path& path) {
  std::filesystem::path file = path;
  file += ".lock";
  return file;
}

void StoreLock::lock() {
  if (fd_) return;
  folder_missing_ = false;
  struct stat st {};
  if (missing_ == Missing::Skip && ::lstat(file_.c_str(), &st) != 0) return;
  shared::UniqueFd fd = shared::open_own_lock(file_);
  if (!fd) {
    // errno must be read before another call can change it.
    folder_missing_ = errno == ENOENT;
    return;
  }
  // Waits for the other process's change: each is a few small writes.
  while (::flock(fd.get(), LOCK_EX) != 0) {
    if (errno != EINTR) return;
  }
  // Stored only once flock has succeeded; after a failure fd_ stays empty, so a later lock() tries
  // again.
  fd_ = std::move(fd);
}

std::expected<std::string, std::error_code> read_text_file(const std::filesystem::path& path) {
  auto text = shared::read_whole_file(path);  // EISDIR for a directory
  if (text && !shared::utf8::is_valid(*text)) {
    return std::unexpected(std::make_error_code(std::errc::illegal_byte_sequence));
  }
  return text;
}

std::expected<std::filesystem::path, std::error_code> move_aside(const std::filesystem::path& path,
                                                                 std::string_view stamp,
                                                                 int first_number) {
  return shared::move_aside(path, stamp, first_number);
}

std::string aside_stamp() {
  return shared::aside_stamp();
}

std::expected<std::filesystem::path, std::error_code> move_aside_now(
    const std::filesystem::path& path) {
  return shared::move_aside_now(path);
}

std::optional<std::filesystem::path> link_target(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, ec))) return std::nullopt;
  auto target = std::filesystem::read_symlink(path, ec);
  if (ec) return std::nullopt;
  // A relative target counts from the link's own folder: /a/link pointing to ../c gives /a/../c,
  // not normalised.
  return target.is_absolute() ? target : path.parent_path() / target;
}

std::size_t first_line_not_utf8(std::string_view text) {
  const std::size_t valid = shared::utf8::valid_prefix(text).valid;
  if (valid == text.size()) return 0;
  return 1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + valid, '\n'));
}

}  // namespace records
