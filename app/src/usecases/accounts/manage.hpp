#pragma once
// The stored accounts as the account view manages them: which one is shown,
// its skin and launches, changing its cape or offline skin, and deleting it.

#include <cstddef>
#include <expected>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "account/error.hpp"
#include "account/records.hpp"
#include "statistics/statistics.hpp"
#include "usecases/accounts/add.hpp"

namespace usecases::accounts {

// Every stored account, Microsoft ones first, then offline, then Yggdrasil.
std::vector<account::Account> load_all(const Services& services);

// The account to show: `wanted` while an account of its key is stored (the
// copy given, which may carry newer tokens than the store), else the first
// stored one.
std::optional<account::Account> shown_account(const std::vector<account::Account>& all,
                                              const std::optional<account::Account>& wanted);

// The account to play with, given the stored ones in the order of a view. With
// accounts stored there is always one: the settings' `current` while it is
// stored (their copy may carry newer tokens), or while its kind has no store
// file that could say it was removed (`current_has_store_file` false: the file
// was set aside, its account waits in the copy); else the first stored one.
// With nothing stored, `current` stays as it is.
std::optional<account::Account> settled_current(const std::vector<account::Account>& stored,
                                                const std::optional<account::Account>& current,
                                                bool current_has_store_file);

// The copy of `account` once `stored` were stored: the last of them that took
// its place; none when none did.
std::optional<account::Account> stored_in_place_of(const account::Account& account,
                                                   const std::vector<account::Account>& stored);

// The skin a view of this account shows: Microsoft's first skin, the offline
// skin text, the Yggdrasil profile's SKIN texture.
std::optional<std::string> preview_source(const account::Account& account);

// The statistics identity of an account.
statistics::AccountRef activity_ref(const account::Account& account);

// The launches with one account and the names of the instances by id. Blocks.
struct Launches {
  std::vector<statistics::StatisticsEntry> entries;
  std::map<std::string, std::string> names;
};
Launches launches(const std::filesystem::path& launcher_dir,
                  const std::filesystem::path& instances_root, const statistics::AccountRef& ref);

// Writes the picture of a skin's data: URL to `target`. Blocks.
[[nodiscard]] std::expected<void, std::string> save_skin(std::string_view source,
                                                         const std::filesystem::path& target);
// The offline account with the picture's bytes as its skin.
account::OfflineAccount with_skin(account::OfflineAccount account, std::string_view bytes);
// Stores an offline account in place of the one with its UUID. Blocks.
[[nodiscard]] std::expected<void, account::Error> update_offline(
    const Services& services, const account::OfflineAccount& account);

// Wears the cape with this id (none: no cape) and gives the account as stored
// afterwards. Blocks.
[[nodiscard]] std::expected<account::MicrosoftAccount, account::Error> set_cape(
    const Services& services, const uuid::Uuid& profile, std::optional<std::string> cape_id,
    std::stop_token stop = {});

// Removes the account from its store (a Yggdrasil server is asked to forget
// its token). Blocks; `stored` hears the store's outcome before the server is asked.
[[nodiscard]] std::expected<void, account::Error> remove(
    const Services& services, const account::Account& account,
    const std::function<void(const std::expected<void, account::Error>&)>& stored = {});

}  // namespace usecases::accounts
