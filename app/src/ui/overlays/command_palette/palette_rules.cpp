#include "ui/overlays/command_palette/palette_rules.hpp"

#include <algorithm>

#include "curseforge/client.hpp"
#include "ui/views/game/instance_match.hpp"

namespace ui::overlays::command_palette {

namespace {

using nlohmann::json;

// A missing key or a value that is not a string reads as "".
std::string text_field(const json& object, std::string_view key) {
  if (!object.is_object()) return {};
  auto found = object.find(key);
  if (found == object.end() || !found->is_string()) return {};
  return found->get<std::string>();
}

bool is_loader(std::string_view name) {
  return name == "fabric" || name == "forge" || name == "quilt" || name == "neoforge";
}

std::string subtitle_of(const instance::InstanceRuntime& runtime) {
  if (!runtime.mod_loader_type) return runtime.minecraft;
  return std::string(instance::to_string(*runtime.mod_loader_type)) + " · " + runtime.minecraft;
}

}  // namespace

const std::vector<PaletteCommand>& commands() {
  static const std::vector<PaletteCommand> table = {
      {"launch-instance", "Launch instance", "play", OpenPage{std::string(kLaunchInstance), {}},
       true},
      {"create-instance", "Create instance", "add", CreateInstance{}, false},
      {"add-account", "Add game profile", "user-add", AddAccount{}, false},
      {"search-modrinth", "Search on Modrinth", "modrinth",
       OpenPage{std::string(kSearchOnline), std::string(kModrinth)}, true},
      {"search-curseforge", "Search on CurseForge", "curseforge",
       OpenPage{std::string(kSearchOnline), std::string(kCurseForge)}, true},
  };
  return table;
}

std::string_view page_of(std::string_view page) {
  if (page == kLaunchInstance) return kLaunchInstance;
  if (page == kSearchOnline) return kSearchOnline;
  return kRoot;
}

std::string_view platform_of(std::string_view platform) {
  return platform == kCurseForge ? kCurseForge : kModrinth;
}

std::vector<InstanceKey> search_keys(std::span<const instance::Instance> instances) {
  std::vector<InstanceKey> out;
  out.reserve(instances.size());
  for (const auto& item : instances) {
    out.push_back({views::game::lower_full(item.config.name),
                   views::game::lower_full(item.config.runtime.minecraft),
                   views::game::lower_full(views::game::loader_label(item.config.runtime))});
  }
  return out;
}

std::vector<const instance::Instance*> matching_instances(
    std::span<const instance::Instance> instances, std::string_view query,
    std::span<const InstanceKey> keys) {
  std::vector<const instance::Instance*> out;
  if (keys.size() == instances.size()) {
    for (std::size_t i = 0; i < instances.size(); ++i) {
      const auto& key = keys[i];
      if (query.empty() || key.name.find(query) != std::string::npos ||
          key.version.find(query) != std::string::npos ||
          key.loader.find(query) != std::string::npos) {
        out.push_back(&instances[i]);
      }
    }
  } else {
    views::game::InstanceCursor cursor{instances};
    while (const auto* item = views::game::next_palette_instance(cursor, query)) {
      out.push_back(item);
    }
  }
  std::stable_sort(out.begin(), out.end(), [](const auto* a, const auto* b) {
    if (a->last_launched.has_value() != b->last_launched.has_value()) {
      return a->last_launched.has_value();
    }
    return a->last_launched && *a->last_launched > *b->last_launched;
  });
  return out;
}

PaletteEntry instance_entry(const instance::Instance& item, bool launch) {
  PaletteEntry entry;
  entry.id = "instance-" + item.id;
  entry.title = item.config.name;
  entry.subtitle = subtitle_of(item.config.runtime);
  entry.icon = "minecraft";
  entry.action = OpenInstance{item.id, launch};
  entry.action_label = launch ? "launch" : "select";
  return entry;
}

std::vector<PaletteEntry> build_entries(std::string_view page, std::string_view query,
                                        std::span<const instance::Instance> instances,
                                        const std::vector<PaletteEntry>& results,
                                        std::span<const InstanceKey> keys) {
  std::vector<PaletteEntry> out;
  auto add_instances = [&](bool launch) {
    for (const auto* item : matching_instances(instances, query, keys)) {
      out.push_back(instance_entry(*item, launch));
    }
  };
  if (page == kLaunchInstance) {
    add_instances(true);
  } else if (page == kSearchOnline) {
    out = results;
    if (!out.empty()) out.front().section = "results";
  } else {
    for (const auto& command : commands()) {
      if (!query.empty() &&
          views::game::lower_full(command.title).find(query) == std::string::npos) {
        continue;
      }
      PaletteEntry entry;
      entry.id = command.id;
      entry.title = command.title;
      entry.command = command.id;
      entry.icon = command.icon;
      entry.action = command.action;
      entry.action_label = "open";
      entry.brand_icon = command.icon == kModrinth || command.icon == kCurseForge;
      entry.opens_page = command.opens_page;
      out.push_back(std::move(entry));
    }
    if (!out.empty()) {
      out.front().section = "commands";
    } else {
      add_instances(false);
      if (!out.empty()) out.front().section = "instances";
    }
  }
  lay_out(out);
  return out;
}

bool same_rows(const std::vector<PaletteEntry>& a, const std::vector<PaletteEntry>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto& x = a[i];
    const auto& y = b[i];
    if (x.id != y.id || x.title != y.title || x.subtitle != y.subtitle || x.section != y.section ||
        x.y != y.y || x.action_label != y.action_label || x.loaders != y.loaders ||
        x.kind != y.kind || x.author != y.author || x.icon != y.icon || x.icon_url != y.icon_url ||
        x.image.has_value() != y.image.has_value()) {
      return false;
    }
  }
  return true;
}

