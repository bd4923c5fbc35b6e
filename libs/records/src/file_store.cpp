#include "records/file_store.hpp"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>
#include <memory>
#include <string>

#include "shared/fd.hpp"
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
  auto text = shared::read_whole_file(path);  // EISDIR for a directory
  if (text && !shared::utf8::is_valid(*text)) {
    return std::unexpected(std::make_error_code(std::errc::illegal_byte_sequence));
  }
  return text;
}

std::expected<std::filesystem::path, std::error_code> move_aside(const std::filesystem::path& path,
                                                                 std::string_view stamp,
                                                                 int first_number) {
  const auto taken = [](const std::filesystem::path& candidate) {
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
    if (errno == EEXIST) continue;
    if (errno != EINVAL && errno != ENOSYS) return std::unexpected(shared::last_error());
    // A file system without the flag: the check above has to do.
    if (::rename(path.c_str(), aside.c_str()) != 0) return std::unexpected(shared::last_error());
    return aside;
  }
}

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

std::optional<std::filesystem::path> link_target(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, ec))) return std::nullopt;
  auto target = std::filesystem::read_symlink(path, ec);
  if (ec) return std::nullopt;
  return target.is_absolute() ? target : path.parent_path() / target;
}

std::size_t first_line_not_utf8(std::string_view text) {
  const std::size_t valid = shared::utf8::valid_prefix(text).valid;
  if (valid == text.size()) return 0;
  return 1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + valid, '\n'));
}

}  // namespace records
