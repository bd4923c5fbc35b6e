#include "records/file_store.hpp"

#include <sys/stat.h>

#include <cstdio>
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
  std::filesystem::path aside = path;
  aside += ".broken-" + std::string(stamp);
  for (int n = first_number; taken(aside); ++n) {
    aside = path;
    aside += ".broken-" + std::string(stamp) + "-" + std::to_string(n);
  }
  if (::rename(path.c_str(), aside.c_str()) != 0) return std::unexpected(shared::last_error());
  return aside;
}

}  // namespace records
