#pragma once
// Small ASCII text helpers: case, white space, visible characters.

#include <string>
#include <string_view>

namespace shared::text {

// ASCII white space: space, tab, line feed, carriage return, form feed, vertical tab.
inline constexpr std::string_view kAsciiSpace = " \t\n\r\f\v";
// Spaces and tabs only, as around HTTP header values.
inline constexpr std::string_view kSpaceTab = " \t";

char ascii_lower(char c);
std::string ascii_lower(std::string_view text);
bool iequals(std::string_view a, std::string_view b);  // ASCII letters ignore case

// The text without the characters of `set` at both ends.
std::string_view trim(std::string_view text, std::string_view set = kAsciiSpace);

bool is_visible_ascii(std::string_view text);  // tab, space and 0x21-0x7e only

// `text` as one word of a POSIX shell: in single quotes, each ' written '\''.
std::string shell_word(std::string_view text);

}  // namespace shared::text
