#include <charconv>

#include "launch/complete.hpp"
#include "shared/atomic_file.hpp"
#include "shared/clock.hpp"
#include "storage/files.hpp"

namespace fs = std::filesystem;

namespace launch::complete {
namespace {

std::optional<std::uint64_t> parse_time_stamp(std::string_view text) {
  if (text.starts_with('+')) text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  std::uint64_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

bool marker_is_fresh(const fs::path& path, std::uint64_t now) {
  auto text = storage::read_whole_file(path);
  if (!text) return false;
  // from_chars takes no sign of its own, so "-1" and "+-1" fail here too.
  auto stamp = parse_time_stamp(*text);
  if (!stamp) return false;
  return now - *stamp < kMarkerLifetime + 1;  // wraps for a stamp in the future
}

bool marker_is_fresh(const fs::path& path) {
  auto now = shared::clock::unix_seconds_checked();
  return now && marker_is_fresh(path, *now);
}

void write_marker(const fs::path& path) {
  auto now = shared::clock::unix_seconds_checked();
  if (!now) return;  // no time to write; the step simply runs again next time
  (void)shared::write_file_atomically(path, std::to_string(*now));
}

}  // namespace launch::complete
