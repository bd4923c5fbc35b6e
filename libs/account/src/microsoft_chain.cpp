// The token chain from a Microsoft access token to a Minecraft account, and the
// refresh of a stored account.

#include <chrono>
#include <mutex>

#include "account/json_form.hpp"
#include "account/login_listener.hpp"
#include "account/microsoft.hpp"
#include "account/stores.hpp"
#include "logging/log.hpp"
#include "microsoft_http.hpp"
#include "shared/clock.hpp"
#include "shared/url.hpp"

namespace account::microsoft {
namespace {

constexpr std::string_view kTarget = "account::microsoft";

using login_step::report_step_if_listening;
using Step = MicrosoftLoginStep::Kind;

// A POST of a compact JSON body whose keys keep their order; the reply is read
// as JSON whatever its status.
std::expected<nlohmann::json, Error> post_json(const Services& services, const std::string& url,
                                               const nlohmann::ordered_json& body,
                                               std::stop_token stop) {
  auto request = shared::HttpRequest::post(url);
  request.header("Content-Type", "application/json").header("Accept", "application/json");
  request.body = body.dump();
  auto reply = detail::send(services, request, stop);
  if (!reply) return std::unexpected(reply.error());
  return detail::reply_json(*reply);
}

// The body of an Xbox Live or XSTS token request.
nlohmann::ordered_json xbox_body(nlohmann::ordered_json properties,
                                 const std::string& relying_party) {
  nlohmann::ordered_json body;
  body["Properties"] = std::move(properties);
  body["RelyingParty"] = relying_party;
  body["TokenType"] = "JWT";
  return body;
}

struct XboxToken {
  std::string token;
  std::string user_hash;
};

std::expected<XboxToken, Error> xbox_authenticate(const Services& services,
                                                  std::string_view access_token,
                                                  std::stop_token stop) {
  nlohmann::ordered_json properties;
  properties["AuthMethod"] = "RPS";
  properties["SiteName"] = services.client.site_name;
  properties["RpsTicket"] = "d=" + std::string(access_token);
  auto reply =
      post_json(services, services.endpoints.xbox_user_auth + "/user/authenticate",
                xbox_body(std::move(properties), services.client.xbox_relying_party), stop);
  if (!reply) return std::unexpected(reply.error());
  auto token = detail::text_member(*reply, "Token", "xbl Token");
  if (!token) return std::unexpected(token.error());
  const nlohmann::json* uhs = nullptr;
  if (reply->is_object() && reply->contains("DisplayClaims")) {
    const auto& claims = (*reply)["DisplayClaims"];
    if (claims.is_object() && claims.contains("xui") && claims["xui"].is_array() &&
        !claims["xui"].empty() && claims["xui"][0].is_object() &&
        claims["xui"][0].contains("uhs")) {
      uhs = &claims["xui"][0]["uhs"];
    }
  }
  if (!uhs || !uhs->is_string()) return std::unexpected(Error(Error::Kind::Other, "xui_uhs"));
  return XboxToken{std::move(*token), uhs->get<std::string>()};
}

std::expected<std::string, Error> xsts_authorize(const Services& services,
                                                 std::string_view xbox_token,
                                                 std::stop_token stop) {
  nlohmann::ordered_json properties;
  properties["SandboxId"] = "RETAIL";
  properties["UserTokens"] = nlohmann::ordered_json::array({std::string(xbox_token)});
  auto reply =
      post_json(services, services.endpoints.xbox_xsts + "/xsts/authorize",
                xbox_body(std::move(properties), services.client.minecraft_relying_party), stop);
  if (!reply) return std::unexpected(reply.error());
  return detail::text_member(*reply, "Token", "Token");
}

struct MinecraftToken {
  std::string access_token;
  std::uint64_t expires_in = 0;
};

std::expected<MinecraftToken, Error> minecraft_login(const Services& services,
                                                     const XboxToken& xbox,
                                                     std::string_view xsts_token,
                                                     std::stop_token stop) {
  nlohmann::ordered_json body;
  body["identityToken"] = "XBL3.0 x=" + xbox.user_hash + "; " + std::string(xsts_token);
  auto reply =
      post_json(services, services.endpoints.minecraft_services + "/authentication/login_with_xbox",
                body, stop);
  if (!reply) return std::unexpected(reply.error());
  auto token = detail::text_member(*reply, "access_token", "access_token");
  if (!token) return std::unexpected(token.error());
  if (!reply->contains("expires_in") || !(*reply)["expires_in"].is_number_unsigned()) {
    return std::unexpected(Error(Error::Kind::Other, "expires_in"));
  }
  return MinecraftToken{std::move(*token), (*reply)["expires_in"].get<std::uint64_t>()};
}

// Rotated refresh tokens make two refreshes of one account race: the later
// one would redeem a token the earlier one has just replaced.
std::mutex& refresh_mutex() {
  static std::mutex mutex;
  return mutex;
}

}  // namespace

namespace detail {

Error http_error(const shared::HttpError& error) {
  return Error::http(error);
}

Error cancelled() {
  return Error(Error::Kind::TaskJoin, "the sign-in task was cancelled");
}

std::expected<shared::HttpResponse, Error> send(const Services& services,
                                                const shared::HttpRequest& request,
                                                std::stop_token stop) {
  if (stop.stop_requested()) return std::unexpected(cancelled());
  // Each request of the sign-in carries a code or a token.
  shared::HttpRequest guarded = request;
  guarded.carries_secret = true;
  guarded.deadline = std::chrono::steady_clock::now() + services.times.sign_in_request;
  auto reply = services.http->send(guarded, stop);
  if (!reply) {
    if (stop.stop_requested()) return std::unexpected(cancelled());
    return std::unexpected(http_error(reply.error()));
  }
  return std::move(*reply);
}

std::expected<nlohmann::json, Error> reply_json(const shared::HttpResponse& reply) {
  auto value = reply.json();
  if (!value) return std::unexpected(http_error(value.error()));
  return std::move(*value);
}

std::expected<std::string, Error> text_member(const nlohmann::json& value, std::string_view key,
                                              std::string_view error_text) {
  if (value.is_object()) {
    auto it = value.find(key);
    if (it != value.end() && it->is_string()) return it->get<std::string>();
  }
  return std::unexpected(Error(Error::Kind::Other, std::string(error_text)));
}

std::expected<std::uint64_t, Error> unix_now() {
  auto now = shared::clock::unix_seconds_checked();
  if (!now) return std::unexpected(Error(Error::Kind::Other, "Incorrect System Time"));
  return *now;
}

}  // namespace detail

namespace microsoft_auth_step {

std::expected<nlohmann::json, Error> read_token_reply(const shared::HttpResponse& reply) {
  std::string text = reply.text();
  if (reply.status < 200 || reply.status > 299) {
    return std::unexpected(
        Error::http_status(static_cast<std::uint16_t>(reply.status), std::move(text)));
  }
  auto document = json_form::Document::parse(text);
  if (!document) return std::unexpected(Error(Error::Kind::Json, document.error()));
  return document->root().value();
}

}  // namespace microsoft_auth_step

std::expected<MicrosoftAccount, Error> authenticate_chain(const Services& services,
                                                          std::string_view access_token,
                                                          std::string_view refresh_token,
                                                          const LoginStepListener& listener,
                                                          std::stop_token stop) {
  logging::info(kTarget, "Starting access token auth flow");
  report_step_if_listening(listener, {Step::XboxAuthenticate});
  auto xbox = xbox_authenticate(services, access_token, stop);
  if (!xbox) return std::unexpected(xbox.error());

  logging::info(kTarget, "Successfully login Xbox");
  report_step_if_listening(listener, {Step::XstsAuthenticate});
  auto xsts = xsts_authorize(services, xbox->token, stop);
  if (!xsts) return std::unexpected(xsts.error());

  logging::info(kTarget, "Successfully verify XSTS");
  report_step_if_listening(listener, {Step::MinecraftAuthenticate});
  auto minecraft = minecraft_login(services, *xbox, *xsts, stop);
  if (!minecraft) return std::unexpected(minecraft.error());

  logging::info(kTarget, "Successfully get Minecraft access token");
  report_step_if_listening(listener, {Step::GetProfile});
  auto reply = minecraft_profile_step::fetch_profile(services, minecraft->access_token, stop);
  if (!reply) return std::unexpected(reply.error());
  logging::info(kTarget, "Successfully get game profile");
  auto now = detail::unix_now();
  if (!now) return std::unexpected(now.error());
  auto profile = account_profile_step::read_profile(
      *services.http, *reply, stop, std::chrono::steady_clock::now() + services.times.skins_whole);
  if (!profile) return std::unexpected(profile.error());

  MicrosoftAccount account;
  account.refresh_token = std::string(refresh_token);
  account.minecraft_access_token = std::move(minecraft->access_token);
  account.expires_at = *now + minecraft->expires_in;
  account.profile = std::move(*profile);
  return account;
}

std::expected<MicrosoftAccount, Error> refresh_account(const Services& services,
                                                       const uuid::Uuid& uuid,
                                                       std::stop_token stop) {
  std::unique_lock lock(refresh_mutex());
  auto accounts = services.stores.load<MicrosoftAccount>();
  if (!accounts) return std::unexpected(accounts.error());
  auto found = std::find_if(accounts->begin(), accounts->end(),
                            [&](const MicrosoftAccount& a) { return a.profile.uuid == uuid; });
  if (found == accounts->end()) return std::unexpected(Error::account_not_found(uuid));
  MicrosoftAccount account = *found;

  logging::info(kTarget, "Checking account: {}", uuid.to_string());
  auto now = detail::unix_now();
  if (!now) return std::unexpected(now.error());
  if (!refresh_due(*now, account.expires_at)) {
    logging::info(kTarget, "The access token will expire in {} seconds, no need to refresh.",
                  account.expires_at - *now);
    return account;
  }

  logging::info(kTarget, "Start refreshing the account: {}", uuid.to_string());
  auto request = shared::HttpRequest::post(services.endpoints.microsoft_login +
                                           std::string(detail::kTokenPath));
  request.header("Content-Type", "application/x-www-form-urlencoded");
  request.form("client_id=" + services.client.client_id + "&grant_type=refresh_token" +
               "&refresh_token=" + shared::percent_encode(account.refresh_token) +
               "&scope=" + std::string(detail::kScopeEncoded));
  auto reply = detail::send(services, request, stop);
  if (!reply) return std::unexpected(reply.error());
  auto value = microsoft_auth_step::read_token_reply(*reply);
  if (!value) return std::unexpected(value.error());
  auto access_token = detail::text_member(*value, "access_token", "access_token");
  if (!access_token) return std::unexpected(access_token.error());
  auto refresh_token = detail::text_member(*value, "refresh_token", "refresh_token");
  if (!refresh_token) return std::unexpected(refresh_token.error());

  // The old refresh token is spent: keep the new one before anything can fail.
  account.refresh_token = *refresh_token;
  if (auto stored = services.stores.update(account, uuid); !stored)
    return std::unexpected(stored.error());

  auto renewed = authenticate_chain(services, *access_token, *refresh_token, {}, stop);
  if (!renewed) return std::unexpected(renewed.error());
  if (auto stored = services.stores.update(*renewed, uuid); !stored)
    return std::unexpected(stored.error());
  return renewed;
}

}  // namespace account::microsoft
