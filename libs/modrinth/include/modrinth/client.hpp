#pragma once
// The Modrinth API (v2): search, versions by file digest and projects from the
// mirror, team members from the official API. No credentials, no fallback. Calls
// block and may run on any number of threads at once.

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <expected>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "modrinth/error.hpp"
#include "shared/endpoints.hpp"
#include "shared/http_client.hpp"
#include "shared/service_times.hpp"

namespace modrinth {

struct Settings {
  std::string mirror_base;    // the mirror's Modrinth API, path "/modrinth"
  std::string official_base;  // the official API's root
  shared::HttpClientHandle http;
  // The deadline of a request whose wait gives none: every request ends.
  std::chrono::milliseconds request_time = shared::kServiceTimes.lookup_request;

  static Settings from(const shared::Endpoints& endpoints, shared::HttpClientHandle http);
};

// Present fields become query parameters in this order.
struct SearchParams {
  std::optional<std::string> query;
  std::optional<std::string> facets;  // the API's JSON text, written by the caller
  std::optional<std::string> index;
  std::optional<std::uint64_t> offset;
  std::optional<std::uint64_t> limit;
};

// GET v2/search; the reply whole. A status outside 2xx is an `Http` error
// carrying the status and the message of the server's error reply; so for
// project_versions, projects and team_members. `wait` ends the request early
// (Cancelled, TooSlow), as it does every request below; without a deadline
// of its own a request has the settings' `request_time`.
[[nodiscard]] std::expected<nlohmann::json, Error> search(const Settings& settings,
                                                          const SearchParams& params,
                                                          const shared::Wait& wait = {});

// Filters of a project's version list; present fields become query parameters
// in this order, each the compact JSON text the API expects.
struct VersionParams {
  std::optional<std::string> loaders;        // e.g. ["fabric"]
  std::optional<std::string> game_versions;  // e.g. ["1.20.1"]
  std::optional<bool> featured;
  std::optional<bool> include_changelog;
};

// GET v2/project/<id>/version on the mirror; the reply whole.
[[nodiscard]] std::expected<nlohmann::json, Error> project_versions(const Settings& settings,
                                                                    const std::string& project_id,
                                                                    const VersionParams& params,
                                                                    const shared::Wait& wait = {});

// POST v2/version_files: digest to version record, for the digests the platform
// knows. A 4xx reply gives an empty map. A 5xx reply, or a body that is not a
// JSON object, gives `Http`: the platform did not answer the question.
[[nodiscard]] std::expected<std::map<std::string, nlohmann::json>, Error> version_files(
    const Settings& settings, const std::vector<std::string>& hashes, const std::string& algorithm,
    const shared::Wait& wait = {});

// GET v2/project/<id> on the mirror: the project object. A reply whose status
// is not 2xx is an `Http` error, so an error page is never read as a project.
[[nodiscard]] std::expected<nlohmann::json, Error> project(const Settings& settings,
                                                           const std::string& project_id,
                                                           const shared::Wait& wait = {});

// POST <mirror>/translate/modrinth {"project_ids": [...]}: the mirror's
// translated descriptions, the reply whole.
[[nodiscard]] std::expected<nlohmann::json, Error> translations(const Settings& settings,
                                                                const std::string& mirror_root,
                                                                const std::vector<std::string>& ids,
                                                                const shared::Wait& wait = {});

// GET v2/projects?ids=[...]; the reply whole (an array of projects).
[[nodiscard]] std::expected<nlohmann::json, Error> projects(const Settings& settings,
                                                            const std::vector<std::string>& ids,
                                                            const shared::Wait& wait = {});

// GET v2/team/<id>/members on the official API; the reply whole.
[[nodiscard]] std::expected<nlohmann::json, Error> team_members(const Settings& settings,
                                                                const std::string& team_id,
                                                                const shared::Wait& wait = {});

}  // namespace modrinth
