// The requests to a Yggdrasil server and the reading of its replies.

#include <algorithm>
#include <atomic>
#include <chrono>

#include "account/json_form.hpp"
#include "account/yggdrasil.hpp"
#include "bounded.hpp"
#include "http_cache/cache.hpp"
#include "logging/log.hpp"
#include "shared/base64.hpp"
#include "shared/http_client.hpp"
#include "shared/service_times.hpp"
#include "shared/text.hpp"
#include "shared/url.hpp"
#include "shared/utf8.hpp"
#include "textures.hpp"

namespace account::yggdrasil {
namespace {

constexpr std::string_view kTarget = "account::yggdrasil";
constexpr std::size_t kProfileRequests = 10;
constexpr std::size_t kTextureRequests = 4;
constexpr std::size_t kPropertyTasks = 4;

Error http_error(const shared::HttpError& error) {
  return Error::http(error);
}

// The request within the limits: stopped or out of time, it ends with the
// client's own Cancelled or TooSlow, whatever the transfer got to. Without a
// deadline of the limits, the request has one of its own.
std::expected<shared::HttpResponse, Error> send(shared::HttpClient& http,
                                                shared::HttpRequest request,
                                                const shared::Wait& limits) {
  using Kind = shared::HttpError::Kind;
  if (limits.stop.stop_requested()) return std::unexpected(http_error({Kind::Cancelled, {}}));
  request.deadline = limits.deadline.value_or(std::chrono::steady_clock::now() +
                                              shared::kServiceTimes.sign_in_request);
  auto reply = http.send(request, limits.stop);
  if (!reply) {
    if (limits.stop.stop_requested()) return std::unexpected(http_error({Kind::Cancelled, {}}));
    return std::unexpected(http_error(reply.error()));
  }
  return std::move(*reply);
}

// Enough of a server's explanation for the player; a hostile server gets no
// more of the window than this.
constexpr std::size_t kMaxRefusalBytes = 500;

std::string text_member(const nlohmann::json& object, const char* key) {
  auto found = object.find(key);
  return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// An answer outside 2xx: the server's error object says why, as in
// {"error": "ForbiddenOperationException", "errorMessage": "Invalid credentials..."},
// else its status does.
Error refusal(const shared::HttpResponse& reply) {
  const auto body = nlohmann::json::parse(reply.body, nullptr, false);
  if (body.is_object()) {
    std::string message = text_member(body, "errorMessage");
    if (message.empty()) message = text_member(body, "error");
    if (!message.empty()) {
      message = shared::utf8::lossy(message);
      if (message.size() > kMaxRefusalBytes) {
        message.resize(shared::utf8::valid_prefix(message.substr(0, kMaxRefusalBytes)).valid);
        message += "...";
      }
      return Error::refused(static_cast<std::uint16_t>(reply.status), std::move(message));
    }
  }
  return http_error(shared::HttpError::from_status(reply.status, reply.url));
}

// The reply of an operation that reads its answer: one outside 2xx fails.
std::expected<shared::HttpResponse, Error> accepted(
    std::expected<shared::HttpResponse, Error> reply) {
  if (reply && (reply->status < 200 || reply->status > 299))
    return std::unexpected(refusal(*reply));
  return reply;
}

// A reply body that is not the record fails as the client's decode error.
template <class T>
std::expected<T, Error> decode(const shared::HttpResponse& reply) {
  auto record = json_form::parse<T>(reply.body);
  if (!record)
    return std::unexpected(http_error({shared::HttpError::Kind::Decode, record.error()}));
  return std::move(*record);
}

// POST of a compact JSON body whose members keep their order.
std::expected<shared::HttpResponse, Error> post(shared::HttpClient& http, std::string_view api_root,
                                                std::initializer_list<std::string_view> segments,
                                                const nlohmann::ordered_json& body,
                                                const shared::Wait& limits = {}) {
  auto url = api_url(api_root, segments);
  if (!url) return std::unexpected(url.error());
  auto request = shared::HttpRequest::post(std::move(*url));
  request.body = body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  request.header("Content-Type", "application/json");
  request.carries_secret = true;  // every POST carries the password or the tokens
  return send(http, std::move(request), limits);
}

nlohmann::ordered_json token_body(std::string_view access_token, std::string_view client_token) {
  return {{"accessToken", access_token}, {"clientToken", client_token}};
}

using account::detail::is_web_url;

bool same_host(std::string_view a, std::string_view b) {
  return shared::text::iequals(a, b);
}

// Where a texture may come from: the server's own host, which the user chose, or
// a public one. A server must not make the launcher reach into the user's
// network (loopback, private and link-local addresses).
bool texture_host_allowed(const std::string& url, std::string_view api_root) {
  if (!is_web_url(url)) return false;
  auto target = shared::parse_url(url);
  auto root = shared::parse_url(api_root);
  if (target && root && same_host(target->host, root->host)) return true;
  return http_cache::url_allowed(url);
}

}  // namespace

TextureMap fetch_textures(shared::HttpClient& http, TextureMap textures, std::string_view api_root,
                          const shared::Wait& limits) {
  std::vector<Texture*> entries;
  for (auto& [kind, texture] : textures) entries.push_back(&texture);
  const std::string root(api_root);
  const auto allowed = [&root](const std::string& url) { return texture_host_allowed(url, root); };
  // The pictures of one profile end together: one still coming keeps its address.
  const auto deadline = limits.deadline.value_or(std::chrono::steady_clock::now() +
                                                 shared::kServiceTimes.skins_whole);
  account::detail::run_bounded(
      entries.size(), kTextureRequests,
      [&](std::size_t i) {
        const std::string& url = entries[i]->url;
        if (!is_web_url(url)) return;
        if (auto image =
                account::detail::fetch_image(http, url, kTarget, limits.stop, allowed, deadline)) {
          entries[i]->url = shared::base64::png_data_url(*image);
        }
      },
      [](std::size_t, const std::string&) {});  // the texture keeps its address
  return textures;
}

std::vector<ProfileProperty> inline_textures(shared::HttpClient& http,
                                             std::vector<ProfileProperty> properties,
                                             std::string_view api_root,
                                             const shared::Wait& limits) {
  account::detail::run_bounded(
      properties.size(), kPropertyTasks,
      [&](std::size_t i) {
        if (properties[i].name == "textures") {
          properties[i] = detail::rewrite_textures(properties[i], [&](TextureMap map) {
            return fetch_textures(http, std::move(map), api_root, limits);
          });
        }
      },
      [](std::size_t, const std::string&) {});  // the property stays as it came
  return properties;
}

namespace yggdrasil_server {

std::expected<YggdrasilServerInfo, Error> fetch_server_info(shared::HttpClient& http,
                                                            std::string_view api_root,
                                                            const shared::Wait& limits) {
  auto reply = accepted(send(http, shared::HttpRequest::get(std::string(api_root)), limits));
  if (!reply) return std::unexpected(reply.error());
  return decode<YggdrasilServerInfo>(*reply);
}

}  // namespace yggdrasil_server

namespace yggdrasil_user_api {

std::expected<AuthResponse, Error> authenticate(shared::HttpClient& http, std::string_view api_root,
                                                std::string_view username,
                                                std::string_view password,
                                                const shared::Wait& limits) {
  const nlohmann::ordered_json body = {
      {"username", username},
      {"password", password},
      {"agent", {{"name", "Minecraft"}, {"version", 1}}},
  };
  auto reply = accepted(post(http, api_root, {"authserver", "authenticate"}, body, limits));
  if (!reply) return std::unexpected(reply.error());
  return decode<AuthResponse>(*reply);
}

std::expected<YggdrasilProfile, Error> fetch_profile(shared::HttpClient& http,
                                                     std::string_view api_root,
                                                     const uuid::Uuid& id,
                                                     const shared::Wait& limits) {
  auto url = profile_url(api_root, id);
  if (!url) return std::unexpected(url.error());
  auto reply = accepted(send(http, shared::HttpRequest::get(std::move(*url)), limits));
  if (!reply) return std::unexpected(reply.error());
  return decode<YggdrasilProfile>(*reply);
}

std::expected<std::vector<YggdrasilProfile>, Error> fetch_profiles(
    shared::HttpClient& http, std::string_view api_root, const std::vector<uuid::Uuid>& ids,
    const shared::Wait& limits) {
  std::vector<std::string> urls;
  for (const auto& id : ids) {
    auto url = profile_url(api_root, id);
    if (!url) return std::unexpected(url.error());
    urls.push_back(std::move(*url));
  }
  struct Outcome {
    std::expected<YggdrasilProfile, Error> profile = std::unexpected(Error(Error::Kind::Other));
    std::size_t finished = 0;  // place in the order of completion
  };
  std::vector<Outcome> outcomes(urls.size());
  std::atomic<std::size_t> finished{0};
  account::detail::run_bounded(
      urls.size(), kProfileRequests,
      [&](std::size_t i) {
        auto reply = accepted(send(http, shared::HttpRequest::get(urls[i]), limits));
        outcomes[i].profile =
            reply ? decode<YggdrasilProfile>(*reply)
                  : std::expected<YggdrasilProfile, Error>(std::unexpected(reply.error()));
        outcomes[i].finished = finished++;
      },
      [&](std::size_t i, const std::string& failure) {
        outcomes[i].profile = std::unexpected(Error(Error::Kind::TaskJoin, failure));
        outcomes[i].finished = finished++;
      });
  // The failure that happened first wins; the profiles keep the order of the ids.
  const Outcome* first_failure = nullptr;
  for (const auto& outcome : outcomes) {
    if (!outcome.profile && (!first_failure || outcome.finished < first_failure->finished)) {
      first_failure = &outcome;
    }
  }
  if (first_failure) return std::unexpected(first_failure->profile.error());
  std::vector<YggdrasilProfile> profiles;
  for (auto& outcome : outcomes) profiles.push_back(std::move(*outcome.profile));
  return profiles;
}

std::expected<bool, Error> validate(shared::HttpClient& http, std::string_view api_root,
                                    std::string_view access_token, std::string_view client_token,
                                    const shared::Wait& limits) {
  auto reply = post(http, api_root, {"authserver", "validate"},
                    token_body(access_token, client_token), limits);
  if (!reply) return std::unexpected(reply.error());
  return reply->status == 204;
}

std::expected<RefreshResponse, Error> refresh(shared::HttpClient& http, std::string_view api_root,
                                              std::string_view access_token,
                                              std::string_view client_token,
                                              const std::optional<YggdrasilProfile>& selected,
                                              const shared::Wait& limits) {
  auto body = token_body(access_token, client_token);
  // Only what names the profile: its other properties are the server's own business.
  body["selectedProfile"] = nullptr;
  if (selected) {
    body["selectedProfile"] = {{"id", json_form::to_json(selected->id)}, {"name", selected->name}};
  }
  auto reply = accepted(post(http, api_root, {"authserver", "refresh"}, body, limits));
  if (!reply) return std::unexpected(reply.error());
  return decode<RefreshResponse>(*reply);
}

std::expected<void, Error> invalidate(shared::HttpClient& http, std::string_view api_root,
                                      std::string_view access_token,
                                      std::string_view client_token) {
  auto reply =
      post(http, api_root, {"authserver", "invalidate"}, token_body(access_token, client_token));
  if (!reply) return std::unexpected(reply.error());
  return {};
}

}  // namespace yggdrasil_user_api

}  // namespace account::yggdrasil
