#pragma once
// Request addresses of the content platforms: path segments under a base URL and
// form-encoded query parameters.

#include <nlohmann/json.hpp>

#include <expected>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "curseforge/error.hpp"

namespace curseforge {

// The base with each segment appended as one percent-encoded path segment ("/"
// inside a segment is encoded). A root base gives "/v1/mods"; a base with a path of
// its own gives "/curseforge/v1/mods". Query and fragment of the base are kept.
// `Url` when the base does not parse.
std::expected<std::string, Error> build_url(std::string_view base,
                                            const std::vector<std::string>& segments);

// Adds form-urlencoded parameters after any query the URL has; none adds no "?".
void append_query_pairs(std::string& url,
                        const std::vector<std::pair<std::string, std::string>>& pairs);

// The members of a JSON object as parameters: null members are left out, text is
// sent as it is and anything else as its compact JSON. Anything but an object adds
// nothing.
void append_query(std::string& url, const nlohmann::json& params);

}  // namespace curseforge
