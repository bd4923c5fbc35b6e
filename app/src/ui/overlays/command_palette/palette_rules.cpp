/*
 * Turns a page name, a prepared query, the instances and the online hits into the rows the palette
 * shows. build_entries chooses the source by page, marks the first row of the group with its
 * section and lets lay_out place the rows last. For the online search, search_input forms the
 * question, hits_of brings either platform's reply into one SearchHit shape, and result_entry
 * makes the rows that come back to build_entries as `results`. Apart from the constant command
 * table nothing is kept between calls, so the caller holds the instances, their keys and the
 * results.
 */
#include "ui/overlays/command_palette/palette_rules.hpp"

#include <algorithm>

#include "ui/views/game/instance_match.hpp"

namespace ui::overlays::command_palette {

namespace {

namespace mr = ::content::remote::modrinth;
namespace cf = ::content::remote::curseforge;

// The match is exact and lower-case. It picks the loader tags out of a project's mixed categories,
// and a row with at least one such tag is laid out 46 high instead of 40.
bool is_loader(std::string_view name) {
  return name == "fabric" || name == "forge" || name == "quilt" || name == "neoforge";
}

std::string subtitle_of(const instance::InstanceRuntime& runtime) {
  if (!runtime.mod_loader_type) return runtime.minecraft;
  return std::string(instance::to_string(*runtime.mod_loader_type)) + " · " + runtime.minecraft;
}

}  // namespace

const std::vector<PaletteCommand>& commands() {
  // Built on the first call and kept for the whole run, so references to it and to its commands
  // stay valid.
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

// Returns the constant, not the argument, so the view stays valid after the caller's string is
// gone.
std::string_view page_of(std::string_view page) {
  if (page == kLaunchInstance) return kLaunchInstance;
  if (page == kSearchOnline) return kSearchOnline;
  return kRoot;
}

std::string_view platform_of(std::string_view platform) {
  return platform == kCurseForge ? kCurseForge : kModrinth;
}

// Key i belongs to instance i. matching_instances pairs them by index alone, so the keys must be
// built again whenever the list changes.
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

// The pointers lead into `instances`, so they hold only while that list is neither changed nor
// moved.
std::vector<const instance::Instance*> matching_instances(
    std::span<const instance::Instance> instances, std::string_view query,
    std::span<const InstanceKey> keys) {
  std::vector<const instance::Instance*> out;
  // Keys are used only when there is one for each instance. The default empty span leads to the
  // cursor, which works from the instances themselves.
  if (keys.size() == instances.size()) {
    for (std::size_t i = 0; i < instances.size(); ++i) {
      const auto& key = keys[i];
      // A substring of any one field is enough: "1.2" finds version 1.20.1 as well as 1.21. The
      // keys are lower-cased but the query is not, so it must arrive prepared.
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
  // Stable, so instances never launched, or launched at the same time, keep their list order. With
  // A never launched, B at 10 and C at 20, the result is C, B, A.
  std::stable_sort(out.begin(), out.end(), [](const auto* a, const auto* b) {
    if (a->last_launched.has_value() != b->last_launched.has_value()) {
      return a->last_launched.has_value();
    }
    // Here both have a time or neither has; without times the answer is false both ways, which
    // makes the two equal.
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
    // The query is not applied to these rows: the platform has already done the matching.
    out = results;
    if (!out.empty()) out.front().section = "results";
  } else {
    for (const auto& command : commands()) {
      // The title is lower-cased to suit the prepared query, so "modr" leaves only "Search on
      // Modrinth".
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
      // Instances appear on the root page only when no command title matches, so never for an
      // empty query. Choosing one here selects it; the launch page passes true instead.
      add_instances(false);
      if (!out.empty()) out.front().section = "instances";
    }
  }
  // Must follow the section marks, because a section adds the header's height to its row.
  lay_out(out);
  return out;
}

// An image counts by its presence, not its pixels. The action, command, brand_icon and opens_page
// are not compared, so true does not mean that the entries are equal in every field.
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
    // y is the top of the header when the entry has one. A first entry with section and loaders
    // sits at 0, the next at 23 + 46 = 69, and a plain second row ends the list at 109.
    entry.y = static_cast<float>(y);
    y += entry.header_height() + entry.row_height();
  }
  return y;
}

std::size_t wrap(std::size_t current, long long delta, std::size_t count) {
  if (count == 0) return 0;
  const auto n = static_cast<long long>(count);
  // `delta % n` lies between -n and n, so adding n keeps the sum from going negative: from 0 by -1
  // in a list of 5 gives 4. Reducing `current` first also brings a highlight past the end of a
  // shortened list back inside.
  const auto moved = (static_cast<long long>(current % count) + delta % n + n) % n;
  return static_cast<std::size_t>(moved);
}

usecases::instance_content::SearchInput search_input(std::string_view platform,
                                                     std::string_view query) {
  usecases::instance_content::SearchInput input;
  input.query = std::string(query);
  input.platform = platform == kCurseForge ? usecases::instance_content::Platform::CurseForge
                                           : usecases::instance_content::Platform::Modrinth;
  // No class, type or loader filter, so every kind of project is found.
  input.every_kind = true;
  return input;
}

SearchHit modrinth_hit(const mr::SearchHit& hit) {
  SearchHit item;
  item.project_id = hit.project_id.value_or("");
  item.id = "modrinth-" + item.project_id;
  // The first non-empty one wins, so a hit without a title shows its slug, or failing that its id.
  for (const auto* title : {&hit.title, &hit.slug, &hit.project_id}) {
    item.title = title->value_or("");
    if (!item.title.empty()) break;
  }
  item.author = hit.author.value_or("");
  item.icon_url = hit.icon_url.value_or("");
  for (const auto& category : hit.display_categories) {
    if (is_loader(category)) item.loaders.push_back(category);
  }
  const auto type = hit.project_type.value_or("");
  // Any other type leaves the kind empty, and overlay_kind then sends the project to the mods
  // page.
  if (type == "mod" || type == "modpack" || type == "resourcepack" || type == "shader") {
    item.kind = type;
  }
  item.platform = kModrinth;
  return item;
}

SearchHit curseforge_hit(const cf::Mod& mod) {
  SearchHit item;
  item.project_id = mod.id ? std::to_string(*mod.id) : "0";
  item.id = "curseforge-" + item.project_id;
  item.title = mod.name.value_or("");
  // The first author may itself be empty, so both the list and its first element are tested before
  // the name is read.
  if (!mod.authors.empty() && mod.authors.front()) {
    item.author = mod.authors.front()->name.value_or("");
  }
  if (mod.logo) item.icon_url = mod.logo->thumbnail_url.value_or("");
  for (const auto& category : mod.categories) {
    if (category.slug && is_loader(*category.slug)) item.loaders.push_back(*category.slug);
  }
  // -1 stands for a missing class and matches none of the cases below, so the kind stays empty.
  const auto class_id = mod.class_id.value_or(-1);
  item.kind = class_id == 6      ? "mod"
              : class_id == 12   ? "resourcepack"
              : class_id == 4471 ? "modpack"
                                 : "";
  item.platform = kCurseForge;
  return item;
}

std::expected<std::vector<SearchHit>, std::string> hits_of(
    const usecases::instance_content::SearchReply& reply) {
  std::vector<SearchHit> out;
  if (const auto* found = std::get_if<cf::SearchReply>(&reply)) {
    // Only a missing list is an error; a list that is present but empty gives an empty result.
    if (!found->data) return std::unexpected("the search response carried no data");
    // An empty record takes the place of a missing one, so the hits keep the reply's count and
    // order.
    for (const auto& mod : *found->data) out.push_back(curseforge_hit(mod ? *mod : cf::Mod{}));
    return out;
  }
  const auto& found = std::get<mr::SearchReply>(reply);
  if (!found.hits) return std::unexpected("the search response carried no hits");
  for (const auto& hit : *found.hits) out.push_back(modrinth_hit(hit ? *hit : mr::SearchHit{}));
  return out;
}

// `image` stays unset here; the row carries the icon's address and, in `icon`, the platform's
// name.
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
