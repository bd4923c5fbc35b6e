/*
 * Turns each API call into one blocking HTTP exchange: build an encoded URL, send it under a
 * deadline, check the status, then read the body as JSON. Failures travel as values, and the
 * helpers accept the previous step's result, so a bad URL or a failed send passes straight through
 * to the caller. The call that looks up versions by digest judges the status itself, because a 4xx
 * reply is a valid answer there. Nothing is kept between calls; what they share comes in through
 * the settings.
 */
#include "modrinth/client.hpp"

#include "shared/http_client.hpp"
#include "shared/url.hpp"

namespace modrinth {

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// Segments are passed apart from the base so that each is encoded on its own: a team id "a/b"
// becomes "a%2Fb" and stays one segment. With no query pairs the URL gets no "?".
std::expected<std::string, Error> url_of(const std::string& base,
                                         const std::vector<std::string>& segments,
                                         const Pairs& query = {}) {
  auto url = shared::build_url(base, segments);
  if (!url) return std::unexpected(Error::url(url.error()));
  shared::append_query_pairs(*url, query);
  return std::move(*url);
}

// The single way out to the network for every call here. settings.http is dereferenced without a
// check, so it must hold a client.
std::expected<shared::HttpResponse, Error> send(const Settings& settings,
                                                shared::HttpRequest request,
                                                const shared::Wait& wait) {
  // The deadline is a point on the steady clock, counted from now, so a wait that names its own
  // deadline replaces request_time rather than adding to it.
  request.deadline =
      wait.deadline.value_or(std::chrono::steady_clock::now() + settings.request_time);
  // Callers are promised an expected, so an exception from the client becomes an Http error
  // carrying only its text.
  try {
    auto reply = settings.http->send(request, wait.stop);
    if (!reply) return std::unexpected(Error::http(reply.error()));
    return std::move(*reply);
  } catch (const std::exception& e) {
    return std::unexpected(Error::http(e.what()));
  }
}

// A reply outside 2xx is the server's error, with what its body says, never
// a document to read.
std::expected<void, Error> answered(const shared::HttpResponse& reply) {
  if (reply.status >= 200 && reply.status <= 299) return {};
  return std::unexpected(
      Error::http(shared::HttpError::from_reply(reply.status, reply.url, reply.body)));
}

// The JSON document of a 2xx reply.
std::expected<nlohmann::json, Error> json_answer(std::expected<shared::HttpResponse, Error> reply) {
  if (!reply) return std::unexpected(reply.error());
  if (auto ok = answered(*reply); !ok) return std::unexpected(ok.error());
  auto body = reply->json();
  if (!body) return std::unexpected(Error::http(body.error()));
  return std::move(*body);
}

// Takes the URL as a result so that callers can nest url_of directly; on a URL error nothing is
// sent.
std::expected<nlohmann::json, Error> get_json(const Settings& settings,
                                              std::expected<std::string, Error> url,
                                              const shared::Wait& wait) {
  if (!url) return std::unexpected(url.error());
  return json_answer(send(settings, shared::HttpRequest::get(std::move(*url)), wait));
}

}  // namespace

Settings Settings::from(const shared::Endpoints& endpoints, shared::HttpClientHandle http) {
  // The fourth member, request_time, is not listed and so keeps its default.
  return {endpoints.mcim_mirror + "/modrinth", endpoints.modrinth_api + "/", std::move(http)};
}

std::expected<nlohmann::json, Error> search(const Settings& settings, const SearchParams& params,
                                            const shared::Wait& wait) {
  Pairs query;
  // Presence decides, not the value: an offset of 0 is still sent as "offset=0". The order of
  // these lines is the order in the URL.
  if (params.query) query.emplace_back("query", *params.query);
  if (params.facets) query.emplace_back("facets", *params.facets);
  if (params.index) query.emplace_back("index", *params.index);
  if (params.offset) query.emplace_back("offset", std::to_string(*params.offset));
  if (params.limit) query.emplace_back("limit", std::to_string(*params.limit));
  return get_json(settings, url_of(settings.mirror_base, {"v2", "search"}, query), wait);
}

