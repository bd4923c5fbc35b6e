/*
 * Finds out which versions of a mod loader exist for a game version. Fabric and Quilt are asked
 * about one game version at a time; Forge and NeoForge publish lists for all games, which are
 * obtained through the shared `LoaderVersionLists` and then narrowed down. `loader_versions` picks
 * the source by name and reduces each answer to plain version strings, and `load_loader_versions`
 * joins these to the names they were asked for. Forge and Quilt lists are sorted in descending
 * order; the others keep the order they arrive in.
 */
#include "install/loader_versions.hpp"

#include <algorithm>
#include <charconv>
#include <limits>

#include "http.hpp"

namespace install {
namespace detail {

// The part of a NeoForge maven answer that is read.
struct NeoforgeVersionList {
  std::vector<std::string> versions;
  static constexpr std::string_view kRecordName = "NeoforgeVersionList";
  // `Self` is a template parameter so that one field list can serve const and mutable records.
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("versions", self.versions);
  }
};

}  // namespace detail
}  // namespace install

namespace install {
namespace {

// Empty text is not a number, which makes `neoforge_game_version` turn down versions with an empty
// piece such as `21..5`.
bool all_digits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Empty pieces are kept: `21..5` gives three pieces, and empty text gives one empty piece. The
// views point into the caller's text and must not outlive it.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  while (true) {
    auto at = text.find(separator);
    pieces.push_back(text.substr(0, at));
    if (at == std::string_view::npos) return pieces;
    text.remove_prefix(at + 1);
  }
}

std::expected<std::vector<std::string>, Error> fetch_neoforge_artifact(
    shared::HttpClient& http, const shared::Endpoints& endpoints, std::string_view artifact,
    const MetadataWait& wait) {
  // Done in two steps, first to generic JSON and then to the record, so an answer of the wrong
  // shape is reported as a Json error.
  auto value = detail::get_json<records::json::Value>(
      http,
      endpoints.neoforge_maven + "/api/maven/versions/releases/net/neoforged/" +
          std::string(artifact),
      wait, &shared::ServiceTimes::loader_list_request);
  if (!value) return std::unexpected(value.error());
  auto list = records::json::parse_value<detail::NeoforgeVersionList>(*value);
  if (!list) return std::unexpected(Error(Error::Kind::Json, list.error().to_string()));
  return std::move(list->versions);
}

std::expected<ForgeVersionMap, Error> fetch_forge_version_map(shared::HttpClient& http,
                                                              const shared::Endpoints& endpoints,
                                                              const MetadataWait& wait) {
  auto map = detail::get_json<ForgeVersionMap>(
      http, endpoints.forge_maven + "/net/minecraftforge/forge/maven-metadata.json", wait,
      &shared::ServiceTimes::loader_list_request);
  if (!map) return map;
  // Sorted inside the fetch, so `forge_list` can rely on the order and only has to filter.
  for (auto& [game_version, versions] : *map) sort_forge_versions(versions);
  return map;
}

// Entries carry the game version in front, which is cut off at the first dash:
// `1.7.10-10.13.4.1614-1.7.10` becomes `10.13.4.1614-1.7.10`. A game version missing from the map
// gives an empty list, not an error.
std::vector<std::string> forge_list(const ForgeVersionMap& map, const std::string& game_version) {
  std::vector<std::string> out;
  auto it = map.find(game_version);
  if (it == map.end()) return out;
  out.reserve(it->second.size());
  for (const auto& entry : it->second) {
    auto dash = entry.find('-');
    out.push_back(dash == std::string::npos ? std::string() : entry.substr(dash + 1));
  }
  return out;
}

}  // namespace

std::expected<std::vector<version::FabricLoaderArtifact>, Error> fabric_loader_versions(
    shared::HttpClient& http, const std::string& game_version, const shared::Endpoints& endpoints,
    const MetadataWait& wait) {
  return detail::get_parsed(http,
                            endpoints.fabric_meta + std::string(version::kFabricLoaderPath) +
                                detail::encode_segment(game_version),
                            wait, &shared::ServiceTimes::loader_list_request,
                            version::parse_fabric_loader_list);
}

std::expected<std::vector<version::QuiltVersion>, Error> quilt_loader_versions(
    shared::HttpClient& http, const std::string& game_version, const shared::Endpoints& endpoints,
    const MetadataWait& wait) {
  auto list = detail::get_parsed(http,
                                 endpoints.quilt_meta + std::string(version::kQuiltLoaderPath) +
                                     detail::encode_segment(game_version),
                                 wait, &shared::ServiceTimes::loader_list_request,
                                 version::parse_quilt_loader_list);
  if (!list) return list;
  // Sorts in descending order by the version's own comparison; entries that compare equal stay in
  // the order the service sent them.
  std::stable_sort(list->begin(), list->end(), [](const auto& a, const auto& b) {
    return a.loader.version > b.loader.version;
  });
  return list;
}

std::expected<ForgeVersionMap, Error> LoaderVersionLists::forge_version_map(
    shared::HttpClient& http, const shared::Endpoints& endpoints, const MetadataWait& wait) {
  return forge_.get([&] { return fetch_forge_version_map(http, endpoints, wait); });
}

std::expected<std::vector<std::string>, Error> LoaderVersionLists::neoforge_versions(
    shared::HttpClient& http, const shared::Endpoints& endpoints, const MetadataWait& wait) {
  // Two artifacts, `neoforge` and `forge`, make up the list. If either request fails the whole
  // call fails, so a partial list is never returned as a success.
  return neoforge_.get([&]() -> std::expected<std::vector<std::string>, Error> {
    auto forge = fetch_neoforge_artifact(http, endpoints, "forge", wait);
    if (!forge) return forge;
    auto neoforge = fetch_neoforge_artifact(http, endpoints, "neoforge", wait);
    if (!neoforge) return neoforge;
    // The `forge` versions go behind the `neoforge` ones, and no sort follows to mix them.
    neoforge->insert(neoforge->end(), std::make_move_iterator(forge->begin()),
                     std::make_move_iterator(forge->end()));
    return neoforge;
  });
}

