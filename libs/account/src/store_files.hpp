#pragma once
// What the store operations share with the rest of the library.

#include <expected>

#include "account/error.hpp"

namespace account::stores {

// Creates the accounts directory (0700) and its missing parents.
std::expected<void, Error> ensure_accounts_dir();

}  // namespace account::stores
