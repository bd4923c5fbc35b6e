#pragma once
// What the Microsoft sign-in code shares: sending through the shared client,
// reading JSON replies and the reply members it needs, and the clock.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <expected>
#include <stop_token>
#include <string>
#include <string_view>

#include "account/error.hpp"
#include "account/microsoft.hpp"
#include "shared/http_client.hpp"

namespace account::microsoft::detail {

// The scopes as the token endpoint's form bodies carry them.
inline constexpr std::string_view kScopeEncoded = "XboxLive.signin%20offline_access";
inline constexpr std::string_view kTokenPath = "/consumers/oauth2/v2.0/token";

Error http_error(const shared::HttpError& error);
// A stop that fired while the operation waited.
Error cancelled();

// Sends with the services' client as a request that carries a secret (no
// redirect to another origin), ending it within their `sign_in_request` time.
[[nodiscard]] std::expected<shared::HttpResponse, Error> send(const Services& services,
                                                              const shared::HttpRequest& request,
                                                              std::stop_token stop);
// The body as JSON whatever the status; a body that is not JSON is the
// client's decode error.
[[nodiscard]] std::expected<nlohmann::json, Error> reply_json(const shared::HttpResponse& reply);
// The text member `key` of an object, else the text error naming `error_text`.
[[nodiscard]] std::expected<std::string, Error> text_member(const nlohmann::json& value,
                                                            std::string_view key,
                                                            std::string_view error_text);
// Whole seconds since the Unix epoch; "Incorrect System Time" before it.
[[nodiscard]] std::expected<std::uint64_t, Error> unix_now();

}  // namespace account::microsoft::detail
