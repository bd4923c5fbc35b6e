#pragma once
// Invite codes: "U/" and four groups of four base-34 digits; the number they
// spell (first digit least significant) is a multiple of 7.

#include <string_view>

namespace multiplayer::room_code {

// Reads the text as given: no trimming, no case change.
bool is_valid(std::string_view text);

}  // namespace multiplayer::room_code
