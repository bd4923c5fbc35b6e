#include "records/file_store.hpp"

#include <map>
#include <memory>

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

}  // namespace records
