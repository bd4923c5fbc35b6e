#pragma once
// The loader versions offered for a game version, for the create-instance
// dialog: Fabric and Quilt are asked on every choice; the Forge and NeoForge
// lists cover every game version and are kept for 1800 seconds by the
// LoaderVersionLists that fetched them.

#include <cstdint>
#include <expected>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "install/context.hpp"
#include "install/error.hpp"
#include "shared/endpoints.hpp"
#include "shared/http_client.hpp"
#include "version/loader_meta.hpp"
#include "version/timed_cache.hpp"

namespace install {

// In the order received.
[[nodiscard]] std::expected<std::vector<version::FabricLoaderArtifact>, Error>
fabric_loader_versions(shared::HttpClient& http, const std::string& game_version,
                       const shared::Endpoints& endpoints, const MetadataWait& wait);

// Sorted by loader version text, largest first, byte by byte (not as numbers).
[[nodiscard]] std::expected<std::vector<version::QuiltVersion>, Error> quilt_loader_versions(
    shared::HttpClient& http, const std::string& game_version, const shared::Endpoints& endpoints,
    const MetadataWait& wait);

// Game version to its Forge versions ("1.20.1-47.2.0"), newest first.
using ForgeVersionMap = std::map<std::string, std::vector<std::string>>;

// The two lists that cover every game version, each kept for 1800 seconds
// after the fetch that got it (a failed fetch keeps nothing). One lives as
// long as the dialog's controller; safe to use from several threads.
class LoaderVersionLists {
 public:
  // A copy of the kept map, fetched again when older than 1800 seconds.
  [[nodiscard]] std::expected<ForgeVersionMap, Error> forge_version_map(
      shared::HttpClient& http, const shared::Endpoints& endpoints, const MetadataWait& wait);

  // The neoforge artifact's versions followed by the older forge artifact's,
  // kept the same way.
  [[nodiscard]] std::expected<std::vector<std::string>, Error> neoforge_versions(
      shared::HttpClient& http, const shared::Endpoints& endpoints, const MetadataWait& wait);

 private:
  version::TimedCache<ForgeVersionMap> forge_;
  version::TimedCache<std::vector<std::string>> neoforge_;
};

// One piece of a Forge version's sort key: any number sorts below any text.
using VersionPart = std::variant<std::uint64_t, std::string>;

// The text cut at every '-' and '.', empty pieces dropped; digit-only pieces
// become numbers (saturating at the largest 64-bit value).
std::vector<VersionPart> forge_sort_key(std::string_view version);

// Largest key first; equal keys keep their order.
void sort_forge_versions(std::vector<std::string>& versions);

// The game version a NeoForge version belongs to ("21.1.77" gives "1.21.1",
// "21.0.167" gives "1.21", "26.1.0.5" gives "26.1"), or none.
std::optional<std::string> neoforge_game_version(std::string_view version);

// The version texts the dialog lists for one loader: `loader_name` "Fabric",
// "Quilt" or "Forge" (exactly), anything else meaning NeoForge.
[[nodiscard]] std::expected<std::vector<std::string>, Error> loader_versions(
    LoaderVersionLists& lists, shared::HttpClient& http, std::string_view loader_name,
    const std::string& game_version, const shared::Endpoints& endpoints, const MetadataWait& wait);

// A list handed back to the dialog, with the game version it was asked for:
// several choices may be in flight and answers arrive in any order.
struct LoaderVersionsResult {
  std::string loader_name;
  std::string game_version;
  std::expected<std::vector<std::string>, Error> versions;

  // Only an answer for the game version chosen now may replace the shown list.
  bool is_current(std::string_view chosen_game_version) const {
    return game_version == chosen_game_version;
  }
};

LoaderVersionsResult load_loader_versions(LoaderVersionLists& lists, shared::HttpClient& http,
                                          std::string loader_name, std::string game_version,
                                          const shared::Endpoints& endpoints,
                                          const MetadataWait& wait);

}  // namespace install
