#pragma once
// Adding an account: the Microsoft sign-in (device code, or a browser that
// comes back to the loopback listener), the Yggdrasil password sign-in with
// the profiles it offers, and offline profiles. The add-account dialog and the
// developer harness both run them.

#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "account/error.hpp"
#include "account/login_listener.hpp"
#include "account/microsoft.hpp"
#include "account/microsoft_task.hpp"
#include "account/records.hpp"
#include "account/stores.hpp"
#include "account/yggdrasil.hpp"
#include "shared/endpoints.hpp"
#include "shared/http_client.hpp"
#include "uuid/uuid.hpp"

namespace usecases::accounts {

// What the account flows read, write and reach.
struct Services {
  shared::Endpoints endpoints;
  shared::HttpClientHandle http;
  std::filesystem::path accounts_dir;
  // Of the Microsoft application registration.
  std::string client_id = std::string(account::microsoft::build_client_id());

  account::stores::Stores stores() const { return account::stores::Stores(accounts_dir); }
  account::microsoft::Services microsoft() const;
};

// --- Microsoft ------------------------------------------------------------------------------

// Signs in through the slot (one sign-in at a time), reporting each step, and
// stores the account. Blocks.
[[nodiscard]] std::expected<account::MicrosoftAccount, account::Error> sign_in_microsoft(
    account::microsoft_task::TaskSlot& slot, const Services& services,
    account::MicrosoftLoginMethod method, account::LoginStepListener on_step,
    std::stop_token stop = {},
    account::login_task::PollClock& clock = account::login_task::steady_poll_clock());

// The browser's answer on the sign-in callback: the code to sign in with,
// the browser's refusal, none within the wait, or a listener stopped first.
struct BrowserCode {
  account::MicrosoftLoginMethod method;  // the code sign-in, with the login's verifier
};
struct BrowserRefused {
  std::string text;
};
struct NoBrowser {};
struct ListenerStopped {};
using BrowserAnswer = std::variant<BrowserCode, BrowserRefused, NoBrowser, ListenerStopped>;

// Serves the prepared login's listener until the browser comes back, the wait
// ends or `stop` fires. Blocks.
BrowserAnswer wait_for_browser(account::login_listener::BrowserLogin login, std::stop_token stop,
                               const account::login_listener::ServeLimits& limits);

// --- Yggdrasil ------------------------------------------------------------------------------

// A password sign-in that worked: what storing its accounts needs.
struct YggdrasilSignIn {
  std::string api_root;
  std::string username;
  std::string access_token;
  std::string client_token;
  std::vector<account::yggdrasil::ProfileWithTextures> profiles;  // by name
  std::optional<account::yggdrasil::ProfileWithTextures> selected;
};

// Signs in to the server at `api_root`; stores nothing. Blocks, within `limits`.
[[nodiscard]] std::expected<YggdrasilSignIn, account::Error> sign_in_yggdrasil(
    const Services& services, const std::string& api_root, const std::string& username,
    const std::string& password, const shared::Wait& limits = {});

// The profile to add without asking: the server's selected one, else the only
// one; none when there are several to choose from or none at all.
std::optional<account::YggdrasilProfile> single_profile(const YggdrasilSignIn& sign_in);

// Whether a sign-in that stores `added` drops `stored` for it: an account of
// the same server address, profile name and profile id.
bool takes_place_of(const account::YggdrasilAccount& added,
                    const account::YggdrasilAccount& stored);

// Stores one account per profile, in order, each in place of those it takes
// the place of; stops at the first failure. Returns the stored ones. Blocks.
[[nodiscard]] std::expected<std::vector<account::YggdrasilAccount>, account::Error>
add_yggdrasil_accounts(const Services& services, const YggdrasilSignIn& sign_in,
                       std::vector<account::YggdrasilProfile> profiles);

// The name the server gives itself ("serverName" of its metadata); none when
// it gives none. Blocks, within `limits`.
[[nodiscard]] std::expected<std::optional<std::string>, account::Error> server_name(
    const Services& services, std::string_view api_root, const shared::Wait& limits = {});

// --- offline --------------------------------------------------------------------------------

// Stores an offline account of that name and UUID, without a skin, in place
// of the one of that UUID; returns it. Blocks.
[[nodiscard]] std::expected<account::OfflineAccount, account::Error> add_offline(
    const Services& services, std::string name, uuid::Uuid id);

// --- any kind ------------------------------------------------------------------------------

// Whether storing `added` drops `stored` for it, by the rule of its store: a
// Microsoft sign-in or an offline profile replaces the account of its UUID, a
// Yggdrasil sign-in as `takes_place_of` says.
bool takes_place_of(const account::Account& added, const account::Account& stored);

}  // namespace usecases::accounts
