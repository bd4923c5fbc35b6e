#pragma once
// Small text helpers shared by the metadata readers.

#include <optional>
#include <string>
#include <string_view>

namespace content::detail {

bool is_valid_utf8(std::string_view bytes);

// The bytes as UTF-8, every invalid sequence replaced by U+FFFD.
std::string utf8_lossy(std::string_view bytes);

// ASCII white space removed at both ends.
std::string_view trim(std::string_view text);

// Standard Base64 without "=" padding, and its strict inverse.
std::string base64_unpadded(std::string_view bytes);
std::optional<std::string> decode_base64_unpadded(std::string_view text);

}  // namespace content::detail
