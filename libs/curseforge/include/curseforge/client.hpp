#pragma once
// The CurseForge API (v1). Every request goes first to the mirror, without
// credentials; only when the mirror gives no usable "data" is it repeated at the
// official API with the API key. Replies are returned whole, whatever their status.
// Calls block and may run on any number of threads at once.

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "curseforge/error.hpp"
#include "shared/endpoints.hpp"
#include "shared/http_client.hpp"
#include "shared/service_times.hpp"

namespace curseforge {

// The game id of Minecraft on CurseForge.
inline constexpr std::uint32_t kMinecraftGameId = 432;

struct Settings {
  std::string mirror_base;    // the mirror's CurseForge API, path "/curseforge"
  std::string official_base;  // the official API's root
  // Sent as `x-api-key` to the official API only; never logged. Without one the
  // official API is asked without a key.
  std::optional<std::string> api_key;
  shared::HttpClientHandle http;
  // The deadline of a request whose wait gives none: every request ends.
  std::chrono::milliseconds request_time = shared::kServiceTimes.lookup_request;

  static Settings from(const shared::Endpoints& endpoints, shared::HttpClientHandle http,
                       std::optional<std::string> api_key);
};

// The key this build was configured with; none when it was built without one.
[[nodiscard]] std::optional<std::string> build_api_key();

// One request to one base: POST sends `params` as the JSON body, other methods as
// query parameters (`append_query`). The reply body is parsed as JSON whatever the
// status; failing to send, receive or parse gives `Http`, a bad base `Url`.
// `wait` ends the request early (Cancelled, TooSlow); without a deadline of
// its own the request has the table's `lookup_request` time.
[[nodiscard]] std::expected<nlohmann::json, Error> send_json(
    shared::HttpClient& http, std::string_view base, std::string_view method,
    const std::vector<std::string>& segments, const std::optional<nlohmann::json>& params,
    const std::optional<std::string>& api_key, const shared::Wait& wait = {});

// Whether the reply's "data" is usable: a boolean or a number (any value), or a
// text, array or object that is not empty; not when missing or null.
bool has_data(const nlohmann::json& reply);

// The mirror first, then the official API with the key; the second outcome is
// returned unchanged. A wait that ended on the mirror (stopped, or past its
// deadline) asks no more. Without a deadline of its own, the wait ends the
// settings' `request_time` from now, as it does for the calls below.
[[nodiscard]] std::expected<nlohmann::json, Error> request(
    const Settings& settings, std::string_view method, const std::vector<std::string>& segments,
    const std::optional<nlohmann::json>& params = {}, const shared::Wait& wait = {});

// The mod search: GET v1/mods/search with the caller's query members as
// parameters.
[[nodiscard]] std::expected<nlohmann::json, Error> get_v1(const Settings& settings,
                                                          const nlohmann::json& query,
                                                          const shared::Wait& wait = {});
// GET v1/mods/<id>; the reply's "data" is the mod.
[[nodiscard]] std::expected<nlohmann::json, Error> get_mod(const Settings& settings,
                                                           std::int64_t id,
                                                           const shared::Wait& wait = {});
// POST v1/fingerprints/432 {"fingerprints": [...]}; "data" holds "exactMatches".
[[nodiscard]] std::expected<nlohmann::json, Error> fingerprint_matches(
    const Settings& settings, const std::vector<std::uint32_t>& fingerprints,
    const shared::Wait& wait = {});

}  // namespace curseforge
