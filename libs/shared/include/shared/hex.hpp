#pragma once
// Bytes as hexadecimal text and back: digests, uuids, and the byte paths that
// the journals keep.

#include <optional>
#include <string>
#include <string_view>

namespace shared::hex {

// Two lower-case digits per byte.
[[nodiscard]] std::string encode(std::string_view bytes);
[[nodiscard]] std::string encode(const unsigned char* bytes, std::size_t size);

// The value of one hexadecimal digit of either letter case, or -1.
int digit_value(char c);

// The bytes of the text (digits of either letter case), or nothing for an odd
// length or a character that is no hexadecimal digit.
[[nodiscard]] std::optional<std::string> decode(std::string_view text);

}  // namespace shared::hex
