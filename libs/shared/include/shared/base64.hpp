#pragma once
// Base64 (RFC 4648): the standard and the URL-safe alphabet, with or without "=".

#include <expected>
#include <string>
#include <string_view>

namespace shared::base64 {

enum class Alphabet {
  Standard,  // "+" and "/"
  UrlSafe,   // "-" and "_" (section 5)
};

enum class Padding {
  Canonical,  // "=" exactly as the length requires
  None,       // no "=" at all
};

[[nodiscard]] std::string encode(std::string_view bytes, Padding padding,
                                 Alphabet alphabet = Alphabet::Standard);

// The decoded bytes, or the fault: "Invalid symbol 33, offset 4.",
// "Invalid input length: 5", "Invalid last symbol 66, offset 2." or "Invalid padding".
// Bits left over past the last whole byte must be zero, as in canonical text.
[[nodiscard]] std::expected<std::string, std::string> decode(
    std::string_view text, Padding padding, Alphabet alphabet = Alphabet::Standard);

// The bytes of a "data:<type>;base64,<text>" URL, its text padded with "=" or
// not and trimmed of white space; the fault for any other URL and for a text
// longer than `max_text` characters.
[[nodiscard]] std::expected<std::string, std::string> decode_data_url(
    std::string_view url, std::size_t max_text = std::string_view::npos);

// "data:image/png;base64," and the bytes in standard Base64 with `padding`.
[[nodiscard]] std::string png_data_url(std::string_view bytes, Padding padding = Padding::None);

}  // namespace shared::base64