double lay_out(std::vector<PaletteEntry>& entries) {
  double y = 0;
  for (auto& entry : entries) {
    entry.y = static_cast<float>(y);
    y += entry.header_height() + entry.row_height();
  }
  return y;
}

std::size_t wrap(std::size_t current, long long delta, std::size_t count) {
  if (count == 0) return 0;
  const auto n = static_cast<long long>(count);
  const auto moved = (static_cast<long long>(current % count) + delta % n + n) % n;
  return static_cast<std::size_t>(moved);
}

modrinth::SearchParams modrinth_search(std::string_view query) {
  modrinth::SearchParams params;
  params.query = std::string(query);
  params.offset = 0;
  params.limit = kSearchLimit;
  return params;
}

json curseforge_search(std::string_view query) {
  // The official API answers nothing without the game; no class or loader
  // filter, so every kind of project is found.
  return {{"gameId", curseforge::kMinecraftGameId},
          {"searchFilter", std::string(query)},
          {"index", 0},
          {"pageSize", kSearchLimit}};
}

std::expected<std::vector<SearchHit>, std::string> read_modrinth_hits(const json& reply) {
  if (!reply.is_object() || !reply.contains("hits") || !reply["hits"].is_array()) {
    return std::unexpected("the search response carried no hits");
  }
  std::vector<SearchHit> out;
  for (const auto& hit : reply["hits"]) {
    SearchHit item;
    item.project_id = text_field(hit, "project_id");
    item.id = "modrinth-" + item.project_id;
    for (const char* key : {"title", "slug", "project_id"}) {
      item.title = text_field(hit, key);
      if (!item.title.empty()) break;
    }
    item.author = text_field(hit, "author");
    item.icon_url = text_field(hit, "icon_url");
    if (hit.is_object() && hit.contains("display_categories") &&
        hit["display_categories"].is_array()) {
      for (const auto& category : hit["display_categories"]) {
        if (category.is_string() && is_loader(category.get_ref<const std::string&>())) {
          item.loaders.push_back(category.get<std::string>());
        }
      }
    }
    const auto type = text_field(hit, "project_type");
    if (type == "mod" || type == "modpack" || type == "resourcepack" || type == "shader") {
      item.kind = type;
    }
    item.platform = kModrinth;
    out.push_back(std::move(item));
  }
  return out;
}

std::expected<std::vector<SearchHit>, std::string> read_curseforge_hits(const json& reply) {
  if (!reply.is_object() || !reply.contains("data") || !reply["data"].is_array()) {
    return std::unexpected("the search response carried no data");
  }
  std::vector<SearchHit> out;
  for (const auto& record : reply["data"]) {
    SearchHit item;
    const bool numbered =
        record.is_object() && record.contains("id") && record["id"].is_number_integer();
    item.project_id = numbered ? std::to_string(record["id"].get<long long>()) : "0";
    item.id = "curseforge-" + item.project_id;
    item.title = text_field(record, "name");
    if (record.is_object() && record.contains("authors") && record["authors"].is_array() &&
        !record["authors"].empty()) {
      item.author = text_field(record["authors"][0], "name");
    }
    const json::json_pointer logo("/logo/thumbnailUrl");
    if (record.is_object() && record.contains(logo) && record[logo].is_string()) {
      item.icon_url = record[logo].get<std::string>();
    }
    if (record.is_object() && record.contains("categories") && record["categories"].is_array()) {
      for (const auto& category : record["categories"]) {
        auto slug = text_field(category, "slug");
        if (is_loader(slug)) item.loaders.push_back(std::move(slug));
      }
    }
    const auto class_id =
        record.is_object() && record.contains("classId") && record["classId"].is_number_integer()
            ? record["classId"].get<long long>()
            : -1;
    item.kind = class_id == 6      ? "mod"
                : class_id == 12   ? "resourcepack"
                : class_id == 4471 ? "modpack"
                                   : "";
    item.platform = kCurseForge;
    out.push_back(std::move(item));
  }
  return out;
}

PaletteEntry result_entry(const SearchHit& hit) {
  PaletteEntry entry;
  entry.id = hit.id;
  entry.title = hit.title;
  entry.author = hit.author;
  entry.loaders = hit.loaders;
  entry.kind = hit.kind;
  entry.icon_url = hit.icon_url;
  entry.icon = hit.platform;
  entry.action = OpenProject{hit.project_id, hit.platform, hit.kind};
  entry.action_label = "open";
  entry.brand_icon = true;
  return entry;
}

std::string_view overlay_kind(std::string_view kind) {
  if (kind == "modpack") return "packs";
  if (kind == "resourcepack") return "resourcepacks";
  return "mods";
}

}  // namespace ui::overlays::command_palette
