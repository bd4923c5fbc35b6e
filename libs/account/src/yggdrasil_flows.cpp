// The Yggdrasil sign-in, the token refresh before a launch and the removal.

#include <algorithm>

#include "account/removal.hpp"
#include "account/stores.hpp"
#include "account/yggdrasil.hpp"
#include "bounded.hpp"
#include "logging/log.hpp"

namespace account::yggdrasil {
namespace {

constexpr std::string_view kFlowsTarget = "account::yggdrasil";
constexpr std::size_t kProfileTasks = 4;

// The textures of the profile; a "textures" property that cannot be read counts
// as none, as when the images are embedded, rather than blocking the account.
TextureMap textures_or_none(const YggdrasilProfile& profile) {
  auto textures = read_textures(profile);
  if (textures) return std::move(*textures);
  logging::info(kFlowsTarget, "the textures of profile {} cannot be read: {}", profile.name,
                textures.error().message());
  return {};
}

// The profile with its images inside its "textures" property, and its textures.
ProfileWithTextures with_textures(shared::HttpClient& http, YggdrasilProfile profile,
                                  std::string_view api_root, const shared::Wait& limits) {
  if (profile.properties) {
    profile.properties = inline_textures(http, std::move(*profile.properties), api_root, limits);
  }
  // The images were fetched while inlining: the map holds their data URLs already.
  TextureMap textures = textures_or_none(profile);
  return ProfileWithTextures{std::move(profile), std::move(textures)};
}

}  // namespace

std::expected<SignInResult, Error> sign_in(shared::HttpClient& http, std::string_view api_root,
                                           std::string_view username, std::string_view password,
                                           const shared::Wait& limits) {
  auto auth = yggdrasil_user_api::authenticate(http, api_root, username, password, limits);
  if (!auth) return std::unexpected(auth.error());
  std::vector<uuid::Uuid> ids;
  for (const auto& profile : auth->available_profiles) ids.push_back(profile.id);
  auto profiles = yggdrasil_user_api::fetch_profiles(http, api_root, ids, limits);
  if (!profiles) return std::unexpected(profiles.error());
  std::optional<YggdrasilProfile> selected;
  if (auth->selected_profile) {
    auto fetched =
        yggdrasil_user_api::fetch_profile(http, api_root, auth->selected_profile->id, limits);
    if (!fetched) return std::unexpected(fetched.error());
    selected = std::move(*fetched);
  }

  std::vector<std::expected<ProfileWithTextures, Error>> completed(
      profiles->size(), std::unexpected(Error(Error::Kind::Other)));
  account::detail::run_bounded(
      profiles->size(), kProfileTasks,
      [&](std::size_t i) { completed[i] = with_textures(http, (*profiles)[i], api_root, limits); },
      [&](std::size_t i, const std::string& failure) {
        completed[i] = std::unexpected(Error(Error::Kind::TaskJoin, failure));
      });
  SignInResult result{std::move(auth->access_token), std::move(auth->client_token), {}, {}};
  for (auto& profile : completed) {
    if (!profile) return std::unexpected(profile.error());
    result.profiles.push_back(std::move(*profile));
  }
  if (selected) result.selected = with_textures(http, std::move(*selected), api_root, limits);
  std::stable_sort(result.profiles.begin(), result.profiles.end(),
                   [](const auto& a, const auto& b) { return a.profile.name < b.profile.name; });
  return result;
}

std::expected<std::optional<YggdrasilAccount>, Error> refresh_account(
    shared::HttpClient& http, const stores::Stores& stores, const YggdrasilAccount& account,
    const shared::Wait& limits) {
  auto valid = yggdrasil_user_api::validate(http, account.api_root, account.access_token,
                                            account.client_token, limits);
  if (!valid) return std::unexpected(valid.error());
  if (*valid) return std::nullopt;

  auto reply = yggdrasil_user_api::refresh(http, account.api_root, account.access_token,
                                           account.client_token, account.profile, limits);
  if (!reply) return std::unexpected(reply.error());
  // From here the server has let the old token go: the new one is kept even
  // when the profile cannot be fetched again (the stored one stands in).
  YggdrasilAccount refreshed = account;
  refreshed.access_token = std::move(reply->access_token);
  refreshed.client_token = std::move(reply->client_token);
  const uuid::Uuid id = reply->selected_profile ? reply->selected_profile->id : account.profile.id;
  if (auto profile = yggdrasil_user_api::fetch_profile(http, account.api_root, id, limits)) {
    TextureMap textures = textures_or_none(*profile);
    refreshed.profile = std::move(*profile);
    refreshed.textures = fetch_textures(http, std::move(textures), account.api_root, limits);
  } else {
    logging::warn(kFlowsTarget, "the profile of {} could not be fetched after the refresh: {}",
                  account.profile.name, profile.error().message());
  }
  auto stored = stores.update(refreshed);
  if (!stored) return std::unexpected(stored.error());
  return refreshed;
}

std::expected<void, Error> remove_account(
    shared::HttpClient& http, const stores::Stores& stores, const YggdrasilAccount& account,
    const std::function<void(const std::expected<void, Error>&)>& stored) {
  if (auto dir = stores.ensure_dir(); !dir) {
    if (stored) stored(dir);
    return dir;
  }
  auto removed = stores.remove(account);
  if (stored) stored(removed);
  // An account the store still holds keeps a token that works: the server is
  // told only once the account is gone from the store.
  if (!removed) return removed;
  // Outside the store's lock: a slow server holds up no other account change.
  if (auto told = yggdrasil_user_api::invalidate(http, account.api_root, account.access_token,
                                                 account.client_token);
      !told) {
    logging::info(kFlowsTarget,
                  "the server was not asked to forget the removed account's token: {}",
                  told.error().message());
  }
  return removed;
}

}  // namespace account::yggdrasil

namespace account::removal {

std::expected<void, Error> remove_account(
    shared::HttpClient& http, const stores::Stores& stores, const Account& account,
    const std::function<void(const std::expected<void, Error>&)>& stored) {
  return std::visit(
      [&](const auto& record) -> std::expected<void, Error> {
        using T = std::decay_t<decltype(record)>;
        if constexpr (std::is_same_v<T, YggdrasilAccount>) {
          return yggdrasil::remove_account(http, stores, record, stored);
        } else {
          auto removed = stores.remove(record);
          if (stored) stored(removed);
          return removed;
        }
      },
      account.as_variant());
}

}  // namespace account::removal
