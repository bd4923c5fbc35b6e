#pragma once
// Removing an account the user has confirmed to delete.

#include <expected>
#include <functional>

#include "account/error.hpp"
#include "account/records.hpp"
#include "account/stores.hpp"
#include "shared/http_client.hpp"

namespace account::removal {

// Removes the account from the store of its kind by that kind's identity
// (Microsoft: profile UUID; offline: UUID; Yggdrasil: identifier), every copy
// of it, and rewrites the store also when it was not there. A Yggdrasil server
// is asked to invalidate the token once the store let go of the account (never
// when the store could not be changed); its answer, or its absence, changes
// nothing.
// `stored`, when given, hears the outcome of the store's change as soon as it is
// known, before the server is asked.
[[nodiscard]] std::expected<void, Error> remove_account(
    shared::HttpClient& http, const stores::Stores& stores, const Account& account,
    const std::function<void(const std::expected<void, Error>&)>& stored = {});

}  // namespace account::removal