// Splits at dashes and dots and keeps numbers as numbers, so that 47.10 ranks above 47.9, which
// plain text would reverse. `1.20.1-beta` gives 1, 20, 1 and the text `beta`. Empty pieces are
// dropped.
std::vector<VersionPart> forge_sort_key(std::string_view version) {
  std::vector<VersionPart> key;
  std::size_t start = 0;
  // Runs one step past the end on purpose: that last round closes the final piece, which has no
  // separator behind it.
  for (std::size_t i = 0; i <= version.size(); ++i) {
    if (i < version.size() && version[i] != '-' && version[i] != '.') continue;
    std::string_view piece = version.substr(start, i - start);
    start = i + 1;
    if (piece.empty()) continue;
    if (all_digits(piece)) {
      std::uint64_t number = 0;
      auto [ptr, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), number);
      // A number too large for 64 bits counts as the largest one. `from_chars` leaves `number`
      // untouched on overflow, so it would otherwise rank as 0.
      if (ec == std::errc::result_out_of_range) number = std::numeric_limits<std::uint64_t>::max();
      key.emplace_back(number);
    } else {
      key.emplace_back(std::string(piece));
    }
  }
  return key;
}

void sort_forge_versions(std::vector<std::string>& versions) {
  if (versions.size() < 2) return;
  // Each key is built once here instead of again in every comparison. Keys own their text, so they
  // stay valid when the version strings are moved.
  std::vector<std::pair<std::vector<VersionPart>, std::string>> keyed;
  keyed.reserve(versions.size());
  for (auto& v : versions) {
    auto key = forge_sort_key(v);
    keyed.emplace_back(std::move(key), std::move(v));
  }
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  for (std::size_t i = 0; i < keyed.size(); ++i) versions[i] = std::move(keyed[i].second);
}

// Derives the game version from a NeoForge version, or none if the form is not known. A suffix
// after the first dash is dropped when it is one word, so `20.4.80-beta` gives 1.20.4; a suffix
// with a dot or another dash, like `beta.1`, gives none.
std::optional<std::string> neoforge_game_version(std::string_view version) {
  std::string_view main = version;
  if (auto dash = version.find('-'); dash != std::string_view::npos) {
    std::string_view suffix = version.substr(dash + 1);
    bool word = !suffix.empty() && std::all_of(suffix.begin(), suffix.end(), [](char c) {
      return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
    if (!word) return std::nullopt;
    main = version.substr(0, dash);
  }
  auto pieces = split(main, '.');
  if (!std::all_of(pieces.begin(), pieces.end(), all_digits)) return std::nullopt;
  auto text = [](std::string_view piece) { return std::string(piece); };
  if (pieces.size() == 4) {
    if (pieces[2] != "0") return text(pieces[0]) + "." + text(pieces[1]) + "." + text(pieces[2]);
    if (pieces[1] != "0") return text(pieces[0]) + "." + text(pieces[1]);
    return text(pieces[0]);
  }
  // With three pieces the leading `1.` is left out of the NeoForge version: `21.1.5` gives 1.21.1,
  // and `21.0.3` gives 1.21.
  if (pieces.size() == 3) {
    if (pieces[1] == "0") return "1." + text(pieces[0]);
    return "1." + text(pieces[0]) + "." + text(pieces[1]);
  }
  return std::nullopt;
}

// Names are matched exactly, case included, and every name other than Fabric, Quilt and Forge is
// handled as NeoForge.
std::expected<std::vector<std::string>, Error> loader_versions(
    LoaderVersionLists& lists, shared::HttpClient& http, std::string_view loader_name,
    const std::string& game_version, const shared::Endpoints& endpoints, const MetadataWait& wait) {
  std::vector<std::string> out;
  if (loader_name == "Fabric") {
    auto list = fabric_loader_versions(http, game_version, endpoints, wait);
    if (!list) return std::unexpected(list.error());
    for (auto& entry : *list) out.push_back(std::move(entry.loader.version));
  } else if (loader_name == "Quilt") {
    auto list = quilt_loader_versions(http, game_version, endpoints, wait);
    if (!list) return std::unexpected(list.error());
    for (auto& entry : *list) out.push_back(std::move(entry.loader.version));
  } else if (loader_name == "Forge") {
    auto map = lists.forge_version_map(http, endpoints, wait);
    if (!map) return std::unexpected(map.error());
    out = forge_list(*map, game_version);
  } else {
    auto list = lists.neoforge_versions(http, endpoints, wait);
    if (!list) return std::unexpected(list.error());
    for (auto& entry : *list) {
      // A version of unknown form yields none, which equals no game version, so it is left out.
      // Moving the entry is fine because `list` is this call's own copy.
      if (neoforge_game_version(entry) == game_version) out.push_back(std::move(entry));
    }
  }
  return out;
}

LoaderVersionsResult load_loader_versions(LoaderVersionLists& lists, shared::HttpClient& http,
                                          std::string loader_name, std::string game_version,
                                          const shared::Endpoints& endpoints,
                                          const MetadataWait& wait) {
  // The names are only read here and moved on the next line, so this call must stay first. A
  // failure travels inside the result, together with the loader and game version it belongs to.
  auto versions = loader_versions(lists, http, loader_name, game_version, endpoints, wait);
  return {std::move(loader_name), std::move(game_version), std::move(versions)};
}

}  // namespace install
