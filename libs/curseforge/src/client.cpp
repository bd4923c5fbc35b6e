/*
 * Asks the mirror first and turns to the official CurseForge API when the mirror fails or brings
 * no usable data. The public calls pick a method, path segments and parameters and hand them to
 * request(), which runs send_json() on the mirror base without the key and, if needed, on the
 * official base with it. has_data() decides whether the mirror's answer stands. Both attempts
 * share one deadline and stop token.
 */
#include "curseforge/client.hpp"

#include "shared/http_client.hpp"
#include "shared/url.hpp"

namespace curseforge {

Settings Settings::from(const shared::Endpoints& endpoints, shared::HttpClientHandle http,
                        std::optional<std::string> api_key) {
  return {endpoints.mcim_mirror + "/curseforge", endpoints.curseforge_api + "/", std::move(api_key),
          std::move(http)};
}

// Returns the reply's JSON without looking at the HTTP status, so an error document counts as
// success here and the caller must inspect it. A base that does not parse gives `Url`; failures of
// sending or parsing give `Http`.
std::expected<nlohmann::json, Error> send_json(shared::HttpClient& http, std::string_view base,
                                               std::string_view method,
                                               const std::vector<std::string>& segments,
                                               const std::optional<nlohmann::json>& params,
                                               const std::optional<std::string>& api_key,
                                               const shared::Wait& wait) {
  auto url = shared::build_url(base, segments);
  if (!url) return std::unexpected(Error::url(url.error()));
  shared::HttpRequest request{std::string(method), std::move(*url)};
  if (params) {
    if (method == "POST") {
      request.json(*params);
    } else {
      shared::append_query(request.url, *params);
    }
  }
  if (api_key) {
    request.header("x-api-key", *api_key);
    // Goes with the header: a redirect must not carry the key to another host.
    request.carries_secret = true;
  }
  // The default limit applies when the caller's wait names no deadline.
  request.deadline = wait.deadline.value_or(std::chrono::steady_clock::now() +
                                            shared::kServiceTimes.lookup_request);
  try {
    auto reply = http.send(request, wait.stop);
    if (!reply) return std::unexpected(Error::http(reply.error()));
    auto body = reply->json();
    if (!body) return std::unexpected(Error::http(body.error()));
    return std::move(*body);
  } catch (const std::exception& e) {
    return std::unexpected(Error::http(e.what()));
  }
}

// false and 0 are real values, so {"data":0} is usable, while {"data":""} and {"data":[]} are not
// and make request() go on to the official API.
bool has_data(const nlohmann::json& reply) {
  if (!reply.is_object()) return false;
  auto it = reply.find("data");
  if (it == reply.end() || it->is_null()) return false;
  if (it->is_boolean() || it->is_number()) return true;
  if (it->is_string()) return !it->get_ref<const std::string&>().empty();
  return !it->empty();
}

std::expected<nlohmann::json, Error> request(const Settings& settings, std::string_view method,
                                             const std::vector<std::string>& segments,
                                             const std::optional<nlohmann::json>& params,
                                             const shared::Wait& given) {
  // One deadline for both: the official API gets what the mirror left.
  const shared::Wait wait =
      given.deadline ? given : shared::Wait::within(settings.request_time, given.stop);
  // The nullopt keeps the key from the mirror.
  auto mirrored =
      send_json(*settings.http, settings.mirror_base, method, segments, params, std::nullopt, wait);
  if (mirrored && has_data(*mirrored)) return mirrored;
  // A wait that ended on the mirror has ended for the official API too.
  if (!mirrored && mirrored.error().http_cause()) {
    const auto kind = mirrored.error().http_cause()->kind;
    if (kind == shared::HttpError::Kind::Cancelled || kind == shared::HttpError::Kind::TooSlow)
      return mirrored;
  }
  // No has_data() check here: an official reply without data is still the answer.
  return send_json(*settings.http, settings.official_base, method, segments, params,
                   settings.api_key, wait);
}

std::expected<nlohmann::json, Error> get_v1(const Settings& settings, const nlohmann::json& query,
                                            const shared::Wait& wait) {
  return request(settings, "GET", {"v1", "mods", "search"}, query, wait);
}

// The empty braces are an absent optional, so no query is added.
std::expected<nlohmann::json, Error> get_mod(const Settings& settings, std::int64_t id,
                                             const shared::Wait& wait) {
  return request(settings, "GET", {"v1", "mods", std::to_string(id)}, {}, wait);
}

// POST makes the object the JSON body. An empty list is still sent, as an empty array.
std::expected<nlohmann::json, Error> fingerprint_matches(
    const Settings& settings, const std::vector<std::uint32_t>& fingerprints,
    const shared::Wait& wait) {
  return request(settings, "POST", {"v1", "fingerprints", std::to_string(kMinecraftGameId)},
                 nlohmann::json{{"fingerprints", fingerprints}}, wait);
}

}  // namespace curseforge
