#pragma once
// The add-account dialog's pure rules: the form checks, the typed UUID, the
// derived offline UUID and whether two Yggdrasil API roots name one server.

#include <optional>
#include <string>
#include <string_view>

#include "uuid/uuid.hpp"

namespace ui::overlays::dialogs::account_add {

// A typed UUID after trimming: 32 hexadecimal digits, the hyphenated form, that
// form in braces or as a URN; none for anything else (the empty text included).
std::optional<uuid::Uuid> parse_typed_uuid(std::string_view text);

// The red hint under a typed UUID: something is typed and it is no UUID.
bool typed_uuid_invalid(std::string_view text);

// The derived UUID of an offline player, from the trimmed name: the name shown
// and the name stored are the same, so is the UUID. Hyphenated, lower case.
std::string offline_uuid_text(std::string_view name);

// The create button: a name, and a UUID that will be stored. With the typed
// UUID on, an empty field disables it too (without the red hint).
bool offline_can_add(std::string_view name, bool custom_uuid, std::string_view uuid_text);

// Server and username trimmed, and a password that is not only blanks.
bool yggdrasil_can_sign_in(std::string_view server, std::string_view username,
                           std::string_view password);

// Two API roots name the same server: both parse, same host, same explicit
// port (or none on both), same path once final "/" are dropped. The scheme is
// not compared.
bool same_api_root(std::string_view a, std::string_view b);

}  // namespace ui::overlays::dialogs::account_add
