#pragma once
// What the store operations share with the rest of the library.

#include <expected>

#include "account/error.hpp"
#include "account/records.hpp"

namespace account::stores {

// Creates the accounts directory (0700) and its missing parents.
[[nodiscard]] std::expected<void, Error> ensure_accounts_dir();

// Every stored Yggdrasil account with the identifier of `account` becomes `account`.
[[nodiscard]] std::expected<void, Error> replace_yggdrasil_account(const YggdrasilAccount& account);
// Drops every stored Yggdrasil account with this identifier.
[[nodiscard]] std::expected<void, Error> remove_yggdrasil_account(const uuid::Uuid& identifier);

}  // namespace account::stores
