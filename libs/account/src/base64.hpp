#pragma once
// Standard Base64 (RFC 4648 alphabet) as the account records carry it.

#include <expected>
#include <string>
#include <string_view>

namespace account::base64 {

enum class Padding {
  Canonical,  // "=" exactly as the length requires
  None,       // no "=" at all
};

std::string encode(std::string_view bytes, Padding padding);

// The decoded bytes, or the fault: "Invalid symbol 33, offset 4.",
// "Invalid input length: 5", "Invalid last symbol 66, offset 2." or "Invalid padding".
std::expected<std::string, std::string> decode(std::string_view text, Padding padding);

// "data:image/png;base64," and the bytes without padding.
std::string png_data_url(std::string_view bytes);

}  // namespace account::base64
