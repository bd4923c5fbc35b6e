#pragma once
// Offline accounts: a player name and a UUID derived from it, no sign-in.

#include <string_view>

#include "uuid/uuid.hpp"

namespace account::offline {

// The access token that the game receives for every offline account.
inline constexpr std::string_view kPlaceholderToken = "807263";

// The name-based (version 3) UUID of "OfflinePlayer:" followed by the name as
// given, hashed as UTF-8 bytes with no namespace in front.
uuid::Uuid uuid_from_name(std::string_view name);

}  // namespace account::offline
