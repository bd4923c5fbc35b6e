#include "textures.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "account/json_form.hpp"
#include "base64.hpp"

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

std::optional<std::string> parse_textures_property(const YggdrasilProfile& profile) {
  const ProfileProperty* property = textures_property(profile);
  if (!property) return std::nullopt;
  std::string value = property->value;
  std::erase_if(
      value, [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r'; });
  auto bytes = base64::decode(value, base64::Padding::Canonical);
  if (!bytes) bytes = base64::decode(value, base64::Padding::None);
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
  auto bytes = base64::decode(property->value, base64::Padding::Canonical);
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
  if (auto bytes = base64::decode(property.value, base64::Padding::Canonical)) {
    document = nlohmann::ordered_json::parse(*bytes, nullptr, false);
    if (document.is_discarded()) document = nullptr;
    if (auto payload = json_form::parse<TexturesPayload>(*bytes))
      textures = std::move(payload->textures);
  }
  // A payload that is not an object has no place for the map: it is replaced.
  if (!document.is_object()) document = nlohmann::ordered_json::object();
  document["textures"] = json_form::to_json(fetch(std::move(textures)));
  const std::string text = document.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  return ProfileProperty{property.name, base64::encode(text, base64::Padding::Canonical),
                         property.signature};
}

}  // namespace detail

}  // namespace yggdrasil

}  // namespace account
