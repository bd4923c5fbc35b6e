#pragma once
// The pure rules of the online search: keys, the requests to both platforms,
// the readers of their replies, the page buttons and the filters.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "instance/config.hpp"
#include "modrinth/client.hpp"
#include "ui/overlays/content/state.hpp"

namespace ui::overlays::content::search {

inline constexpr std::uint64_t kPageSize = 20;
inline constexpr std::uint32_t kMinecraftGameId = 432;

std::string_view kind_id(std::uint8_t kind);          // "mods", "resourcepacks", "packs"
std::string_view platform_id(std::uint8_t platform);  // "modrinth", "curseforge"
std::string_view modrinth_project_type(std::uint8_t kind);
std::uint32_t curseforge_class_id(std::uint8_t kind);

std::string list_key(std::uint8_t kind, std::uint8_t platform);
std::string request_key(const ContentOverlayState& state, std::uint64_t page);

// What one fetch carries; taken on the UI thread.
struct SearchRequest {
  std::string query;
  std::vector<std::string> selected_loaders;
  std::vector<std::string> selected_versions;
  std::vector<std::string> selected_categories;
  std::uint64_t page = 1;
  std::uint8_t platform = kModrinth;
  std::uint8_t kind = kKindMods;
  std::string list_key;
  std::string request_key;
  std::uint64_t generation = 0;
};

SearchRequest snapshot(const ContentOverlayState& state, std::uint64_t page);

std::optional<int> curseforge_loader_type(std::string_view loader);
// At most five numbers; names without one are passed over.
std::vector<int> curseforge_loader_types(const std::vector<std::string>& loaders);

modrinth::SearchParams modrinth_params(const SearchRequest& request);
nlohmann::json curseforge_query(const SearchRequest& request);

std::optional<SearchResult> read_modrinth_hit(const nlohmann::json& hit, std::uint8_t kind,
                                              std::string_view website);
std::optional<SearchResult> read_curseforge_mod(const nlohmann::json& record);

struct ReadReply {
  std::vector<SearchResult> results;
  std::uint64_t total = 0;
};
ReadReply read_modrinth_reply(const nlohmann::json& reply, std::uint8_t kind,
                              std::string_view website);
ReadReply read_curseforge_reply(const nlohmann::json& reply);

struct PageButtonSpec {
  std::string label;
  int page = -1;  // -1: a gap
  bool operator==(const PageButtonSpec&) const = default;
};
std::vector<PageButtonSpec> page_buttons(std::uint64_t current, std::uint64_t count);

// max(1, ceil(total / 20)).
std::uint64_t page_count_of(std::uint64_t total);

// The filters.
inline constexpr std::string_view kFavorites = "favorites";
struct FilterValueSpec {
  std::string accent, label_key, text, value;
  bool selected = false;
  bool label_from_key = true;
  bool operator==(const FilterValueSpec&) const = default;
};
struct FilterGroupSpec {
  std::string id;  // "loader", "version", "category"
  std::vector<FilterValueSpec> values;
  bool is_version_strip = false;
};
struct Category {
  std::string_view value;
  std::string_view slug;
};
const std::vector<Category>& categories(std::uint8_t kind, std::uint8_t platform);
const std::vector<std::string_view>& loader_ids();  // fabric, forge, neoforge, quilt

std::vector<FilterValueSpec> version_row(const ContentOverlayState& state);
std::vector<FilterGroupSpec> filter_groups(const ContentOverlayState& state);
int version_group_index(std::uint8_t kind);

// Adds or removes the value in the list it belongs to (or flips favourites).
void toggle_filter(ContentOverlayState& state, const std::string& value);

// Pre-sets a list's filters from the instance once per instance signature.
void apply_instance_defaults(ContentOverlayState& state, const std::string& list_key,
                             const instance::InstanceRuntime& runtime);

// The parts of a version text split at ".", each as an unsigned 32-bit number
// (0 when a part does not read as one).
std::vector<std::uint32_t> version_parts(std::string_view version);

// The chip layout of the filter panel and the paged version strip.
inline constexpr float kChipLineHeight = 20;
inline constexpr float kChipGap = 6;
inline constexpr float kChipReservedWidth = 110;
inline constexpr float kVersionGroupHeight = 26;
inline constexpr std::uint64_t kVersionsPerPage = 6;

// Height of a group's chips, wrapped at the panel width.
float chip_flow_height(const ContentOverlayState& state, const std::vector<std::string>& values);
// How far the version row is shifted to start at the current page.
float version_offset(const ContentOverlayState& state);
std::uint64_t version_page_count(const ContentOverlayState& state);
// The page holding the first selected version; 0 when there is none.
std::uint64_t page_of_selected_version(const ContentOverlayState& state);
// A chip's measured width: stored; returns (offset needs refreshing, heights
// need refreshing).
std::pair<bool, bool> note_chip_width(ContentOverlayState& state, const std::string& value,
                                      float width);

// Translated summaries: "modrinth:<id>" or "curseforge:<id>".
std::string translation_key(std::uint8_t platform, std::string_view id);
// The ids still to ask for: not empty, not translated yet, each once.
std::vector<std::string> untranslated_ids(const ContentOverlayState& state, std::uint8_t platform,
                                          const std::vector<std::string>& ids);
// (project id, translated text) pairs of the mirror's reply, in order.
std::vector<std::pair<std::string, std::string>> read_translations(const nlohmann::json& reply);

// Release ids of a manifest's entries, newest first by number, each once.
std::vector<std::string> release_versions(
    const std::vector<std::pair<std::string, std::string>>& entries);

}  // namespace ui::overlays::content::search
