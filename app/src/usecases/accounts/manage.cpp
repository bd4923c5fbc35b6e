/*
 * Reads the stored accounts for a view, settles which one is shown or played with, and passes
 * changes on to the stores. load_all fixes the order in which the selection functions see the
 * accounts, and they fall back on its first entry. Accounts are matched by key, except in
 * stored_in_place_of, which follows the replacement rule of add.cpp. Changing an offline skin
 * takes two steps, with_skin for the new record and update_offline to store it.
 */
#include "usecases/accounts/manage.hpp"

#include <algorithm>

#include "account/removal.hpp"
#include "instance/instances.hpp"
#include "shared/atomic_file.hpp"
#include "shared/base64.hpp"

namespace usecases::accounts {

// The order of the three loops matters: shown_account falls back on the front, so a Microsoft
// account is preferred to an offline one, and that to a Yggdrasil one.
std::vector<account::Account> load_all(const Services& services) {
  const auto stored = services.stores().load_for_view();
  std::vector<account::Account> all;
  for (const auto& item : stored.microsoft) all.emplace_back(item);
  for (const auto& item : stored.offline) all.emplace_back(item);
  for (const auto& item : stored.yggdrasil) all.emplace_back(item);
  return all;
}

// With nothing stored the result is none, even if `wanted` is set; settled_current keeps its
// account in that case.
std::optional<account::Account> shown_account(const std::vector<account::Account>& all,
                                              const std::optional<account::Account>& wanted) {
  const bool stored =
      wanted && std::ranges::any_of(all, [&](const auto& a) { return a.key() == wanted->key(); });
  if (stored) return wanted;
  return all.empty() ? std::nullopt : std::optional(all.front());
}

// Take a `current` whose key is missing from a list of two accounts. If its kind has a store file,
// it counts as removed and the first of the two is returned; if the file is absent, `current` is
// returned unchanged. An unset `current` gives the first stored account.
std::optional<account::Account> settled_current(const std::vector<account::Account>& stored,
                                                const std::optional<account::Account>& current,
                                                bool current_has_store_file) {
  if (stored.empty()) return current;
  if (current && (!current_has_store_file || std::ranges::any_of(stored, [&](const auto& a) {
        return a.key() == current->key();
      })))
    return current;
  return stored.front();
}

// Searches from the back because a later account may have replaced an earlier one in the same
// place, which leaves the later one in the store. The argument order matters: the list entry is
// the added account and `account` the one it drops.
std::optional<account::Account> stored_in_place_of(const account::Account& account,
                                                   const std::vector<account::Account>& stored) {
  for (auto it = stored.rbegin(); it != stored.rend(); ++it) {
    if (takes_place_of(*it, account)) return *it;
  }
  return std::nullopt;
}

// A Microsoft account without skins gives nullopt. The last branch relies on the account being
// Yggdrasil once the other two kinds are ruled out, since std::get throws otherwise; a new kind
// needs its own branch here and in activity_ref.
std::optional<std::string> preview_source(const account::Account& account) {
  if (const auto* ms = std::get_if<account::MicrosoftAccount>(&account)) {
    if (ms->profile.skins.empty()) return std::nullopt;
    return ms->profile.skins.front().url;
  }
  if (const auto* offline = std::get_if<account::OfflineAccount>(&account)) return offline->skin;
  return account::yggdrasil::parse_textures_property(
      std::get<account::YggdrasilAccount>(account).profile);
}

// Microsoft and offline accounts are identified by profile UUID, Yggdrasil ones by the identifier
// drawn when they were added. Changing either choice would cut an account off from the launches
// recorded under its old id.
statistics::AccountRef activity_ref(const account::Account& account) {
  using Kind = statistics::AccountRef::Kind;
  if (const auto* ms = std::get_if<account::MicrosoftAccount>(&account))
    return {Kind::Microsoft, ms->profile.uuid.to_string()};
  if (const auto* offline = std::get_if<account::OfflineAccount>(&account))
    return {Kind::Offline, offline->uuid.to_string()};
  return {Kind::Yggdrasil, std::get<account::YggdrasilAccount>(account).identifier.to_string()};
}

// The two reads fail separately and silently: unreadable statistics leave the entries empty while
// the names are still filled, and the other way round. The names cover all listed instances, not
// just those launched, and an entry whose instance is no longer listed has no name, so look names
// up with a check.
Launches launches(const std::filesystem::path& launcher_dir,
                  const std::filesystem::path& instances_root, const statistics::AccountRef& ref) {
  Launches out;
  if (auto read = statistics::read_entries(launcher_dir)) {
    for (auto& entry : *read)
      if (entry.profile == ref) out.entries.push_back(std::move(entry));
  }
  if (auto listed = instance::list_instances(instances_root, instance::InstanceSort::Name)) {
    for (const auto& item : *listed) out.names.emplace(item.id, item.config.name);
  }
  return out;
}

// Decodes first, so a source that cannot be decoded leaves the target untouched.
std::expected<void, std::string> save_skin(std::string_view source,
                                           const std::filesystem::path& target) {
  auto bytes = shared::base64::decode_data_url(source);
  if (!bytes) return std::unexpected(bytes.error());
  if (auto written = shared::write_file_atomically(target, *bytes); !written)
    return std::unexpected(written.error().message());
  return {};
}

account::OfflineAccount with_skin(account::OfflineAccount account, std::string_view bytes) {
  account.skin = shared::base64::png_data_url(bytes, shared::base64::Padding::Canonical);
  return account;
}

std::expected<void, account::Error> update_offline(const Services& services,
                                                   const account::OfflineAccount& account) {
  return services.stores().update(account);
}

std::expected<account::MicrosoftAccount, account::Error> set_cape(
    const Services& services, const uuid::Uuid& profile, std::optional<std::string> cape_id,
    std::stop_token stop) {
  return account::microsoft::set_active_cape(services.microsoft(), profile, std::move(cape_id),
                                             stop);
}

// The missing client is checked before the account's kind is looked at, so it blocks removing
// offline accounts too, and the store is not touched. `stored` still hears that error, so a caller
// waiting on it gets an answer; it may be empty and is tested before the call.
std::expected<void, account::Error> remove(
    const Services& services, const account::Account& account,
    const std::function<void(const std::expected<void, account::Error>&)>& stored) {
  if (!services.http) {
    const account::Error error(account::Error::Kind::Other, "no HTTP client");
    if (stored) stored(std::unexpected(error));
    return std::unexpected(error);
  }
  return account::removal::remove_account(*services.http, services.stores(), account, stored);
}

}  // namespace usecases::accounts
