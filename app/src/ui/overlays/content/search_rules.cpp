/*
 * Turns the overlay state into what an online search needs: cache keys, a request that copies the
 * filters, grid entries, page buttons and filter chips. A search starts with snapshot, which
 * stamps the request with both keys; result_of later shapes each project found. The filter panel
 * is described by filter_groups and version_row and changed through toggle_filter, which edits the
 * same selections that snapshot reads. Chip widths reported through note_chip_width feed
 * chip_flow_height and version_offset, so both results are provisional until the chips are
 * measured. Nothing here locks, so the state has to stay on one thread during a call.
 */
#include "ui/overlays/content/search_rules.hpp"

#include <algorithm>

#include "shared/text.hpp"
#include "shared/utf8.hpp"

namespace ui::overlays::content::search {

namespace {

// The separator goes before each item except the first, so an empty list gives an empty string and
// a single item stands alone.
std::string join(const std::vector<std::string>& items, std::string_view separator) {
  std::string out;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out += separator;
    out += items[i];
  }
  return out;
}

// Exact, case-sensitive match; values have to be stored in the spelling the chips use.
bool contains(const std::vector<std::string>& list, std::string_view value) {
  return std::ranges::find(list, value) != list.end();
}

// Each pair is the value kept in selected_categories, then the label key. Here both are the same
// word. The table's order is the order of the chips.
const std::vector<Category> kModrinthMods = {{"adventure", "adventure"},
                                             {"cursed", "cursed"},
                                             {"decoration", "decoration"},
                                             {"economy", "economy"},
                                             {"equipment", "equipment"},
                                             {"food", "food"},
                                             {"game-mechanics", "game-mechanics"},
                                             {"library", "library"},
                                             {"magic", "magic"},
                                             {"management", "management"},
                                             {"minigame", "minigame"},
                                             {"mobs", "mobs"},
                                             {"optimization", "optimization"},
                                             {"social", "social"},
                                             {"storage", "storage"},
                                             {"technology", "technology"},
                                             {"transportation", "transportation"},
                                             {"utility", "utility"},
                                             {"worldgen", "worldgen"}};
const std::vector<Category> kModrinthPacks = {{"faithful", "faithful"},
                                              {"16x", "16x"},
                                              {"32x", "32x"},
                                              {"64x", "64x"},
                                              {"128x", "128x"},
                                              {"256x", "256x"},
                                              {"photo-realistic", "photo-realistic"},
                                              {"semi-realistic", "semi-realistic"},
                                              {"simple", "simple"},
                                              {"modern", "modern"},
                                              {"theme-based", "theme-based"},
                                              {"classic", "classic"},
                                              {"dark", "dark"},
                                              {"medieval", "medieval"},
                                              {"anime", "anime"},
                                              {"cartoon", "cartoon"},
                                              {"pixel-art", "pixel-art"},
                                              {"vanilla-plus", "vanilla-plus"},
                                              {"utility", "utility"},
                                              {"other", "other"}};
const std::vector<Category> kModrinthModpacks = {
    {"adventure", "adventure"},       {"challenging", "challenging"},   {"combat", "combat"},
    {"kitchen-sink", "kitchen-sink"}, {"lightweight", "lightweight"},   {"magic", "magic"},
    {"multiplayer", "multiplayer"},   {"optimization", "optimization"}, {"quests", "quests"},
    {"technology", "technology"}};
// On CurseForge the value is a number and differs from the label key. It is kept as text because
// selected_categories holds strings for both platforms.
const std::vector<Category> kCurseForgeMods = {
    {"422", "adventure-rpg"}, {"434", "armor-weapons-tools"},
    {"406", "world-gen"},     {"412", "technology"},
    {"419", "magic"},         {"420", "storage"},
    {"421", "library-api"},   {"423", "map-information"},
    {"5191", "utility-qol"},  {"435", "server-utility"},
    {"436", "mc-food"},       {"6814", "performance"},
    {"6821", "bug-fixes"},    {"4558", "redstone"},
    {"424", "cosmetic"},      {"425", "mc-miscellaneous"}};
const std::vector<Category> kCurseForgePacks = {
    {"4252", "crafted"}, {"4255", "photo-realistic"}, {"4259", "semi-realistic"},
    {"4256", "simple"},  {"4258", "traditional"},     {"4253", "animated"},
    {"4254", "modern"},  {"4257", "themed"},          {"4261", "mod-support"},
    {"4264", "rpg"},     {"4266", "gameplay"},        {"4268", "gui"},
    {"4269", "sound"},   {"4270", "environment"},     {"4271", "world-gen"},
    {"4273", "blocks"},  {"4274", "items"},           {"4275", "mobs"},
    {"4276", "weather"}};
// A label key may appear in several tables, as "magic" does, and then shares one label; the value
// beside it belongs to this kind alone.
const std::vector<Category> kCurseForgeModpacks = {
    {"4472", "tech"},        {"4473", "magic"},
    {"4474", "sci-fi"},      {"4475", "adventure-and-rpg"},
    {"4476", "exploration"}, {"4477", "mini-game"},
    {"4478", "quests"},      {"4479", "hardcore"},
    {"4480", "map-based"},   {"4481", "small-light"},
    {"4482", "extra-large"}, {"4483", "combat"},
    {"4484", "multiplayer"}, {"4487", "ftb"},
    {"4736", "skyblock"},    {"5128", "vanilla-plus"},
    {"7418", "horror"},      {"9243", "expert"}};

}  // namespace

