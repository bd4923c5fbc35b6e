#pragma once
// Accounts on Yggdrasil authentication servers: the operation URLs under a
// server's API root, the server operations, the sign-in, the token refresh
// before a launch, texture embedding and removal. Every request goes through
// the shared HTTP client; every operation blocks, within the limits it is given.

#include <chrono>
#include <cstddef>
#include <expected>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "account/error.hpp"
#include "account/records.hpp"
#include "account/stores.hpp"
#include "account/wire.hpp"
#include "shared/http_client.hpp"
#include "uuid/uuid.hpp"

namespace account::yggdrasil {

// Every operation below takes the caller's wait (shared::Wait, its stop and
// deadline): a stop ends the transfer under way and starts no other (the Http
// error "Request cancelled"); past the deadline no request starts and the one
// under way ends ("The reply took too long"). Without a deadline each request
// ends within the table's `sign_in_request` (shared/service_times.hpp).

// The "url" of the "SKIN" texture in the profile's first "textures" property
// (Base64 with or without padding, line breaks allowed), or nothing for any
// malformed input. No I/O.
std::optional<std::string> parse_textures_property(const YggdrasilProfile& profile);

using TextureMap = std::map<std::string, Texture>;  // texture kind ("SKIN", ...) -> texture

// Texture images are fetched over http or https only, and no larger than this.
inline constexpr std::size_t kMaxTextureBytes = 2 * 1024 * 1024;

// `api_root` parsed as an absolute URL with `segments` appended to its path,
// each percent-encoded after a "/" (none after a path that is exactly "/"); the
// query and fragment stay behind the path. Fails with UrlParse, or with
// CannotBeABase for a root without a hierarchical path (data:, mailto:).
[[nodiscard]] std::expected<std::string, Error> api_url(
    std::string_view api_root, std::initializer_list<std::string_view> segments);

// The session server's profile URL of `id` (32 hexadecimal digits).
[[nodiscard]] std::expected<std::string, Error> profile_url(std::string_view api_root,
                                                            const uuid::Uuid& id);

// The texture map of the profile's first "textures" property; an empty map when
// there is none. A value that is not padded Base64 fails with Base64, a payload
// that is not JSON or has no such map with Json.
[[nodiscard]] std::expected<TextureMap, Error> read_textures(const YggdrasilProfile& profile);

// The textures with each image that could be fetched in place of its URL, as a
// PNG data URL; a texture that could not be fetched keeps its URL. At most four
// downloads at a time. Images come from the host of `api_root` (the server the
// user chose) or from public hosts only, every redirect hop included: a server
// cannot point the launcher at loopback, private or link-local addresses.
// Never fails.
TextureMap fetch_textures(shared::HttpClient& http, TextureMap textures, std::string_view api_root,
                          const shared::Wait& limits = {});

// The properties with every "textures" property rewritten so that its images
// travel inside it as data URLs (see fetch_textures); an unreadable one becomes
// one whose "textures" member is empty. Signatures are kept as they were. Input
// order is kept. Never fails.
std::vector<ProfileProperty> inline_textures(shared::HttpClient& http,
                                             std::vector<ProfileProperty> properties,
                                             std::string_view api_root,
                                             const shared::Wait& limits = {});

namespace yggdrasil_server {

// GET of the API root as given.
[[nodiscard]] std::expected<YggdrasilServerInfo, Error> fetch_server_info(
    shared::HttpClient& http, std::string_view api_root, const shared::Wait& limits = {});

}  // namespace yggdrasil_server

namespace yggdrasil_user_api {

// The operations that read an answer (all but validate and invalidate) fail on
// a status outside 2xx with Refused, the errorMessage (else the error) of the
// server's error object, or, without one, with Http and the status.

// POST authserver/authenticate with the password.
[[nodiscard]] std::expected<AuthResponse, Error> authenticate(shared::HttpClient& http,
                                                              std::string_view api_root,
                                                              std::string_view username,
                                                              std::string_view password,
                                                              const shared::Wait& limits = {});

// GET of the session server's profile of `id`.
[[nodiscard]] std::expected<YggdrasilProfile, Error> fetch_profile(shared::HttpClient& http,
                                                                   std::string_view api_root,
                                                                   const uuid::Uuid& id,
                                                                   const shared::Wait& limits = {});

// One fetch_profile per id, at most ten at a time, in the order of `ids`. Every
// request runs to its end; the first failure is the result.
[[nodiscard]] std::expected<std::vector<YggdrasilProfile>, Error> fetch_profiles(
    shared::HttpClient& http, std::string_view api_root, const std::vector<uuid::Uuid>& ids,
    const shared::Wait& limits = {});

// POST authserver/validate: true exactly when the server answers 204.
[[nodiscard]] std::expected<bool, Error> validate(shared::HttpClient& http,
                                                  std::string_view api_root,
                                                  std::string_view access_token,
                                                  std::string_view client_token,
                                                  const shared::Wait& limits = {});

// POST authserver/refresh, read as a RefreshResponse. Of the selected profile
// only its id and name are sent.
[[nodiscard]] std::expected<RefreshResponse, Error> refresh(
    shared::HttpClient& http, std::string_view api_root, std::string_view access_token,
    std::string_view client_token, const std::optional<YggdrasilProfile>& selected,
    const shared::Wait& limits = {});

// POST authserver/invalidate; any answer counts as success.
[[nodiscard]] std::expected<void, Error> invalidate(shared::HttpClient& http,
                                                    std::string_view api_root,
                                                    std::string_view access_token,
                                                    std::string_view client_token);

}  // namespace yggdrasil_user_api

struct ProfileWithTextures {
  YggdrasilProfile profile;  // its "textures" property carries the images
  TextureMap textures;

  bool operator==(const ProfileWithTextures&) const = default;
};

// What the add-account dialog offers after a password sign-in; nothing is stored.
struct SignInResult {
  std::string access_token;
  std::string client_token;
  std::vector<ProfileWithTextures> profiles;  // by name, byte order
  std::optional<ProfileWithTextures> selected;
};

// Authenticates, fetches every available profile (and the selected one) with
// their images embedded, and sorts the profiles by name.
[[nodiscard]] std::expected<SignInResult, Error> sign_in(shared::HttpClient& http,
                                                         std::string_view api_root,
                                                         std::string_view username,
                                                         std::string_view password,
                                                         const shared::Wait& limits = {});

// Before a launch: none when the server still accepts the token; otherwise the
// refreshed account with its new tokens, fetched profile and textures, which is
// also put in place of every stored account with the same identifier. A
// "textures" property that cannot be read counts as no textures.
[[nodiscard]] std::expected<std::optional<YggdrasilAccount>, Error> refresh_account(
    shared::HttpClient& http, const stores::Stores& stores, const YggdrasilAccount& account,
    const shared::Wait& limits = {});

// Drops every stored account with the identifier of `account` and then asks
// the server to invalidate its token; the account is removed whatever the
// server says. When the store cannot be changed the server is not asked: the
// account stays, with a token that still works. `stored` hears the store's
// outcome before the server is asked.
[[nodiscard]] std::expected<void, Error> remove_account(
    shared::HttpClient& http, const stores::Stores& stores, const YggdrasilAccount& account,
    const std::function<void(const std::expected<void, Error>&)>& stored = {});

}  // namespace account::yggdrasil
