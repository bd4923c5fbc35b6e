#include "textures.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "account/json_form.hpp"
#include "logging/log.hpp"
#include "shared/base64.hpp"
#include "shared/http_client.hpp"
#include "shared/text.hpp"

namespace account {
namespace {

constexpr std::string_view kTexturesProperty = "textures";

const ProfileProperty* textures_property(const YggdrasilProfile& profile) {
  if (!profile.properties) return nullptr;
  auto it = std::find_if(profile.properties->begin(), profile.properties->end(),
                         [](const ProfileProperty& p) { return p.name == kTexturesProperty; });
  return it == profile.properties->end() ? nullptr : &*it;
}

// The decoded payload of a "textures" property: its texture map.
struct TexturesPayload {
  yggdrasil::TextureMap textures;

  static constexpr std::string_view kRecordName = "TexturesPayload";
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("textures", self.textures);
  }
};

}  // namespace

std::optional<std::string> yggdrasil::parse_textures_property(const YggdrasilProfile& profile) {
  const ProfileProperty* property = textures_property(profile);
  if (!property) return std::nullopt;
  std::string value = property->value;
  std::erase_if(
      value, [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r'; });
  auto bytes = shared::base64::decode(value, shared::base64::Padding::Canonical);
  if (!bytes) bytes = shared::base64::decode(value, shared::base64::Padding::None);
  if (!bytes) return std::nullopt;
  const auto payload = nlohmann::json::parse(*bytes, nullptr, false);
  if (payload.is_discarded()) return std::nullopt;
  const nlohmann::json* node = &payload;
  for (const char* key : {"textures", "SKIN", "url"}) {
    if (!node->is_object() || !node->contains(key)) return std::nullopt;
    node = &(*node)[key];
  }
  if (!node->is_string()) return std::nullopt;
  return node->get<std::string>();
}

namespace yggdrasil {

std::expected<TextureMap, Error> read_textures(const YggdrasilProfile& profile) {
  const ProfileProperty* property = textures_property(profile);
  if (!property) return TextureMap{};
  auto bytes = shared::base64::decode(property->value, shared::base64::Padding::Canonical);
  if (!bytes) return std::unexpected(Error(Error::Kind::Base64, bytes.error()));
  auto payload = json_form::parse<TexturesPayload>(*bytes);
  if (!payload) return std::unexpected(Error(Error::Kind::Json, payload.error()));
  return std::move(payload->textures);
}

namespace detail {

ProfileProperty rewrite_textures(const ProfileProperty& property,
                                 const std::function<TextureMap(TextureMap)>& fetch) {
  nlohmann::ordered_json document;  // null when the value does not decode
  TextureMap textures;
  if (auto bytes = shared::base64::decode(property.value, shared::base64::Padding::Canonical)) {
    document = nlohmann::ordered_json::parse(*bytes, nullptr, false);
    if (document.is_discarded()) document = nullptr;
    if (auto payload = json_form::parse<TexturesPayload>(*bytes))
      textures = std::move(payload->textures);
  }
  // A payload that is not an object has no place for the map: it is replaced.
  if (!document.is_object()) document = nlohmann::ordered_json::object();
  document["textures"] = json_form::to_json(fetch(std::move(textures)));
  const std::string text = document.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  return ProfileProperty{property.name,
                         shared::base64::encode(text, shared::base64::Padding::Canonical),
                         property.signature};
}

}  // namespace detail

}  // namespace yggdrasil

namespace detail {
bool is_web_url(std::string_view url) {
  return shared::text::iequals(url.substr(0, 7), "http://") ||
         shared::text::iequals(url.substr(0, 8), "https://");
}

std::optional<std::string> fetch_image(
    shared::HttpClient& http, const std::string& url, std::string_view log_target,
    std::stop_token stop, const std::function<bool(const std::string&)>& hop_allowed,
    std::optional<std::chrono::steady_clock::time_point> deadline) {
  constexpr std::size_t kLimit = yggdrasil::kMaxTextureBytes;
  std::string current = url;
  for (int hop = 0; hop <= shared::kMaxRedirects; ++hop) {
    if (hop_allowed && !hop_allowed(current)) {
      logging::info(log_target,
                    "the image at {} is on a host that is not public; keeping its address", url);
      return std::nullopt;
    }
    auto request = shared::HttpRequest::get(current);
    request.follow_redirects = !hop_allowed;
    if (deadline) {
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(
          *deadline - std::chrono::steady_clock::now());
      if (left <= std::chrono::milliseconds::zero()) {
        logging::info(log_target, "no time was left to fetch the image at {}", url);
        return std::nullopt;
      }
      request.timeout = left;
    }
    std::string body;
    bool too_large = false;
    shared::StreamHandler handler;
    handler.on_head = [&](const shared::HttpHead& head) {
      auto length = head.content_length();
      too_large = !shared::is_redirect(head.status) && length && *length > kLimit;
      return !too_large;
    };
    handler.on_chunk = [&](std::string_view chunk) {
      too_large = body.size() + chunk.size() > kLimit;
      if (!too_large) body.append(chunk);
      return !too_large;
    };
    auto head = http.stream(request, handler, stop);
    if (too_large) {
      logging::info(log_target, "the image at {} is larger than {} bytes; keeping its address", url,
                    kLimit);
      return std::nullopt;
    }
    if (!head) {
      logging::info(log_target, "could not fetch the image at {}: {}", url, head.error().message());
      return std::nullopt;
    }
    if (!hop_allowed || !shared::is_redirect(head->status) || head->redirect_url.empty())
      return body;
    current = head->redirect_url;
  }
  logging::info(log_target, "could not fetch the image at {}: too many redirects", url);
  return std::nullopt;
}

}  // namespace detail

}  // namespace account
