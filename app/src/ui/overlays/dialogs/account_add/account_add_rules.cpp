/*
 * Decides what the add-account forms accept and whether two server addresses mean the same place,
 * from the text alone and without state. The form checks trim before they judge, so blanks count
 * as nothing typed. The address comparison splits both texts with root_parts and then compares the
 * parts.
 */
#include "ui/overlays/dialogs/account_add/account_add_rules.hpp"

#include <cctype>

#include "account/offline.hpp"
#include "shared/text.hpp"
#include "shared/url.hpp"

namespace ui::overlays::dialogs::account_add {
namespace {

struct RootParts {
  std::string host;
  std::string port;  // as written; empty without one
  std::string path;  // without final "/"
};

// After the scheme, "me@Host:8080/api//?x" gives the host "host", the port "8080" and the path
// "/api".
std::optional<RootParts> root_parts(std::string_view url) {
  auto parsed = shared::parse_url(url);
  if (!parsed) return std::nullopt;
  const auto scheme_end = url.find("://");
  if (scheme_end == std::string_view::npos) return std::nullopt;
  std::string_view rest = url.substr(scheme_end + 3);
  const auto authority_end = rest.find_first_of("/?#");
  std::string_view authority = rest.substr(0, authority_end);
  std::string_view path =
      authority_end == std::string_view::npos ? std::string_view() : rest.substr(authority_end);
  path = path.substr(0, path.find_first_of("?#"));
  // User details go before the port is sought, since their colon could be taken for the port's:
  // "me:pw@host" would yield the port "pw@host".
  if (const auto at = authority.rfind('@'); at != std::string_view::npos) {
    authority.remove_prefix(at + 1);
  }
  RootParts parts;
  parts.host = parsed->host;
  // Host names compare without regard to case.
  for (char& c : parts.host) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // An IPv6 address has colons of its own, so only one after the closing bracket starts a port:
  // "[::1]:443" has port 443, "[::1]" none.
  const auto bracket = authority.rfind(']');
  const auto colon = authority.rfind(':');
  if (colon != std::string_view::npos && (bracket == std::string_view::npos || colon > bracket)) {
    parts.port = std::string(authority.substr(colon + 1));
  }
  while (path.ends_with('/')) path.remove_suffix(1);
  parts.path = std::string(path);
  return parts;
}

}  // namespace

std::optional<uuid::Uuid> parse_typed_uuid(std::string_view text) {
  auto parsed = uuid::Uuid::parse(shared::text::trim(text));
  if (!parsed) return std::nullopt;
  return *parsed;
}

bool typed_uuid_invalid(std::string_view text) {
  return !shared::text::trim(text).empty() && !parse_typed_uuid(text);
}

std::string offline_uuid_text(std::string_view name) {
  return account::offline::uuid_from_name(shared::text::trim(name)).to_string();
}

bool offline_can_add(std::string_view name, bool custom_uuid, std::string_view uuid_text) {
  if (shared::text::trim(name).empty()) return false;
  if (!custom_uuid) return true;
  return parse_typed_uuid(uuid_text).has_value();
}

bool yggdrasil_can_sign_in(std::string_view server, std::string_view username,
                           std::string_view password) {
  // Trimming serves the test only; the controller's sign-in passes the password on as typed.
  return !shared::text::trim(server).empty() && !shared::text::trim(username).empty() &&
         !shared::text::trim(password).empty();
}

bool same_api_root(std::string_view a, std::string_view b) {
  auto left = root_parts(a);
  auto right = root_parts(b);
  // A text that does not parse equals nothing, not even itself. Ports are compared as written, so
  // 443 spelled out differs from no port.
  return left && right && left->host == right->host && left->port == right->port &&
         left->path == right->path;
}

}  // namespace ui::overlays::dialogs::account_add
