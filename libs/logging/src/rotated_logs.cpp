// Recognising rotated log files among the entries of the log directory.

#include <string>
#include <system_error>

#include "logging/setup.hpp"

namespace logging {

namespace {

// The bytes as UTF-8, each invalid sequence replaced by U+FFFD.
std::string valid_utf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  std::size_t i = 0;
  while (i < bytes.size()) {
    auto c = static_cast<unsigned char>(bytes[i]);
    std::size_t length = c < 0x80           ? 1
                         : (c >> 5) == 0x6  ? 2
                         : (c >> 4) == 0xE  ? 3
                         : (c >> 3) == 0x1E ? 4
                                            : 0;
    bool valid = length != 0 && i + length <= bytes.size();
    for (std::size_t k = 1; valid && k < length; ++k) {
      valid = (static_cast<unsigned char>(bytes[i + k]) & 0xC0) == 0x80;
    }
    if (valid && length > 1) {
      // Reject overlong forms, surrogates and values past U+10FFFF.
      unsigned c1 = static_cast<unsigned char>(bytes[i + 1]);
      if (length == 2) valid = c >= 0xC2;
      if (length == 3) valid = !(c == 0xE0 && c1 < 0xA0) && !(c == 0xED && c1 >= 0xA0);
      if (length == 4) valid = c <= 0xF4 && !(c == 0xF0 && c1 < 0x90) && !(c == 0xF4 && c1 >= 0x90);
    }
    if (!valid) {
      out += "\xEF\xBF\xBD";
      ++i;
      continue;
    }
    out.append(bytes.substr(i, length));
    i += length;
  }
  return out;
}

}  // namespace

std::vector<RotatedLog> rotated_logs(const std::filesystem::path& directory,
                                     std::string_view stem) {
  namespace fs = std::filesystem;
  std::vector<RotatedLog> found;
  std::error_code ec;
  fs::directory_iterator it(directory, ec);
  if (ec) return found;
  const std::string live = std::string(stem) + ".log";
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) break;  // an entry that cannot be read ends the listing
    std::string name = valid_utf8(it->path().filename().native());
    if (!name.starts_with(stem) || name == live) continue;
    std::string_view rest = std::string_view(name).substr(stem.size());
    if (!rest.starts_with('_')) continue;
    rest.remove_prefix(1);
    if (!rest.ends_with(".log")) continue;
    rest.remove_suffix(4);
    found.push_back({it->path(), std::string(rest)});
  }
  return found;
}

}  // namespace logging