// An unknown kind falls back to mods, as it does in categories(), so the key and the chips agree.
std::string_view kind_id(std::uint8_t kind) {
  switch (kind) {
    case kKindResourcePacks:
      return "resourcepacks";
    case kKindPacks:
      return "packs";
    default:
      return "mods";
  }
}

std::string_view platform_id(std::uint8_t platform) {
  return platform == kCurseForge ? "curseforge" : "modrinth";
}

// Names one of the lists, for example "packs:curseforge". The filters are not part of it, so the
// list keeps one ListSearch record whatever is selected.
std::string list_key(std::uint8_t kind, std::uint8_t platform) {
  return std::string(kind_id(kind)) + ":" + std::string(platform_id(platform));
}

// Everything that tells one question from another, in a fixed order: mods on Modrinth, page 2,
// query " map " and loader fabric give "mods|modrinth|2|map|fabric||". The query is trimmed, so
// outer blanks do not make a new key. Selections are joined in the order they were picked, so
// fabric then quilt and quilt then fabric are two keys.
std::string request_key(const ContentOverlayState& state, std::uint64_t page) {
  return std::string(kind_id(state.content_kind)) + "|" + std::string(platform_id(state.platform)) +
         "|" + std::to_string(page) + "|" + std::string(shared::utf8::trim(state.query)) + "|" +
         join(state.selected_loaders, ",") + "|" + join(state.selected_versions, ",") + "|" +
         join(state.selected_categories, ",");
}

// Copies all it needs, so the fetch can run on another thread without reading the state. The
// generation is left at 0, and favorites_only is carried neither here nor in the key.
SearchRequest snapshot(const ContentOverlayState& state, std::uint64_t page) {
  SearchRequest request;
  request.input.query = state.query;
  request.input.loaders = state.selected_loaders;
  request.input.versions = state.selected_versions;
  request.input.categories = state.selected_categories;
  request.input.page = page;
  // The casts keep the raw numbers, so the use case's Platform and Kind enums must number their
  // values as the overlay's constants do.
  request.input.platform = static_cast<usecases::instance_content::Platform>(state.platform);
  request.input.kind = static_cast<usecases::instance_content::Kind>(state.content_kind);
  request.list_key = list_key(state.content_kind, state.platform);
  request.request_key = request_key(state, page);
  return request;
}

