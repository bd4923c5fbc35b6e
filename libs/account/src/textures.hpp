#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

#include "account/yggdrasil.hpp"
#include "shared/http_client.hpp"

namespace account::yggdrasil::detail {

// One "textures" property with its texture map replaced by what `fetch` makes
// of it; the payload's other members stay as they were.
ProfileProperty rewrite_textures(const ProfileProperty& property,
                                 const std::function<TextureMap(TextureMap)>& fetch);

}  // namespace account::yggdrasil::detail

namespace account::detail {

// Whether `url` starts with "http://" or "https://" (any case): the only
// addresses images are fetched from.
bool is_web_url(std::string_view url);

// The body of a GET of `url` whatever its status, when it is no larger than
// yggdrasil::kMaxTextureBytes; nothing when the request fails or the image is too
// large (logged under `log_target`). `hop_allowed`, when given, must accept the
// address and every redirect hop, which are then followed here one at a time.
// Past `deadline` no request starts and the one under way ends.
std::optional<std::string> fetch_image(
    shared::HttpClient& http, const std::string& url, std::string_view log_target,
    std::stop_token stop = {}, const std::function<bool(const std::string&)>& hop_allowed = {},
    std::optional<std::chrono::steady_clock::time_point> deadline = std::nullopt);

}  // namespace account::detail
