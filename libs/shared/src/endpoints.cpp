/*
 * Reads service addresses from TOML text into an Endpoints value and writes them back in the same
 * form. The kFields table ties each key to its member and drives both directions, so a name
 * accepted by the parser is also the one written out. Parsing stops at the first bad entry and
 * returns only a message, never a partly filled result.
 */
#include "shared/endpoints.hpp"

#include <toml++/toml.h>

#include <algorithm>
#include <array>
#include <utility>

#include "shared/fd.hpp"

namespace shared {
namespace {

using Field = std::string Endpoints::*;

// The size is written out, so a new service needs both a row and a higher count: too many rows do
// not compile, while too few would leave a null member pointer at the end. Row order is also the
// output order of format_endpoints.
constexpr std::array<std::pair<std::string_view, Field>, 24> kFields{{
    {"version_meta", &Endpoints::version_meta},
    {"libraries", &Endpoints::libraries},
    {"assets", &Endpoints::assets},
    {"fabric_meta", &Endpoints::fabric_meta},
    {"quilt_meta", &Endpoints::quilt_meta},
    {"forge_maven", &Endpoints::forge_maven},
    {"neoforge_maven", &Endpoints::neoforge_maven},
    {"authlib_injector", &Endpoints::authlib_injector},
    {"microsoft_login", &Endpoints::microsoft_login},
    {"xbox_user_auth", &Endpoints::xbox_user_auth},
    {"xbox_xsts", &Endpoints::xbox_xsts},
    {"minecraft_services", &Endpoints::minecraft_services},
    {"modrinth_api", &Endpoints::modrinth_api},
    {"modrinth_cdn", &Endpoints::modrinth_cdn},
    {"modrinth_web", &Endpoints::modrinth_web},
    {"curseforge_api", &Endpoints::curseforge_api},
    {"mcim_mirror", &Endpoints::mcim_mirror},
    {"version_objects", &Endpoints::version_objects},
    {"update_service", &Endpoints::update_service},
    {"ravlet_download", &Endpoints::ravlet_download},
    {"ravlet_releases", &Endpoints::ravlet_releases},
    {"minecraft_wiki", &Endpoints::minecraft_wiki},
    {"minecraft_wiki_zh", &Endpoints::minecraft_wiki_zh},
    {"source_hosting", &Endpoints::source_hosting},
}};

}  // namespace

std::expected<Endpoints, std::string> parse_endpoints(std::string_view toml_text) {
  toml::table table;
  try {
    table = toml::parse(toml_text);
  } catch (const toml::parse_error& e) {
    return std::unexpected(std::string("invalid endpoints file: ") + std::string(e.description()));
  }
  // Starts from the default value, so a key absent from the text keeps its default.
  Endpoints endpoints;
  for (const auto& [key, node] : table) {
    auto it = std::find_if(kFields.begin(), kFields.end(),
                           [&](const auto& f) { return f.first == key.str(); });
    // Unknown keys are errors, so a misspelt name is reported instead of silently leaving the
    // default in use.
    if (it == kFields.end())
      return std::unexpected("unknown service in endpoints file: " + std::string(key.str()));
    // Empty for a number, a table or another non-string node, which the next line turns into an
    // error.
    auto value = node.value<std::string>();
    if (!value) return std::unexpected("endpoint is not a string: " + std::string(key.str()));
    if (!value->starts_with("http://") && !value->starts_with("https://")) {
      return std::unexpected("endpoint is not an http(s) address: " + std::string(key.str()));
    }
    while (value->ends_with('/')) value->pop_back();
    endpoints.*(it->second) = *value;
  }
  return endpoints;
}

// Whatever made the read fail, the message names only the file; parse errors pass through
// unchanged.
std::expected<Endpoints, std::string> load_endpoints(const std::filesystem::path& file) {
  auto text = read_whole_file(file);
  if (!text) return std::unexpected("cannot read endpoints file " + file.string());
  return parse_endpoints(*text);
}

std::string format_endpoints(const Endpoints& endpoints) {
  std::string out;
  for (const auto& [name, field] : kFields) {
    out += std::string(name) + " = \"" + endpoints.*field + "\"\n";
  }
  return out;
}

}  // namespace shared
