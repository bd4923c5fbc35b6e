#include "multiplayer/room_code.hpp"

#include <array>
#include <cstdint>

namespace multiplayer::room_code {
namespace {

constexpr std::string_view kAlphabet = "0123456789ABCDEFGHJKLMNPQRSTUVWXYZ";
static_assert(kAlphabet.size() == 34);

// The code points of the text; nothing when it is not 21 characters of UTF-8.
// Characters beyond ASCII are counted as one each and are never digits, so a
// single placeholder stands for them.
bool split21(std::string_view text, std::array<char, 21>& out) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    std::size_t width = byte < 0x80 ? 1 : (byte >> 5) == 6 ? 2 : (byte >> 4) == 14 ? 3 : 4;
    if (count == out.size()) return false;
    out[count++] = width == 1 ? static_cast<char>(byte) : '\0';
    i += width;
  }
  return count == out.size();
}

}  // namespace

bool is_valid(std::string_view text) {
  std::array<char, 21> chars{};
  if (!split21(text, chars)) return false;
  if (chars[0] != 'U' || chars[1] != '/' || chars[6] != '-' || chars[11] != '-' ||
      chars[16] != '-') {
    return false;
  }
  unsigned __int128 sum = 0;
  unsigned __int128 weight = 1;
  for (std::size_t i = 2; i < chars.size(); ++i) {
    if (i == 6 || i == 11 || i == 16) continue;
    const auto at = chars[i] == '\0' ? std::string_view::npos : kAlphabet.find(chars[i]);
    if (at == std::string_view::npos) return false;
    sum += weight * at;
    weight *= 34;
  }
  return sum % 7 == 0;
}

}  // namespace multiplayer::room_code
