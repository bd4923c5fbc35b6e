/*
 * Converts bytes to and from Base64 text and wraps or unwraps Base64 data URLs. Both alphabets
 * become reverse tables at compile time, which decode uses to check symbols as well as to
 * translate them. decode is strict about symbols, length, padding and leftover bits, and reports a
 * failure as text.
 */
#include "shared/base64.hpp"

#include <fmt/format.h>

#include <array>
#include <cstdint>

#include "shared/text.hpp"

namespace shared::base64 {
namespace {

constexpr std::string_view kStandard =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view kUrlSafe =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// Position of each symbol in the alphabet, or -1 for a byte outside it: '+' gives 62 in the
// standard table and -1 in the URL-safe one. The cast to unsigned char keeps bytes above 127 from
// becoming negative indexes.
constexpr std::array<std::int8_t, 256> values_of(std::string_view alphabet) {
  std::array<std::int8_t, 256> values{};
  values.fill(-1);
  for (std::size_t i = 0; i < alphabet.size(); ++i) {
    values[static_cast<unsigned char>(alphabet[i])] = static_cast<std::int8_t>(i);
  }
  return values;
}

constexpr auto kStandardValues = values_of(kStandard);
constexpr auto kUrlSafeValues = values_of(kUrlSafe);

// Prints the byte's number rather than the character, so control bytes stay readable: '*' at
// offset 3 ends in "42, offset 3."
std::string invalid_symbol(std::string_view what, char c, std::size_t offset) {
  return fmt::format("{} {}, offset {}.", what, static_cast<unsigned char>(c), offset);
}

}  // namespace

std::string encode(std::string_view bytes, Padding padding, Alphabet alphabet) {
  const std::string_view symbols = alphabet == Alphabet::Standard ? kStandard : kUrlSafe;
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  auto at = [&](std::size_t k) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[k]));
  };
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const std::uint32_t v = at(i) << 16 | at(i + 1) << 8 | at(i + 2);
    for (int shift : {18, 12, 6, 0}) out += symbols[(v >> shift) & 63];
  }
  const std::size_t rest = bytes.size() - i;
  if (rest > 0) {
    // One or two bytes remain, placed at the top of the 24 bits with zeros below. The single byte
    // "M" (77) gives symbols 19 and 16, so "TQ", or "TQ==" when padded.
    const std::uint32_t v = at(i) << 16 | (rest == 2 ? at(i + 1) << 8 : 0);
    out += symbols[v >> 18];
    out += symbols[(v >> 12) & 63];
    if (rest == 2) out += symbols[(v >> 6) & 63];
    if (padding == Padding::Canonical) out.append(3 - rest, '=');
  }
  return out;
}

std::expected<std::string, std::string> decode(std::string_view text, Padding padding,
                                               Alphabet alphabet) {
  const auto& values = alphabet == Alphabet::Standard ? kStandardValues : kUrlSafeValues;
  auto value_of = [&](char c) { return values[static_cast<unsigned char>(c)]; };
  std::size_t symbols = text.find('=');
  if (symbols == std::string_view::npos) symbols = text.size();
  for (std::size_t i = 0; i < symbols; ++i) {
    if (value_of(text[i]) < 0) return std::unexpected(invalid_symbol("Invalid symbol", text[i], i));
  }
  for (std::size_t i = symbols; i < text.size(); ++i) {
    if (text[i] != '=') return std::unexpected(invalid_symbol("Invalid symbol", text[i], i));
  }
  // A lone symbol in the last group carries 6 bits, too few for a byte.
  if (symbols % 4 == 1)
    return std::unexpected(fmt::format("Invalid input length: {}", text.size()));
  const std::size_t pads = text.size() - symbols;
  // Two symbols in the last group need two '=', three need one; without canonical padding no '='
  // is accepted.
  const std::size_t wanted = padding == Padding::Canonical ? (4 - symbols % 4) % 4 : 0;
  if (pads != wanted) return std::unexpected(std::string("Invalid padding"));

  std::string out;
  out.reserve(symbols / 4 * 3 + 2);
  std::uint32_t acc = 0;
  int bits = 0;
  for (std::size_t i = 0; i < symbols; ++i) {
    // acc is never cleared: old bits shift out at the top, and only the lowest `bits` bits are
    // still pending.
    acc = (acc << 6) | static_cast<std::uint32_t>(value_of(text[i]));
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out.push_back(static_cast<char>((acc >> bits) & 0xFF));
    }
  }
  // Leftover bits must be zero, so that two texts cannot decode to the same bytes: "TQ" passes,
  // while "TR" leaves 0001 and is refused.
  if (bits > 0 && (acc & ((1u << bits) - 1)) != 0) {
    return std::unexpected(invalid_symbol("Invalid last symbol", text[symbols - 1], symbols - 1));
  }
  return out;
}

std::expected<std::string, std::string> decode_data_url(std::string_view url,
                                                        std::size_t max_text) {
  if (!url.starts_with("data:")) return std::unexpected(std::string("Not a data URL"));
  const auto comma = url.find(',');
  if (comma == std::string_view::npos) return std::unexpected(std::string("Not a data URL"));
  if (url.substr(5, comma - 5).find(";base64") == std::string_view::npos)
    return std::unexpected(std::string("Not Base64 data"));
  const auto text = shared::text::trim(url.substr(comma + 1));
  if (text.size() > max_text)
    return std::unexpected(fmt::format("Data longer than {} characters", max_text));
  // Unpadded text is tried first, then padded; if both fail, the caller sees the second attempt's
  // error.
  if (auto bytes = decode(text, Padding::None)) return bytes;
  return decode(text, Padding::Canonical);
}

std::string png_data_url(std::string_view bytes, Padding padding) {
  return "data:image/png;base64," + encode(bytes, padding);
}

}  // namespace shared::base64
