#pragma once
// The three account stores in the accounts directory of the launcher root:
// microsoft.json and yggdrasil-accounts.json (pretty, two-space indent) and
// offline.json (compact), each a JSON array of one kind's records in store order.
//
// Store files hold tokens: the accounts directory is created 0700 and each file
// is replaced atomically by one created 0600. Every operation here blocks.
// Writes of one store are serialised by a lock per store; callers that change a
// list go through `modify_accounts` (or the operations built on it) so that two
// changes at the same moment never lose each other. A store file that exists but
// cannot be read is never overwritten: a write first moves it aside under a
// time-stamped name and logs where it went.

#include <expected>
#include <filesystem>
#include <functional>
#include <vector>

#include "account/error.hpp"
#include "account/records.hpp"
#include "uuid/uuid.hpp"

namespace account {

struct StoredAccounts {
  std::vector<MicrosoftAccount> microsoft;
  std::vector<OfflineAccount> offline;
  std::vector<YggdrasilAccount> yggdrasil;

  bool operator==(const StoredAccounts&) const = default;
};

// Reads the three stores for the views and the launch flow; creates nothing and
// never fails. A missing, unreadable or non-UTF-8 file gives an empty list
// silently; one that does not parse gives an empty list and a warning naming it.
StoredAccounts load_accounts();

namespace microsoft {

// Creates the accounts directory; a missing, unreadable or unparsable file gives
// an empty list without a message.
[[nodiscard]] std::expected<std::vector<MicrosoftAccount>, Error> load_accounts();
// Replaces the whole file.
[[nodiscard]] std::expected<void, Error> save_accounts(
    const std::vector<MicrosoftAccount>& accounts);
// Loads the list, lets `change` edit it and saves it, under the store's lock.
[[nodiscard]] std::expected<void, Error> modify_accounts(
    const std::function<void(std::vector<MicrosoftAccount>&)>& change);
// Puts `account` in the place of every stored account whose profile UUID is
// `uuid`; adds nothing when none is. The file is rewritten either way.
[[nodiscard]] std::expected<void, Error> update_account(const MicrosoftAccount& account,
                                                        const uuid::Uuid& uuid);
// Drops every stored account with the profile UUID of `account`.
[[nodiscard]] std::expected<void, Error> remove_account(const MicrosoftAccount& account);

}  // namespace microsoft

namespace offline {

// Does not create the directory. Missing file: empty list; unreadable: Io;
// unparsable: Json.
[[nodiscard]] std::expected<std::vector<OfflineAccount>, Error> load_accounts();
std::expected<void, Error> save_accounts(const std::vector<OfflineAccount>& accounts);
[[nodiscard]] std::expected<void, Error> modify_accounts(
    const std::function<void(std::vector<OfflineAccount>&)>& change);
// An offline account is identified by its UUID alone.
// Drops every stored account with the new one's UUID and appends it.
[[nodiscard]] std::expected<void, Error> add_account(const OfflineAccount& account);
// Replaces every stored account with the edited one's UUID, in place.
[[nodiscard]] std::expected<void, Error> update_account(const OfflineAccount& account);
// Drops every stored account with that UUID.
[[nodiscard]] std::expected<void, Error> remove_account(const OfflineAccount& account);

}  // namespace offline

namespace yggdrasil {

// As for the Microsoft store. Removal tells the server too: see account/yggdrasil.hpp.
[[nodiscard]] std::expected<std::vector<YggdrasilAccount>, Error> load_accounts();
std::expected<void, Error> save_accounts(const std::vector<YggdrasilAccount>& accounts);
[[nodiscard]] std::expected<void, Error> modify_accounts(
    const std::function<void(std::vector<YggdrasilAccount>&)>& change);

}  // namespace yggdrasil

}  // namespace account
