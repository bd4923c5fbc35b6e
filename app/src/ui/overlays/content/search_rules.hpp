#pragma once
// The pure rules of the online search: keys, the question a list asks, its
// results as grid entries, the page buttons and the filters.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "instance/config.hpp"
#include "ui/overlays/content/state.hpp"
#include "usecases/instance_content/search.hpp"

namespace ui::overlays::content::search {

using usecases::instance_content::kPageSize;

std::string_view kind_id(std::uint8_t kind);          // "mods", "resourcepacks", "packs"
std::string_view platform_id(std::uint8_t platform);  // "modrinth", "curseforge"

std::string list_key(std::uint8_t kind, std::uint8_t platform);
std::string request_key(const ContentOverlayState& state, std::uint64_t page);

// What one fetch carries; taken on the UI thread.
struct SearchRequest {
  usecases::instance_content::SearchInput input;
  std::string list_key;
  std::string request_key;
  std::uint64_t generation = 0;
};

SearchRequest snapshot(const ContentOverlayState& state, std::uint64_t page);

// A found project as the result grid shows it, and what it stands for.
SearchResult result_of(const usecases::instance_content::FoundProject& project,
                       std::uint8_t platform);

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

}  // namespace ui::overlays::content::search