SearchResult result_of(const usecases::instance_content::FoundProject& project,
                       std::uint8_t platform) {
  SearchResult result;
  auto& entry = result.entry;
  entry.key = project.id;
  entry.link = project.link;
  entry.title = project.title;
  entry.subtitle = "by " + join(project.authors, ",");
  entry.description = project.summary;
  for (const auto& loader : project.loaders) {
    // A loader that loader_chip does not know gets no chip; the rest of the entry is unaffected.
    if (auto kind = loader_chip(loader))
      entry.chips.push_back({.text = capitalize_first(loader), .kind = *kind});
  }
  if (project.game_version)
    entry.chips.push_back({.text = *project.game_version, .kind = ChipKind::Version});
  entry.icon_url = project.icon_url;
  entry.actions = "favorite";
  result.target = {project.id, platform};
  return result;
}

// c is the current page and n the page count. Above 15 pages the row always has 15 entries, gaps
// included, so its length does not change while paging. With n = 20, page 7 gives 1-13, gap, 20;
// page 8 gives 1, gap, 3-13, gap, 20; page 14 gives 1, gap, 8-20.
std::vector<PageButtonSpec> page_buttons(std::uint64_t c, std::uint64_t n) {
  std::vector<PageButtonSpec> out;
  auto number = [&](std::uint64_t page) {
    out.push_back({std::to_string(page), static_cast<int>(page)});
  };
  // A gap carries page -1, which no real page has, as pages start at 1.
  auto gap = [&] { out.push_back({"\u2026", -1}); };
  auto range = [&](std::uint64_t from, std::uint64_t to) {
    for (auto p = from; p <= to; ++p) number(p);
  };
  if (n == 0) return out;
  if (n <= 15) {
    range(1, n);
  } else if (c <= 7) {
    range(1, 13);
    gap();
    number(n);
  } else if (c < n - 6) {
    // Here n is at least 16 and c at least 8, so neither n - 6 nor c - 5 can wrap below zero in
    // unsigned arithmetic.
    number(1);
    gap();
    range(c - 5, c + 5);
    gap();
    number(n);
  } else {
    number(1);
    gap();
    range(n - 12, n);
  }
  return out;
}

// Rounds up: with 20 results a page, 41 results make 3 pages. No results still count as one page,
// so page_buttons gets at least 1 from here.
std::uint64_t page_count_of(std::uint64_t total) {
  return std::max<std::uint64_t>(1, (total + kPageSize - 1) / kPageSize);
}

// The returned reference is to a table that lives as long as the program, so callers may keep it.
const std::vector<Category>& categories(std::uint8_t kind, std::uint8_t platform) {
  if (platform == kCurseForge) {
    if (kind == kKindResourcePacks) return kCurseForgePacks;
    if (kind == kKindPacks) return kCurseForgeModpacks;
    return kCurseForgeMods;
  }
  if (kind == kKindResourcePacks) return kModrinthPacks;
  if (kind == kKindPacks) return kModrinthModpacks;
  return kModrinthMods;
}

const std::vector<std::string_view>& loader_ids() {
  static const std::vector<std::string_view> ids = {"fabric", "forge", "neoforge", "quilt"};
  return ids;
}

// The text is the version itself, so label_from_key is off and no label is looked up for it.
std::vector<FilterValueSpec> version_row(const ContentOverlayState& state) {
  std::vector<FilterValueSpec> row;
  for (const auto& version : state.available_versions) {
    row.push_back({.accent = "minecraft-version",
                   .text = version,
                   .value = version,
                   .selected = contains(state.selected_versions, version),
                   .label_from_key = false});
  }
  return row;
}

