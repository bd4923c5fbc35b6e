#include "ui/overlays/content/search_rules.hpp"

#include <algorithm>
#include <array>
#include <charconv>

#include "shared/text.hpp"
#include "shared/url.hpp"
#include "shared/utf8.hpp"

namespace ui::overlays::content::search {

namespace {

using nlohmann::json;

std::string text_of(const json& object, std::string_view key) {
  if (!object.is_object()) return {};
  auto found = object.find(key);
  if (found == object.end() || !found->is_string()) return {};
  return found->get<std::string>();
}

const json* at_pointer(const json& value, const char* pointer) {
  const json::json_pointer ptr(pointer);
  if (!value.contains(ptr)) return nullptr;
  return &value.at(ptr);
}

std::string join(const std::vector<std::string>& items, std::string_view separator) {
  std::string out;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out += separator;
    out += items[i];
  }
  return out;
}

std::uint64_t offset_of(std::uint64_t page) {
  return (std::max<std::uint64_t>(page, 1) - 1) * kPageSize;
}

bool contains(const std::vector<std::string>& list, std::string_view value) {
  return std::ranges::find(list, value) != list.end();
}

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

std::string_view modrinth_project_type(std::uint8_t kind) {
  switch (kind) {
    case kKindResourcePacks:
      return "resourcepack";
    case kKindPacks:
      return "modpack";
    default:
      return "mod";
  }
}

std::uint32_t curseforge_class_id(std::uint8_t kind) {
  switch (kind) {
    case kKindResourcePacks:
      return 12;
    case kKindPacks:
      return 4471;
    default:
      return 6;
  }
}

std::string list_key(std::uint8_t kind, std::uint8_t platform) {
  return std::string(kind_id(kind)) + ":" + std::string(platform_id(platform));
}

std::string request_key(const ContentOverlayState& state, std::uint64_t page) {
  return std::string(kind_id(state.content_kind)) + "|" + std::string(platform_id(state.platform)) +
         "|" + std::to_string(page) + "|" + std::string(shared::utf8::trim(state.query)) + "|" +
         join(state.selected_loaders, ",") + "|" + join(state.selected_versions, ",") + "|" +
         join(state.selected_categories, ",");
}

SearchRequest snapshot(const ContentOverlayState& state, std::uint64_t page) {
  SearchRequest request;
  request.query = state.query;
  request.selected_loaders = state.selected_loaders;
  request.selected_versions = state.selected_versions;
  request.selected_categories = state.selected_categories;
  request.page = page;
  request.platform = state.platform;
  request.kind = state.content_kind;
  request.list_key = list_key(state.content_kind, state.platform);
  request.request_key = request_key(state, page);
  return request;
}

std::optional<int> curseforge_loader_type(std::string_view loader) {
  if (loader == "forge") return 1;
  if (loader == "fabric") return 4;
  if (loader == "quilt") return 5;
  if (loader == "neoforge") return 6;
  return std::nullopt;
}

std::vector<int> curseforge_loader_types(const std::vector<std::string>& loaders) {
  std::vector<int> out;
  for (const auto& loader : loaders) {
    if (out.size() == 5) break;
    if (auto number = curseforge_loader_type(loader)) out.push_back(*number);
  }
  return out;
}

modrinth::SearchParams modrinth_params(const SearchRequest& request) {
  modrinth::SearchParams params;
  const auto query = shared::utf8::trim(request.query);
  if (!query.empty()) params.query = std::string(query);
  json facets = json::array();
  facets.push_back({"project_type:" + std::string(modrinth_project_type(request.kind))});
  auto group = [&](const std::vector<std::string>& values, std::string_view prefix) {
    json list = json::array();
    for (const auto& value : values) list.push_back(std::string(prefix) + value);
    facets.push_back(std::move(list));
  };
  if (request.kind != kKindResourcePacks && !request.selected_loaders.empty()) {
    group(request.selected_loaders, "categories:");
  }
  if (!request.selected_versions.empty()) group(request.selected_versions, "versions:");
  if (!request.selected_categories.empty()) group(request.selected_categories, "categories:");
  params.facets = facets.dump(-1, ' ', false, json::error_handler_t::replace);
  params.offset = offset_of(request.page);
  params.limit = kPageSize;
  return params;
}

json curseforge_query(const SearchRequest& request) {
  json query = json::object();
  query["gameId"] = kMinecraftGameId;
  query["classId"] = curseforge_class_id(request.kind);
  query["index"] = offset_of(request.page);
  query["pageSize"] = kPageSize;
  const auto text = shared::utf8::trim(request.query);
  if (!text.empty()) query["searchFilter"] = std::string(text);
  if (!request.selected_versions.empty()) {
    json versions = json::array();
    for (std::size_t i = 0; i < request.selected_versions.size() && i < 4; ++i) {
      versions.push_back(request.selected_versions[i]);
    }
    query["gameVersions"] = versions.dump(-1, ' ', false, json::error_handler_t::replace);
  }
  if (request.kind != kKindResourcePacks && !request.selected_loaders.empty()) {
    // The first five selected loaders, each mapped; unknown ids drop out.
    json numbers = json::array();
    for (std::size_t i = 0; i < request.selected_loaders.size() && i < 5; ++i) {
      if (auto number = curseforge_loader_type(request.selected_loaders[i])) {
        numbers.push_back(*number);
      }
    }
    query["modLoaderTypes"] = numbers.dump();
  }
  if (!request.selected_categories.empty()) {
    json ids = json::array();
    for (const auto& category : request.selected_categories) {
      std::uint64_t id = 0;
      const auto* end = category.data() + category.size();
      auto [ptr, ec] = std::from_chars(category.data(), end, id);
      if (!category.empty() && ec == std::errc() && ptr == end) ids.push_back(id);
    }
    query["categoryIds"] = ids.dump();
  }
  return query;
}

std::optional<SearchResult> read_modrinth_hit(const json& hit, std::uint8_t kind,
                                              std::string_view website) {
  if (!hit.is_object()) return std::nullopt;
  const std::string id = text_of(hit, "project_id");
  if (id.empty()) return std::nullopt;
  SearchResult result;
  auto& entry = result.entry;
  entry.key = id;
  auto type = hit.find("project_type");
  const std::string project_type = type != hit.end() && type->is_string()
                                       ? type->get<std::string>()
                                       : std::string(modrinth_project_type(kind));
  std::string base(website);
  while (!base.empty() && base.back() == '/') base.pop_back();
  entry.link = base + "/" + shared::encode_segment(project_type) + "/" +
               shared::encode_segment(text_of(hit, "slug"));
  entry.title = text_of(hit, "title");
  entry.subtitle = "by " + text_of(hit, "author");
  entry.description = text_of(hit, "description");
  auto categories = hit.find("categories");
  if (kind != kKindResourcePacks && categories != hit.end() && categories->is_array()) {
    for (std::string_view loader : {"fabric", "forge", "quilt", "neoforge"}) {
      bool present = std::ranges::any_of(*categories, [&](const json& c) {
        return c.is_string() && c.get_ref<const std::string&>() == loader;
      });
      if (present) {
        entry.chips.push_back(
            {.text = capitalize_first(loader), .kind = "loader-" + std::string(loader)});
      }
    }
  }
  auto icon = hit.find("icon_url");
  if (icon != hit.end() && icon->is_string()) entry.icon_url = icon->get<std::string>();
  entry.actions = "favorite";
  result.target = {id, kModrinth};
  return result;
}

std::optional<SearchResult> read_curseforge_mod(const json& record) {
  if (!record.is_object()) return std::nullopt;
  auto id_member = record.find("id");
  if (id_member == record.end() || !id_member->is_number_integer()) return std::nullopt;
  if (!id_member->is_number_unsigned() && id_member->get<std::int64_t>() < 0) return std::nullopt;
  const std::string id = std::to_string(id_member->get<std::uint64_t>());
  SearchResult result;
  auto& entry = result.entry;
  entry.key = id;
  if (const auto* site = at_pointer(record, "/links/websiteUrl"); site && site->is_string()) {
    entry.link = site->get<std::string>();
  }
  entry.title = text_of(record, "name");
  std::vector<std::string> names;
  if (auto authors = record.find("authors"); authors != record.end() && authors->is_array()) {
    for (const auto& author : *authors) {
      if (author.is_object() && author.contains("name") && author["name"].is_string()) {
        names.push_back(author["name"].get<std::string>());
      }
    }
  }
  entry.subtitle = "by " + join(names, ",");
  entry.description = text_of(record, "summary");
  if (const auto* version = at_pointer(record, "/latestFilesIndexes/0/gameVersion");
      version && version->is_string()) {
    entry.chips.push_back({.text = version->get<std::string>(), .kind = "version"});
  }
  if (const auto* logo = at_pointer(record, "/logo/url"); logo && logo->is_string()) {
    entry.icon_url = logo->get<std::string>();
  }
  entry.actions = "favorite";
  result.target = {id, kCurseForge};
  return result;
}

ReadReply read_modrinth_reply(const json& reply, std::uint8_t kind, std::string_view website) {
  ReadReply out;
  if (!reply.is_object()) return out;
  if (auto total = reply.find("total_hits"); total != reply.end() && total->is_number_unsigned()) {
    out.total = total->get<std::uint64_t>();
  }
  if (auto hits = reply.find("hits"); hits != reply.end() && hits->is_array()) {
    for (const auto& hit : *hits) {
      if (auto result = read_modrinth_hit(hit, kind, website)) out.results.push_back(*result);
    }
  }
  return out;
}

ReadReply read_curseforge_reply(const json& reply) {
  ReadReply out;
  if (!reply.is_object()) return out;
  if (const auto* total = at_pointer(reply, "/pagination/totalCount");
      total && total->is_number_integer()) {
    if (total->is_number_unsigned() || total->get<std::int64_t>() > 0) {
      out.total = total->get<std::uint64_t>();
    }
  }
  if (auto data = reply.find("data"); data != reply.end() && data->is_array()) {
    for (const auto& record : *data) {
      if (auto result = read_curseforge_mod(record)) out.results.push_back(*result);
    }
  }
  return out;
}

std::vector<PageButtonSpec> page_buttons(std::uint64_t c, std::uint64_t n) {
  std::vector<PageButtonSpec> out;
  auto number = [&](std::uint64_t page) {
    out.push_back({std::to_string(page), static_cast<int>(page)});
  };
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

std::uint64_t page_count_of(std::uint64_t total) {
  return std::max<std::uint64_t>(1, (total + kPageSize - 1) / kPageSize);
}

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
  groups.push_back({.id = "version", .is_version_strip = true});
  FilterGroupSpec category{.id = "category"};
  for (const auto& entry : categories(state.content_kind, state.platform)) {
    category.values.push_back({.label_key = std::string(entry.slug),
                               .value = std::string(entry.value),
                               .selected = contains(state.selected_categories, entry.value)});
  }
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

void toggle_filter(ContentOverlayState& state, const std::string& value) {
  const bool is_loader = std::ranges::find(loader_ids(), value) != loader_ids().end();
  std::vector<std::string>* target = nullptr;
  if (contains(state.available_versions, value)) {
    target = is_loader ? &state.selected_loaders : &state.selected_versions;
  } else if (is_loader) {
    target = &state.selected_loaders;
  } else if (value == kFavorites) {
    state.favorites_only = !state.favorites_only;
    return;
  } else {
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

void apply_instance_defaults(ContentOverlayState& state, const std::string& key,
                             const instance::InstanceRuntime& runtime) {
  const std::string loader = runtime.mod_loader_type
                                 ? std::string(instance::to_string(*runtime.mod_loader_type))
                                 : std::string();
  const std::string signature = loader + "|" + runtime.minecraft;
  auto& list = state.list_searches[key];
  if (list.instance_signature == signature) return;
  list.instance_signature = signature;
  if (runtime.mod_loader_type && state.content_kind != kKindResourcePacks) {
    state.selected_loaders.push_back(shared::text::ascii_lower(loader));
  }
  if (!runtime.minecraft.empty()) state.selected_versions.push_back(runtime.minecraft);
}

std::vector<std::uint32_t> version_parts(std::string_view version) {
  std::vector<std::uint32_t> parts;
  std::size_t start = 0;
  while (true) {
    const auto dot = version.find('.', start);
    auto part =
        version.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
    if (!part.empty() && part.front() == '+') part.remove_prefix(1);
    std::uint32_t number = 0;
    auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), number);
    if (part.empty() || ec != std::errc() || ptr != part.data() + part.size()) number = 0;
    parts.push_back(number);
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  return parts;
}

float chip_flow_height(const ContentOverlayState& state, const std::vector<std::string>& values) {
  const float available = std::max(static_cast<float>(state.grid_width) - kChipReservedWidth, 0.0f);
  int lines = 1;
  float x = 0;
  for (const auto& value : values) {
    auto found = state.chip_widths.find(value);
    const float w = found == state.chip_widths.end() ? 0.0f : found->second;
    if (x > 0 && x + kChipGap + w > available) {
      ++lines;
      x = w;
    } else {
      x += w + (x > 0 ? kChipGap : 0.0f);
    }
  }
  return kChipLineHeight * static_cast<float>(lines) + kChipGap * static_cast<float>(lines - 1);
}

float version_offset(const ContentOverlayState& state) {
  const auto end = std::min<std::uint64_t>(state.version_chip_widths.size(),
                                           state.version_page * kVersionsPerPage);
  float offset = 0;
  for (std::uint64_t i = 0; i < end; ++i) offset += state.version_chip_widths[i] + kChipGap;
  return offset;
}

std::uint64_t version_page_count(const ContentOverlayState& state) {
  return (state.available_versions.size() + kVersionsPerPage - 1) / kVersionsPerPage;
}

std::uint64_t page_of_selected_version(const ContentOverlayState& state) {
  if (state.selected_versions.empty()) return 0;
  const auto& versions = state.available_versions;
  auto found = std::find(versions.begin(), versions.end(), state.selected_versions.front());
  if (found == versions.end()) return 0;
  return static_cast<std::uint64_t>(found - versions.begin()) / kVersionsPerPage;
}

std::pair<bool, bool> note_chip_width(ContentOverlayState& state, const std::string& value,
                                      float width) {
  bool offset_stale = false;
  const auto& versions = state.available_versions;
  if (auto found = std::find(versions.begin(), versions.end(), value); found != versions.end()) {
    const auto index = static_cast<std::size_t>(found - versions.begin());
    if (state.version_chip_widths.size() < index + 1) state.version_chip_widths.resize(index + 1);
    const float old = state.version_chip_widths[index];
    state.version_chip_widths[index] = width;
    offset_stale = width != old && index < (state.version_page + 1) * kVersionsPerPage;
  }
  auto [slot, inserted] = state.chip_widths.try_emplace(value, width);
  bool changed = inserted;
  if (!inserted && slot->second != width) {
    slot->second = width;
    changed = true;
  }
  return {offset_stale, changed};
}

std::string translation_key(std::uint8_t platform, std::string_view id) {
  return std::string(platform_id(platform)) + ":" + std::string(id);
}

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

std::vector<std::pair<std::string, std::string>> read_translations(const nlohmann::json& reply) {
  std::vector<std::pair<std::string, std::string>> pairs;
  if (!reply.is_array()) return pairs;
  for (const auto& entry : reply) {
    if (!entry.is_object()) continue;
    std::string id;
    if (auto p = entry.find("project_id"); p != entry.end() && p->is_string()) {
      id = p->get<std::string>();
    } else if (auto m = entry.find("modid"); m != entry.end() && m->is_number_unsigned()) {
      id = std::to_string(m->get<std::uint64_t>());
    }
    auto t = entry.find("translated");
    if (id.empty() || t == entry.end() || !t->is_string() || t->get<std::string>().empty())
      continue;
    pairs.emplace_back(std::move(id), t->get<std::string>());
  }
  return pairs;
}

std::vector<std::string> release_versions(
    const std::vector<std::pair<std::string, std::string>>& entries) {
  struct Entry {
    std::string id;
    std::array<std::uint32_t, 3> key{};
  };
  std::vector<Entry> releases;
  for (const auto& [id, type] : entries) {
    if (type != "release") continue;
    Entry entry{id, {}};
    const auto parts = version_parts(id);
    for (std::size_t i = 0; i < 3 && i < parts.size(); ++i) entry.key[i] = parts[i];
    releases.push_back(std::move(entry));
  }
  std::stable_sort(releases.begin(), releases.end(),
                   [](const Entry& a, const Entry& b) { return a.key > b.key; });
  std::vector<std::string> out;
  for (auto& entry : releases) {
    if (!out.empty() && out.back() == entry.id) continue;
    out.push_back(std::move(entry.id));
  }
  return out;
}

}  // namespace ui::overlays::content::search
