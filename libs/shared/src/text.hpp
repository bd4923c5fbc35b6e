#pragma once
// Small text helpers of the HTTP code.

#include <string>
#include <string_view>

namespace shared::text {

bool iequals(std::string_view a, std::string_view b);
std::string_view trim(std::string_view text);     // spaces and tabs at both ends
bool is_visible_ascii(std::string_view text);     // tab, space and 0x21-0x7e only
std::string repair_utf8(std::string_view bytes);  // invalid sequences become U+FFFD

}  // namespace shared::text
