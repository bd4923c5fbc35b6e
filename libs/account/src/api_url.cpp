#include "account/yggdrasil.hpp"
#include "shared/url.hpp"

namespace account::yggdrasil {

std::expected<std::string, Error> api_url(std::string_view api_root,
                                          std::initializer_list<std::string_view> segments) {
  auto url = shared::append_segments(api_root, segments);
  if (url) return std::move(*url);
  if (url.error().kind == shared::AppendError::Kind::CannotBeABase) {
    return std::unexpected(Error(Error::Kind::CannotBeABase));
  }
  return std::unexpected(Error(Error::Kind::UrlParse, std::move(url.error().message)));
}

std::expected<std::string, Error> profile_url(std::string_view api_root, const uuid::Uuid& id) {
  const std::string simple = id.to_simple_string();
  return api_url(api_root, {"sessionserver", "session", "minecraft", "profile", simple});
}

}  // namespace account::yggdrasil
