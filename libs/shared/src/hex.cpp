/*
 * Turns bytes into lowercase hex text and back; decoding takes either letter case and refuses text
 * that is not whole hex pairs.
 */
#include "shared/hex.hpp"

namespace shared::hex {

std::string encode(const unsigned char* bytes, std::size_t size) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out(size * 2, '0');
  for (std::size_t i = 0; i < size; ++i) {
    // High four bits first: byte 0x2f becomes '2', then 'f'.
    out[2 * i] = kDigits[bytes[i] >> 4];
    out[2 * i + 1] = kDigits[bytes[i] & 15];
  }
  return out;
}

std::string encode(std::string_view bytes) {
  // As unsigned bytes: a negative char would index before the digits.
  return encode(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

int digit_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<std::string> decode(std::string_view text) {
  // Empty text passes and gives an empty string, not nullopt.
  if (text.size() % 2 != 0) return std::nullopt;
  std::string out(text.size() / 2, '\0');
  for (std::size_t i = 0; i < out.size(); ++i) {
    const int high = digit_value(text[2 * i]);
    const int low = digit_value(text[2 * i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    // "2F" gives 2 << 4 | 15 = 47.
    out[i] = static_cast<char>(high << 4 | low);
  }
  return out;
}

}  // namespace shared::hex