// The order of the groups is relied on by version_group_index: loader, version, category, with
// loader left out for resource packs. Change both together.
std::vector<FilterGroupSpec> filter_groups(const ContentOverlayState& state) {
  std::vector<FilterGroupSpec> groups;
  if (state.content_kind != kKindResourcePacks) {
    FilterGroupSpec loaders{.id = "loader"};
    for (auto id : loader_ids()) {
      loaders.values.push_back({.accent = std::string(id),
                                .label_key = std::string(id),
                                .value = std::string(id),
                                .selected = contains(state.selected_loaders, id)});
    }
    groups.push_back(std::move(loaders));
  }
  // The strip carries no values here; its chips come from version_row.
  groups.push_back({.id = "version", .is_version_strip = true});
  FilterGroupSpec category{.id = "category"};
  for (const auto& entry : categories(state.content_kind, state.platform)) {
    category.values.push_back({.label_key = std::string(entry.slug),
                               .value = std::string(entry.value),
                               .selected = contains(state.selected_categories, entry.value)});
  }
  // Favourites sits among the categories as the last chip, but its selected mark comes from the
  // favorites_only flag, not from selected_categories.
  category.values.push_back({.accent = std::string(kFavorites),
                             .label_key = std::string(kFavorites),
                             .value = std::string(kFavorites),
                             .selected = state.favorites_only});
  groups.push_back(std::move(category));
  return groups;
}

int version_group_index(std::uint8_t kind) {
  return kind == kKindResourcePacks ? 0 : 1;
}

// Only the value is given, so its list is worked out by lookup: known versions and loaders first,
// then favourites, and whatever remains is a category.
void toggle_filter(ContentOverlayState& state, const std::string& value) {
  // Both calls return the same static vector, which is what makes comparing their iterators valid.
  const bool is_loader = std::ranges::find(loader_ids(), value) != loader_ids().end();
  std::vector<std::string>* target = nullptr;
  if (contains(state.available_versions, value)) {
    // A name found among both the versions and the loaders counts as a loader.
    target = is_loader ? &state.selected_loaders : &state.selected_versions;
  } else if (is_loader) {
    target = &state.selected_loaders;
  } else if (value == kFavorites) {
    state.favorites_only = !state.favorites_only;
    return;
  } else {
    // Touching a category, even to remove it, turns favourites off; turning favourites on leaves
    // the chosen categories in place.
    state.favorites_only = false;
    target = &state.selected_categories;
  }
  auto found = std::ranges::find(*target, value);
  if (found != target->end()) {
    target->erase(found);
  } else {
    target->push_back(value);
  }
}

// Adds to the selections and clears none. The signature is kept per list, so filters the user
// removes afterwards are not put back until the instance's loader or version changes.
void apply_instance_defaults(ContentOverlayState& state, const std::string& key,
                             const instance::InstanceRuntime& runtime) {
  const std::string loader = runtime.mod_loader_type
                                 ? std::string(instance::to_string(*runtime.mod_loader_type))
                                 : std::string();
  // With no loader and version 1.20.1 this is "|1.20.1". The separator keeps it from ever being
  // empty, so it differs from a new list's blank signature and the first call goes through.
  const std::string signature = loader + "|" + runtime.minecraft;
  auto& list = state.list_searches[key];
  if (list.instance_signature == signature) return;
  list.instance_signature = signature;
  if (runtime.mod_loader_type && state.content_kind != kKindResourcePacks) {
    // Lower case, because the loader chips are matched exactly against ids such as "fabric".
    state.selected_loaders.push_back(shared::text::ascii_lower(loader));
  }
  if (!runtime.minecraft.empty()) state.selected_versions.push_back(runtime.minecraft);
}

// Places the chips as the panel wraps them. A grid width of 400 leaves 290: two chips of 100 take
// 206, a third would reach 312 and wraps, giving 2 x 20 + 6 = 46. An empty group is still one line
// high.
float chip_flow_height(const ContentOverlayState& state, const std::vector<std::string>& values) {
  const float available = std::max(static_cast<float>(state.grid_width) - kChipReservedWidth, 0.0f);
  int lines = 1;
  float x = 0;
  for (const auto& value : values) {
    auto found = state.chip_widths.find(value);
    // A chip not measured yet counts as zero wide, so the height can grow once its width is
    // reported.
    const float w = found == state.chip_widths.end() ? 0.0f : found->second;
    // The x > 0 test keeps a chip wider than the panel on the line it starts, instead of leaving
    // an empty line above it.
    if (x > 0 && x + kChipGap + w > available) {
      ++lines;
      x = w;
    } else {
      x += w + (x > 0 ? kChipGap : 0.0f);
    }
  }
  return kChipLineHeight * static_cast<float>(lines) + kChipGap * static_cast<float>(lines - 1);
}

