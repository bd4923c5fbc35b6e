/*
 * Runs the sign-ins and puts accounts into the stores under the accounts directory, reaching the
 * network through the HTTP client in Services. The browser way takes two calls: wait_for_browser
 * turns the callback into a login method, and sign_in_microsoft then runs that method through the
 * task slot. The Yggdrasil way also splits: sign_in_yggdrasil only fetches tokens and profiles,
 * single_profile may settle which profile to add, and add_yggdrasil_accounts does the storing. An
 * offline profile is stored in one call. The takes_place_of pair answers which stored account a
 * new one replaces.
 */
#include "usecases/accounts/add.hpp"

#include <chrono>
#include <utility>

#include "account/offline.hpp"

namespace usecases::accounts {

namespace {

// Milliseconds since the epoch. A system clock set before 1970 gives a negative count, which the
// unsigned cast would wrap to a huge time, so it becomes 0.
std::uint64_t now_ms() {
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(since).count();
  return ms < 0 ? 0 : static_cast<std::uint64_t>(ms);
}

}  // namespace

account::microsoft::Services Services::microsoft() const {
  account::microsoft::Services out{endpoints, {}, stores(), http};
  out.client.client_id = client_id;
  return out;
}

std::expected<account::MicrosoftAccount, account::Error> sign_in_microsoft(
    account::microsoft_task::TaskSlot& slot, const Services& services,
    account::MicrosoftLoginMethod method, account::LoginStepListener on_step, std::stop_token stop,
    account::login_task::PollClock& clock) {
  return account::microsoft_task::start(slot, services.microsoft(), std::move(method),
                                        std::move(on_step), stop, clock);
}

// Takes the login by value because its listeners are moved into serve_session, while the session,
// redirect address and verifier stay behind in `login` and are still read afterwards. The end is
// checked before the outcome, so a stopped listener is told apart from a wait that ran out with no
// browser.
BrowserAnswer wait_for_browser(account::login_listener::BrowserLogin login, std::stop_token stop,
                               const account::login_listener::ServeLimits& limits) {
  namespace login_listener = account::login_listener;
  auto result =
      login_listener::serve_session(std::move(login.listeners), login.session, stop, limits);
  if (result.end == login_listener::SessionResult::End::Stopped) return ListenerStopped{};
  if (!result.outcome) return NoBrowser{};
  if (const auto* refused =
          std::get_if<login_listener::CallbackOutcome::Refused>(&result.outcome->value)) {
    return BrowserRefused{refused->text};
  }
  // Refused was ruled out just above, so the code is what is left; std::get would throw on any
  // other alternative.
  const auto& code = std::get<login_listener::CallbackOutcome::Code>(result.outcome->value);
  // The code is bound to the redirect address and verifier this login began with, so those of the
  // same login must travel with it to the token request.
  return BrowserCode{account::MicrosoftLoginMethod{
      account::MicrosoftLoginMethod::AuthCode{code.code, login.redirect_uri, login.code_verifier}}};
}

std::expected<YggdrasilSignIn, account::Error> sign_in_yggdrasil(const Services& services,
                                                                 const std::string& api_root,
                                                                 const std::string& username,
                                                                 const std::string& password,
                                                                 const shared::Wait& limits) {
  auto result = account::yggdrasil::sign_in(*services.http, api_root, username, password, limits);
  if (!result) return std::unexpected(std::move(result.error()));
  return YggdrasilSignIn{api_root,
                         username,
                         std::move(result->access_token),
                         std::move(result->client_token),
                         std::move(result->profiles),
                         std::move(result->selected)};
}

// The server's selection wins even when several profiles are offered. Without one, a list of one
// gives that profile, while a list of two or none gives nullopt.
std::optional<account::YggdrasilProfile> single_profile(const YggdrasilSignIn& sign_in) {
  if (sign_in.selected) return sign_in.selected->profile;
  if (sign_in.profiles.size() == 1) return sign_in.profiles.front().profile;
  return std::nullopt;
}

// The user name and the identifier are not compared, so signing in to the same profile under
// another user name still replaces it. The address is compared as exact text.
bool takes_place_of(const account::YggdrasilAccount& added,
                    const account::YggdrasilAccount& stored) {
  return stored.api_root == added.api_root && stored.profile.name == added.profile.name &&
         stored.profile.id == added.profile.id;
}

// Builds every account before the first write. When a later write fails, the accounts written
// before it stay in the store although the caller gets only the error. With no profiles nothing is
// written and the result is empty.
std::expected<std::vector<account::YggdrasilAccount>, account::Error> add_yggdrasil_accounts(
    const Services& services, const YggdrasilSignIn& sign_in,
    std::vector<account::YggdrasilProfile> profiles) {
  std::vector<account::YggdrasilAccount> accounts;
  for (auto& profile : profiles) {
    account::YggdrasilAccount a;
    a.api_root = sign_in.api_root;
    a.username = sign_in.username;
    a.access_token = sign_in.access_token;
    a.client_token = sign_in.client_token;
    // Each added account gets a new identifier, also when it replaces a stored one; activity_ref
    // in manage.cpp uses it as the account's statistics id.
    a.identifier = uuid::Uuid::random_v4();
    a.profile = std::move(profile);
    a.added_at = now_ms();
    accounts.push_back(std::move(a));
  }
  const auto stores = services.stores();
  for (const auto& added : accounts) {
    // Erasing and appending happen in one modify call, so the replacement moves to the end: [A, B]
    // with a new A becomes [B, A].
    auto saved = stores.modify<account::YggdrasilAccount>([&](auto& list) {
      std::erase_if(list,
                    [&](const account::YggdrasilAccount& a) { return takes_place_of(added, a); });
      list.push_back(added);
    });
    if (!saved) return std::unexpected(std::move(saved.error()));
  }
  return accounts;
}

// Only a failed fetch is an error. Metadata without the name, or with one that is not a string, is
// a success holding nullopt, so callers must test both layers.
std::expected<std::optional<std::string>, account::Error> server_name(const Services& services,
                                                                      std::string_view api_root,
                                                                      const shared::Wait& limits) {
  auto info =
      account::yggdrasil::yggdrasil_server::fetch_server_info(*services.http, api_root, limits);
  if (!info) return std::unexpected(std::move(info.error()));
  auto found = info->meta.find("serverName");
  if (found == info->meta.end() || !found->second.is_string()) return std::nullopt;
  return found->second.get<std::string>();
}

std::expected<account::OfflineAccount, account::Error> add_offline(const Services& services,
                                                                   std::string name,
                                                                   uuid::Uuid id) {
  account::OfflineAccount added{std::move(name), id, std::nullopt};
  if (auto saved = services.stores().add(added); !saved) return std::unexpected(saved.error());
  return added;
}

// A Yggdrasil account never replaces one of another kind: get_if on the stored account then gives
// null, and the answer is false.
bool takes_place_of(const account::Account& added, const account::Account& stored) {
  if (const auto* ygg = std::get_if<account::YggdrasilAccount>(&added.as_variant())) {
    const auto* other = std::get_if<account::YggdrasilAccount>(&stored.as_variant());
    return other != nullptr && takes_place_of(*ygg, *other);
  }
  // Microsoft and offline accounts: the key names the kind and the UUID.
  return added.key() == stored.key();
}

}  // namespace usecases::accounts
