#include "base64.hpp"

#include <openssl/evp.h>

#include <fmt/format.h>

#include <array>
#include <cstdint>

namespace account::base64 {
namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<std::int8_t, 256> kValues = [] {
  std::array<std::int8_t, 256> values{};
  values.fill(-1);
  for (std::size_t i = 0; i < kAlphabet.size(); ++i) {
    values[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
  }
  return values;
}();

int value_of(char c) {
  return kValues[static_cast<unsigned char>(c)];
}

std::string invalid_symbol(std::string_view what, char c, std::size_t offset) {
  return fmt::format("{} {}, offset {}.", what, static_cast<unsigned char>(c), offset);
}

}  // namespace

std::string encode(std::string_view bytes, Padding padding) {
  std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                      reinterpret_cast<const unsigned char*>(bytes.data()),
                                      static_cast<int>(bytes.size()));
  out.resize(static_cast<std::size_t>(written));
  if (padding == Padding::None) {
    while (out.ends_with('=')) out.pop_back();
  }
  return out;
}

std::expected<std::string, std::string> decode(std::string_view text, Padding padding) {
  std::size_t symbols = text.find('=');
  if (symbols == std::string_view::npos) symbols = text.size();
  for (std::size_t i = 0; i < symbols; ++i) {
    if (value_of(text[i]) < 0) return std::unexpected(invalid_symbol("Invalid symbol", text[i], i));
  }
  for (std::size_t i = symbols; i < text.size(); ++i) {
    if (text[i] != '=') return std::unexpected(invalid_symbol("Invalid symbol", text[i], i));
  }
  if (symbols % 4 == 1)
    return std::unexpected(fmt::format("Invalid input length: {}", text.size()));
  const std::size_t pads = text.size() - symbols;
  const std::size_t wanted = padding == Padding::Canonical ? (4 - symbols % 4) % 4 : 0;
  if (pads != wanted) return std::unexpected(std::string("Invalid padding"));

  std::string out;
  out.reserve(symbols / 4 * 3 + 2);
  std::uint32_t acc = 0;
  int bits = 0;
  for (std::size_t i = 0; i < symbols; ++i) {
    acc = (acc << 6) | static_cast<std::uint32_t>(value_of(text[i]));
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out.push_back(static_cast<char>((acc >> bits) & 0xFF));
    }
  }
  // Bits left over past the last whole byte must be zero in canonical text.
  if (bits > 0 && (acc & ((1u << bits) - 1)) != 0) {
    return std::unexpected(invalid_symbol("Invalid last symbol", text[symbols - 1], symbols - 1));
  }
  return out;
}

std::string png_data_url(std::string_view bytes) {
  return "data:image/png;base64," + encode(bytes, Padding::None);
}

}  // namespace account::base64
