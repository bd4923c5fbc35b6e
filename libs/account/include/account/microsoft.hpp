#pragma once
// Microsoft accounts: the token chain from a Microsoft access token to a stored
// account (Xbox Live, XSTS, the Minecraft services' login and profile), its
// refresh, the profile with embedded skin and cape images, and the active cape.
//
// Every operation blocks the calling thread (callers run it on the task
// runtime) and ends early with an error when `stop` fires. No token is logged.

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <expected>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

#include "account/error.hpp"
#include "account/login_step.hpp"
#include "account/records.hpp"
#include "account/stores.hpp"
#include "shared/endpoints.hpp"
#include "shared/http_client.hpp"
#include "shared/service_times.hpp"
#include "uuid/uuid.hpp"

namespace account::microsoft {

// The client id this build was configured with (`-DPELMO_MS_CLIENT_ID=...`);
// the all-zero placeholder by default.
std::string_view build_client_id();
// Empty or all zeros: a build without its own registration, which must not
// start a sign-in.
bool is_placeholder_client_id(std::string_view id);

// What the launcher tells the services about itself. The client id is the
// launcher's application registration with the identity platform.
struct ClientSettings {
  std::string client_id = std::string(build_client_id());
  std::string site_name = "user.auth.xboxlive.com";             // Xbox Live user authentication
  std::string xbox_relying_party = "http://auth.xboxlive.com";  // of the Xbox Live token
  std::string minecraft_relying_party = "rp://api.minecraftservices.com/";  // of the XSTS token
};

// The services' addresses (microsoft_login, xbox_user_auth, xbox_xsts,
// minecraft_services), the client settings, the account stores that signing
// in and refreshing write to, and the client every request goes through.
struct Services {
  shared::Endpoints endpoints;
  ClientSettings client;
  stores::Stores stores;
  shared::HttpClientHandle http;
  // Each request ends within `sign_in_request`, the pictures of one profile
  // within `skins_whole` (one still coming then keeps its address).
  shared::ServiceTimes times = shared::kServiceTimes;
};

// A stored account's Minecraft token is renewed when less than this remains.
inline constexpr std::uint64_t kRefreshWindowSeconds = 14'400;

// Whether a token expiring at `expires_at` is renewed at `now` (both in
// seconds since the Unix epoch): when less than the window remains.
constexpr bool refresh_due(std::uint64_t now, std::uint64_t expires_at) {
  return now + kRefreshWindowSeconds > expires_at;
}

// Xbox Live, XSTS, the Minecraft login and the profile, reporting each step to
// the listener (when there is one). Stores nothing.
[[nodiscard]] std::expected<MicrosoftAccount, Error> authenticate_chain(
    const Services& services, std::string_view access_token, std::string_view refresh_token,
    const LoginStepListener& listener, std::stop_token stop = {});

// The stored account with this profile UUID, renewed and stored again when
// its Minecraft token has less than four hours left. A rotated refresh token
// is stored before anything else can fail. Refreshes in one process run one
// at a time, so a second one sees the first one's result instead of redeeming
// a refresh token that has just been replaced.
[[nodiscard]] std::expected<MicrosoftAccount, Error> refresh_account(const Services& services,
                                                                     const uuid::Uuid& uuid,
                                                                     std::stop_token stop = {});

// Fetches the profile again with the account's token and stores it.
[[nodiscard]] std::expected<MicrosoftAccount, Error> refresh_profile(
    const Services& services, const MicrosoftAccount& account, std::stop_token stop = {});

// Shows the cape with this id (none hides the worn cape), then stores the
// profile as the services now give it.
[[nodiscard]] std::expected<MicrosoftAccount, Error> set_active_cape(
    const Services& services, const uuid::Uuid& uuid, std::optional<std::string> cape_id,
    std::stop_token stop = {});

namespace microsoft_auth_step {

// A token-endpoint reply: HttpStatus outside 2xx, else the JSON value.
[[nodiscard]] std::expected<nlohmann::json, Error> read_token_reply(
    const shared::HttpResponse& reply);

}  // namespace microsoft_auth_step

namespace minecraft_profile_step {

// GET /minecraft/profile with the Minecraft token; the reply's JSON whatever the status.
[[nodiscard]] std::expected<nlohmann::json, Error> fetch_profile(const Services& services,
                                                                 std::string_view minecraft_token,
                                                                 std::stop_token stop = {});
// Success for a 2xx reply, else HttpStatus with the body.
[[nodiscard]] std::expected<void, Error> check_reply(const shared::HttpResponse& reply);

}  // namespace minecraft_profile_step

namespace account_profile_step {

// Reads name, id, skins and capes, replacing each image address by a data URL
// of the image (an address whose download fails, or whose image is larger than
// yggdrasil::kMaxTextureBytes, or which is still coming at `deadline`, stays).
// Skins are fetched one after another; capes four at a time, listed in the
// order they arrive.
[[nodiscard]] std::expected<MinecraftProfile, Error> read_profile(
    shared::HttpClient& http, const nlohmann::json& reply, std::stop_token stop = {},
    std::optional<std::chrono::steady_clock::time_point> deadline = std::nullopt);

}  // namespace account_profile_step

}  // namespace account::microsoft