std::expected<nlohmann::json, Error> project_versions(const Settings& settings,
                                                      const std::string& project_id,
                                                      const VersionParams& params,
                                                      const shared::Wait& wait) {
  Pairs query;
  if (params.loaders) query.emplace_back("loaders", *params.loaders);
  if (params.game_versions) query.emplace_back("game_versions", *params.game_versions);
  // An explicit false is sent as "false", which differs from leaving the filter out.
  if (params.featured) query.emplace_back("featured", *params.featured ? "true" : "false");
  if (params.include_changelog) {
    query.emplace_back("include_changelog", *params.include_changelog ? "true" : "false");
  }
  return get_json(settings,
                  url_of(settings.mirror_base, {"v2", "project", project_id, "version"}, query),
                  wait);
}

std::expected<std::map<std::string, nlohmann::json>, Error> version_files(
    const Settings& settings, const std::vector<std::string>& hashes, const std::string& algorithm,
    const shared::Wait& wait) {
  auto url = url_of(settings.mirror_base, {"v2", "version_files"});
  if (!url) return std::unexpected(url.error());
  auto request = shared::HttpRequest::post(std::move(*url));
  // A braced list of pairs whose first items are strings becomes a JSON object, here with the keys
  // "hashes" and "algorithm".
  request.json({{"hashes", hashes}, {"algorithm", algorithm}});
  auto reply = send(settings, request, wait);
  if (!reply) return std::unexpected(reply.error());
  // json_answer cannot be used here, since it would turn this case into an error. The caller sees
  // the same empty map as when no digest is known.
  if (reply->status >= 400 && reply->status <= 499) return std::map<std::string, nlohmann::json>{};
  // A server error body is no answer; read as one it would say "none of these".
  if (reply->status >= 500) {
    return std::unexpected(
        Error::http(shared::HttpError::from_reply(reply->status, reply->url, reply->body)));
  }
  auto body = reply->json();
  if (!body) return std::unexpected(Error::http(body.error()));
  // Valid JSON of another type gets this far: "[]" parses, and its items would otherwise be stored
  // under index keys such as "0". It fails with "expected a JSON object, found array".
  if (!body->is_object()) {
    return std::unexpected(Error::http(
        shared::HttpError{shared::HttpError::Kind::Decode,
                          std::string("expected a JSON object, found ") + body->type_name()}));
  }
  std::map<std::string, nlohmann::json> versions;
  // The records are moved out of the body, which is not read again. Digests the reply does not
  // name are simply missing from the map, so callers must look up rather than assume an entry.
  for (auto& [digest, version] : body->items()) versions.emplace(digest, std::move(version));
  return versions;
}

std::expected<nlohmann::json, Error> projects(const Settings& settings,
                                              const std::vector<std::string>& ids,
                                              const shared::Wait& wait) {
  // An indent of -1 gives compact text such as ["AAAA","BBBB"], and an empty list gives []. The
  // replace handler swaps invalid UTF-8 for U+FFFD; the default handler would throw, and this line
  // runs outside the try block in send.
  const std::string list =
      nlohmann::json(ids).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  return get_json(settings, url_of(settings.mirror_base, {"v2", "projects"}, {{"ids", list}}),
                  wait);
}

std::expected<nlohmann::json, Error> project(const Settings& settings,
                                             const std::string& project_id,
                                             const shared::Wait& wait) {
  return get_json(settings, url_of(settings.mirror_base, {"v2", "project", project_id}), wait);
}

std::expected<nlohmann::json, Error> translations(const Settings& settings,
                                                  const std::string& mirror_root,
                                                  const std::vector<std::string>& ids,
                                                  const shared::Wait& wait) {
  // This endpoint sits beside "/modrinth" on the mirror, not below it, hence the separate root
  // instead of settings.mirror_base.
  auto url = url_of(mirror_root, {"translate", "modrinth"});
  if (!url) return std::unexpected(url.error());
  auto request = shared::HttpRequest::post(std::move(*url));
  request.json({{"project_ids", ids}});
  // A server error is a failure, not "no translations".
  return json_answer(send(settings, request, wait));
}

std::expected<nlohmann::json, Error> team_members(const Settings& settings,
                                                  const std::string& team_id,
                                                  const shared::Wait& wait) {
  // The one call that goes to the official base.
  return get_json(settings, url_of(settings.official_base, {"v2", "team", team_id, "members"}),
                  wait);
}

}  // namespace modrinth