// Adds up the chips of the pages before the current one, each with its gap: on page 1, counted
// from 0, six chips of 40 give 6 x 46 = 276. The end is capped at the widths known so far, so a
// late measurement cannot cause a read past the vector.
float version_offset(const ContentOverlayState& state) {
  const auto end = std::min<std::uint64_t>(state.version_chip_widths.size(),
                                           state.version_page * kVersionsPerPage);
  float offset = 0;
  for (std::uint64_t i = 0; i < end; ++i) offset += state.version_chip_widths[i] + kChipGap;
  return offset;
}

// Rounds up: 13 versions make 3 pages. Unlike page_count_of, an empty list gives 0.
std::uint64_t version_page_count(const ContentOverlayState& state) {
  return (state.available_versions.size() + kVersionsPerPage - 1) / kVersionsPerPage;
}

// Pages count from 0, so the version at index 13 is on page 13 / 6 = 2. A selected version missing
// from the list also gives page 0.
std::uint64_t page_of_selected_version(const ContentOverlayState& state) {
  if (state.selected_versions.empty()) return 0;
  const auto& versions = state.available_versions;
  auto found = std::find(versions.begin(), versions.end(), state.selected_versions.front());
  if (found == versions.end()) return 0;
  return static_cast<std::uint64_t>(found - versions.begin()) / kVersionsPerPage;
}

// A version's width is kept twice: by index for version_offset and by value for chip_flow_height.
// Reporting the same width again returns false for both, so repeated reports ask for no refresh.
std::pair<bool, bool> note_chip_width(ContentOverlayState& state, const std::string& value,
                                      float width) {
  bool offset_stale = false;
  const auto& versions = state.available_versions;
  if (auto found = std::find(versions.begin(), versions.end(), value); found != versions.end()) {
    const auto index = static_cast<std::size_t>(found - versions.begin());
    // Reports may come in any order; slots skipped by the resize hold 0 until their own chip
    // reports.
    if (state.version_chip_widths.size() < index + 1) state.version_chip_widths.resize(index + 1);
    const float old = state.version_chip_widths[index];
    state.version_chip_widths[index] = width;
    // Chips on later pages do not move the row yet. On page 1 only indexes 0 to 11 count, which
    // takes in the page shown as well as the one before it.
    offset_stale = width != old && index < (state.version_page + 1) * kVersionsPerPage;
  }
  // try_emplace leaves an existing width alone, so the old value can still be compared below.
  auto [slot, inserted] = state.chip_widths.try_emplace(value, width);
  bool changed = inserted;
  if (!inserted && slot->second != width) {
    slot->second = width;
    changed = true;
  }
  return {offset_stale, changed};
}

// The platform prefix keeps equal ids from the two platforms apart in the shared translations map.
std::string translation_key(std::uint8_t platform, std::string_view id) {
  return std::string(platform_id(platform)) + ":" + std::string(id);
}

// Keeps the order in which ids first appear: "a", "", "b", "a" with "b" already translated gives
// just "a".
std::vector<std::string> untranslated_ids(const ContentOverlayState& state, std::uint8_t platform,
                                          const std::vector<std::string>& ids) {
  std::vector<std::string> kept;
  for (const auto& id : ids) {
    if (id.empty() || state.translations.contains(translation_key(platform, id))) continue;
    if (std::find(kept.begin(), kept.end(), id) != kept.end()) continue;
    kept.push_back(id);
  }
  return kept;
}

}  // namespace ui::overlays::content::search
