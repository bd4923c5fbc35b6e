/*
 * Converts mod kinds and platforms to and from their names, and ResolvedMod to and from JSON.
 * Names are written and read through the same tables, so a written name reads back as the same
 * value.
 */
#include "content/resolved_mod.hpp"

#include <array>

#include "records/json.hpp"
#include "shared/utf8.hpp"

namespace content {

using nlohmann::ordered_json;

namespace {

// The table holds no keys, so a name belongs to its enumerator by position alone. A new kind needs
// its name at the matching place.
constexpr std::array<std::string_view, 6> kKindNames{"forge", "neoforge",   "fabric",
                                                     "quilt", "liteloader", "unknown"};
constexpr std::array<std::string_view, 2> kPlatformNames{"modrinth", "curseforge"};

}  // namespace

std::string_view to_string(ModKind kind) {
  return records::name_in(kKindNames, kind);
}

std::string_view to_string(ModPlatform platform) {
  return records::name_in(kPlatformNames, platform);
}

std::string_view to_name(ModKind kind) {
  return to_string(kind);
}

bool from_name(ModKind& out, std::string_view text) {
  return records::assign_named(kKindNames, out, text);
}

std::string_view to_name(ModPlatform platform) {
  return to_string(platform);
}

bool from_name(ModPlatform& out, std::string_view text) {
  return records::assign_named(kPlatformNames, out, text);
}

std::expected<ordered_json, std::string> resolved_mod_to_json(const ResolvedMod& mod) {
  // Checked first because a file path may hold arbitrary bytes on Linux, while JSON text must be
  // UTF-8.
  if (!shared::utf8::is_valid(mod.path.native()))
    return std::unexpected("path contains invalid UTF-8 characters");
  try {
    return records::json::to_json(mod);
  } catch (const std::exception& e) {  // a kept value that is not UTF-8
    return std::unexpected(records::json::exception_text(e));
  }
}

std::expected<ResolvedMod, std::string> resolved_mod_from_json(std::string_view text) {
  return records::json::parse<ResolvedMod>(text);
}

}  // namespace content
