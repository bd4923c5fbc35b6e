#include "ui/overlays/content/lists.hpp"

#include <QDateTime>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <unordered_map>
#include <utility>

#include "content/listed.hpp"
#include "content/mods/inspect.hpp"
#include "content/mods/remote/list.hpp"
#include "content/resourcepack.hpp"
#include "content/saves.hpp"
#include "content/screenshots.hpp"
#include "shared/utf8.hpp"
#include "support/runtime/runtime.hpp"
#include "support/ui/post.hpp"
#include "ui/globals/ui_globals.hpp"
#include "ui/overlays/content/grid.hpp"
#include "ui/overlays/content/icon.hpp"
#include "ui/overlays/content/services.hpp"
#include "ui/overlays/content/state.hpp"
#include "ui/shell/memory_release.hpp"
#include "ui/views/game/list_rules.hpp"
#include "usecases/instance_content/details.hpp"

namespace ui::overlays::content::lists {

namespace {

using nlohmann::json;

// Takes the entries of a list's next rows while the list is still being read.
using ShowBatch = std::function<void(std::vector<ContentEntry>)>;

struct WorldSummary {
  std::string folder;
  std::optional<std::string> level_name;
  std::optional<std::int64_t> game_type;
  bool commands = false;
  std::optional<std::int64_t> last_played;
  std::optional<std::array<std::int32_t, 3>> spawn;
};

WorldSummary summarise(const std::string& folder, const ::content::nbt::Value& root) {
  WorldSummary out{folder, {}, {}, false, {}, {}};
  const auto* data = ::content::saves::nbt_get(root, "Data");
  if (data == nullptr || data->get_if<::content::nbt::Compound>() == nullptr) return out;
  if (const auto* name = ::content::saves::nbt_get(*data, "LevelName")) {
    if (const auto* text = name->as_str()) out.level_name = *text;
  }
  out.game_type = ::content::saves::nbt_get_i64(*data, "GameType");
  out.commands = ::content::saves::nbt_get_i64(*data, "allowCommands").value_or(0) != 0;
  out.last_played = ::content::saves::nbt_get_i64(*data, "LastPlayed");
  if (const auto* spawn = ::content::saves::nbt_get(*data, "spawn")) {
    if (const auto* pos = ::content::saves::nbt_get(*spawn, "pos")) {
      if (const auto* ints = pos->get_if<std::vector<std::int32_t>>(); ints && ints->size() == 3) {
        out.spawn = std::array<std::int32_t, 3>{(*ints)[0], (*ints)[1], (*ints)[2]};
      }
    }
  }
  return out;
}

RelativeDate relative_date(std::int64_t ms) {
  std::optional<std::uint64_t> when;
  if (ms >= 0) when = static_cast<std::uint64_t>(ms);
  auto text = views::game::last_played_text(when, QDateTime::currentDateTime());
  return {text.kind.toStdString(), text.hours, text.month, text.day, text.year};
}

ContentEntry world_entry(const WorldSummary& world, std::optional<IconPixels> icon) {
  ContentEntry entry;
  entry.key = world.folder;
  entry.title = world.level_name.value_or(world.folder);
  entry.subtitle = world.folder;
  constexpr ChipKind modes[] = {ChipKind::GameModeSurvival, ChipKind::GameModeCreative,
                                ChipKind::GameModeAdventure, ChipKind::GameModeSpectator};
  if (world.game_type && *world.game_type >= 0 && *world.game_type <= 3) {
    entry.chips.push_back(kind_chip(modes[*world.game_type]));
  }
  if (world.commands) entry.chips.push_back(kind_chip(ChipKind::CommandEnabled));
  if (world.last_played) {
    entry.chips.push_back(
        {.kind = ChipKind::LastPlayed, .date = relative_date(*world.last_played)});
  }
  entry.icon = std::move(icon);
  entry.actions = "file";
  if (world.spawn) entry.spawn = std::pair{(*world.spawn)[0], (*world.spawn)[2]};
  entry.show_subtitle = true;
  entry.is_world = true;
  return entry;
}

// A listed file that is not what its page holds: named by its file, with why,
// and the same folder and trash actions as the others.
ContentEntry unreadable_entry(std::string key, const std::filesystem::path& path,
                              const ::content::Error& error) {
  ContentEntry entry;
  entry.key = std::move(key);
  entry.title = shared::utf8::lossy(path.filename().native());
  entry.actions = "file";
  entry.show_subtitle = false;
  entry.problem = common::Failure{common::FailureKind::ContentUnreadable, error.message()};
  return entry;
}

ContentEntry unreadable_file(const std::filesystem::path& path, const ::content::Error& error) {
  return unreadable_entry(shared::utf8::lossy(path.string()), path, error);
}

// One tile per listed jar: a file whose mods do not read shows why (the cache
// keeps only its name, so it is opened again for the reason), and a listed
// file the listing left out (no mod, unreadable) shows up all the same.
class ModTiles {
 public:
  // `files` are the listed files' paths as text (a path object keeps each of
  // its parts again), which outlive the tiles.
  explicit ModTiles(const std::vector<std::string>& files)
      : files_(files), shown_(files.size(), false) {
    index_.reserve(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) index_.emplace(files[i], i);
  }

  // The tiles of the listing's next mods; each record goes once it has its
  // tile, so that a long list is not held twice.
  std::vector<ContentEntry> add(std::vector<::content::ResolvedMod> mods) {
    std::vector<ContentEntry> entries;
    // Made at its size: a growing list of thousands would be moved whole, twice.
    entries.reserve(mods.size());
    for (auto& mod : mods) {
      const auto done = std::exchange(mod, {});
      if (done.embedded) continue;
      auto listed = index_.find(std::string_view(done.path.native()));
      if (listed == index_.end() || shown_[listed->second]) continue;
      shown_[listed->second] = true;
      if (done.loader == ::content::ModKind::Unknown) {
        entries.push_back(inspected(done.path));
      } else if (auto entry = mod_entry(done)) {
        entries.push_back(std::move(*entry));
      }
    }
    return entries;
  }

  // The tiles of the files the listing left out, once it has ended.
  void add_rest(std::vector<ContentEntry>& entries) {
    for (std::size_t i = 0; i < files_.size(); ++i) {
      if (!shown_[i]) entries.push_back(inspected(files_[i]));
      shown_[i] = true;
    }
  }

 private:
  static ContentEntry inspected(const std::filesystem::path& file) {
    auto mods = ::content::mods::inspect_mod_file(file);
    if (!mods) return unreadable_file(file, mods.error());
    auto own = std::ranges::find(*mods, false, &::content::ResolvedMod::embedded);
    if (own == mods->end()) return unreadable_file(file, ::content::Error::not_a_mod_file());
    return *mod_entry(*own);
  }

  const std::vector<std::string>& files_;
  // Each listed file's place in `files_`, by its text, and whether it has its tile yet.
  std::unordered_map<std::string_view, std::size_t> index_;
  std::vector<bool> shown_;
};

// The mods grid's entries; `show_batch` takes the tiles of each batch of
// files as the listing reads them, before the platforms are asked.
std::vector<ContentEntry> mod_entries(const Services& svc, const std::string& id,
                                      const ShowBatch& show_batch, std::stop_token stop) {
  const auto dir = svc.instance_dir(id);
  if (!dir) return {};
  std::vector<std::string> files;
  for (const auto& file : ::content::listed_mod_files(*dir)) files.push_back(file.native());
  ModTiles batches(files);
  auto on_batch = [&](std::vector<::content::ResolvedMod> mods) {
    if (auto entries = batches.add(std::move(mods)); !entries.empty())
      show_batch(std::move(entries));
  };
  ModTiles tiles(files);
  auto entries = tiles.add(usecases::instance_content::list_mods(svc, id, std::move(stop),
                                                                 icon::cached_icon_file, on_batch));
  tiles.add_rest(entries);
  return entries;
}

std::optional<std::string> read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(bytes).str();
}

std::optional<std::int64_t> int_at(const json& value, const char* pointer) {
  const json::json_pointer ptr(pointer);
  if (!value.contains(ptr)) return std::nullopt;
  const auto& found = value.at(ptr);
  if (!found.is_number_integer()) return std::nullopt;
  if (found.is_number_unsigned() &&
      found.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX)) {
    return std::nullopt;
  }
  return found.get<std::int64_t>();
}

void set_loading(std::uint8_t grid_kind, bool loading) {
  auto& bridge = globals::ContentOverlayBridge::get();
  if (grid_kind == kGridSaves) bridge.set_saves_loading(loading);
  if (grid_kind == kGridMods) bridge.set_mods_loading(loading);
  if (grid_kind == kGridPacks) bridge.set_packs_loading(loading);
}

void note_targets(Overlay& o, std::uint8_t grid_kind, const std::vector<ContentEntry>& entries) {
  for (const auto& entry : entries) {
    if (grid_kind == kGridSaves) {
      o.state.targets[entry.key] = WorldTarget{};
    } else {
      o.state.targets[entry.key] = FileTarget{};
    }
  }
}

// Runs only for the newest load of its grid kind (the post drops older ones):
// another instance's slower list never replaces a newer one. The rows change;
// what the overlay shows does not (a list refreshed behind the online browser
// stays behind it).
void deliver(Overlay& o, std::uint8_t grid_kind, std::vector<ContentEntry> entries) {
  note_targets(o, grid_kind, entries);
  grid::apply_list(o, grid_kind, std::move(entries));
  set_loading(grid_kind, false);
}

// A batch of a list still being read, its first row at `first`: the first
// batch fills the grid the load emptied, each later one follows the rows
// shown. The list still counts as loading; the whole list replaces the rows
// in place in the end.
void deliver_batch(Overlay& o, std::uint8_t grid_kind, std::size_t first,
                   std::vector<ContentEntry> entries) {
  auto* model = grid::grid_rows(grid_kind);
  if (model == nullptr || static_cast<std::size_t>(model->count()) != first) return;
  note_targets(o, grid_kind, entries);
  if (first == 0) return grid::apply_list(o, grid_kind, std::move(entries));
  grid::append_list(o, grid_kind, std::move(entries));
}

// A load starts from an empty grid: the page shows its loading card until the
// first rows of this load arrive, never the rows of the load before.
template <class Load>
void start(Overlay& o, std::uint8_t grid_kind, Load load) {
  set_loading(grid_kind, true);
  grid::apply_list(o, grid_kind, {});
  auto ticket = o.state.list_loads[grid_kind].bump();
  const auto& svc = o.services;
  auto& task = o.state.list_tasks[grid_kind];
  task.stop();
  task = support::runtime::spawn_blocking_task(
      [load = std::move(load), ticket, grid_kind, window = svc.window, svc_copy = svc,
       weak = o.weak_from_this(), id = o.state.instance_id](std::stop_token stop) {
        std::size_t shown = 0;
        const ShowBatch show_batch = [&](std::vector<ContentEntry> batch) {
          const std::size_t first = std::exchange(shown, shown + batch.size());
          support::ui::post_result(
              window, ticket,
              on_overlay(weak, [grid_kind, first, batch = std::move(batch)](Overlay& o) mutable {
                deliver_batch(o, grid_kind, first, std::move(batch));
              }));
        };
        auto entries = load(svc_copy, id, show_batch, std::move(stop));
        // What reading the list freed lies in this task's heap arena, where
        // the rows the UI thread makes of it next cannot use it: it goes back
        // to the system before they are made.
        shell::release_memory(false);
        support::ui::post_result(
            window, ticket,
            on_overlay(weak, [grid_kind, entries = std::move(entries)](Overlay& o) mutable {
              deliver(o, grid_kind, std::move(entries));
            }));
      });
}

}  // namespace

DetailChip kind_chip(ChipKind kind) {
  return {.kind = kind};
}

DetailChip text_chip(std::string text, ChipKind kind) {
  return {.text = std::move(text), .kind = kind};
}

std::optional<ContentEntry> mod_entry(const ::content::ResolvedMod& mod) {
  if (mod.embedded) return std::nullopt;
  ContentEntry entry;
  ::content::copy::copy_given(mod, entry, kModPlan);
  entry.key = shared::utf8::lossy(mod.path.string());
  entry.subtitle = "by ";
  for (std::size_t i = 0; i < mod.authors.size(); ++i) {
    if (i > 0) entry.subtitle += ",";
    entry.subtitle += mod.authors[i].name;
  }
  const std::string_view loader = ::content::to_string(mod.loader);
  if (auto kind = loader_chip(loader))
    entry.chips.push_back(text_chip(capitalize_first(loader), *kind));
  if (mod.version) entry.chips.push_back(text_chip(*mod.version, ChipKind::Version));
  // An icon from the file itself is a whole image in text: the row names the
  // file instead, and reads the icon from it whenever a tile shows it.
  if (mod.icon && mod.icon->starts_with("data:")) entry.icon_url = icon::mod_file_icon(mod.path);
  entry.actions = "file";
  entry.show_subtitle = true;
  return entry;
}

std::optional<std::string> pack_format_text(const json& metadata) {
  const auto min = int_at(metadata, "/pack/min_format/0");
  if (!min) return std::nullopt;
  const auto max = int_at(metadata, "/pack/max_format/0");
  if (!max) return std::to_string(*min) + "+";
  if (*max == *min) return std::to_string(*min);
  return std::to_string(*min) + "-" + std::to_string(*max);
}

void open_saves(Overlay& o) {
  start(
      o, kGridSaves,
      [](const Services& svc, const std::string& id, const ShowBatch&, std::stop_token) {
        std::vector<WorldSummary> worlds;
        std::vector<ContentEntry> entries;
        if (auto listed = ::content::saves::read_saves(svc.instances_root, id)) {
          for (const auto& [folder, root] : listed->worlds)
            worlds.push_back(summarise(folder, root));
          // Keyed by the folder, as a world is, so the trash deletes it the same way.
          for (const auto& world : listed->unreadable) {
            auto entry = unreadable_entry(world.name, world.path, world.error);
            entry.is_world = true;
            entries.push_back(std::move(entry));
          }
        }
        for (const auto& world : worlds) {
          std::optional<IconPixels> icon;
          if (auto reference = ::content::saves::read_save(svc.instances_root, id, world.folder)) {
            icon = icon::load_icon(*reference, svc.http_cache);
          }
          entries.push_back(world_entry(world, std::move(icon)));
        }
        std::ranges::stable_sort(entries, {}, &ContentEntry::key);
        return entries;
      });
}

void content_changed(Overlay& o, const std::string& instance_id) {
  if (o.services.selection != nullptr && !instance_id.empty())
    o.services.selection->content_changed(instance_id);
}

void open_mods(Overlay& o) {
  start(o, kGridMods, mod_entries);
}

void open_packs(Overlay& o) {
  start(o, kGridPacks,
        [](const Services& svc, const std::string& id, const ShowBatch&, std::stop_token) {
          std::vector<ContentEntry> entries;
          auto listed = ::content::read_resource_packs(svc.instances_root, id);
          if (!listed) return entries;
          for (const auto& pack : listed->packs) {
            ContentEntry entry;
            if (auto version = pack_format_text(pack.metadata)) {
              entry.chips.push_back(text_chip(*version, ChipKind::Version));
            }
            entry.key = shared::utf8::lossy(pack.path.string());
            entry.title = pack.name;
            const json::json_pointer description("/pack/description");
            if (pack.metadata.contains(description) && pack.metadata.at(description).is_string()) {
              entry.description = pack.metadata.at(description).get<std::string>();
            }
            if (pack.icon) entry.icon = icon::load_icon(*pack.icon, svc.http_cache);
            entry.actions = "file";
            entry.show_subtitle = false;
            entries.push_back(std::move(entry));
          }
          for (const auto& pack : listed->unreadable)
            entries.push_back(unreadable_file(pack.path, pack.error));
          return entries;
        });
}

PreviewSet collect_previews(const Services& svc, const std::string& instance_id) {
  PreviewSet set;
  if (auto listed = ::content::saves::list_saves(svc.instances_root, instance_id)) {
    std::vector<std::string> names;
    for (const auto& [folder, root] : *listed) names.push_back(folder);
    std::ranges::sort(names);
    for (std::size_t i = 0; i < names.size() && i < 5; ++i) {
      auto reference = ::content::saves::read_save(svc.instances_root, instance_id, names[i]);
      if (!reference) continue;
      if (auto pixels = icon::load_icon(*reference, svc.http_cache)) set.saves.push_back(*pixels);
    }
  }
  // Only the five shown are read, however many mods the instance has.
  if (const auto dir = svc.instance_dir(instance_id)) {
    for (const auto& reference : ::content::mods::remote::first_mod_icons(*dir, svc.cache_dir, 5))
      if (auto pixels = icon::load_icon(reference, svc.http_cache)) set.mods.push_back(*pixels);
  }
  if (auto packs = ::content::list_resource_packs(svc.instances_root, instance_id)) {
    std::size_t tried = 0;
    for (const auto& pack : *packs) {
      if (!pack.icon) continue;
      if (tried++ == 5) break;
      if (auto pixels = icon::load_icon(*pack.icon, svc.http_cache)) set.packs.push_back(*pixels);
    }
  }
  if (auto paths = ::content::list_screenshots(svc.instances_root, instance_id)) {
    for (std::size_t i = 0; i < paths->size() && i < 5; ++i) {
      auto bytes = read_file((*paths)[i]);
      if (!bytes) continue;
      if (auto pixels = icon::decode_icon((*paths)[i], *bytes)) {
        set.screenshots.push_back(*pixels);
      }
    }
  }
  return set;
}

void load_previews(Overlay& o, const std::string& instance_id,
                   std::function<void(models::ContentPreviews)> show) {
  if (o.services.instances_root.empty() || !show) return;  // the overlay is not wired (tests)
  // Only the newest instance's strips are shown, whichever load ends last.
  auto ticket = o.state.preview_loads.bump();
  support::runtime::spawn_blocking_task([svc = o.services, weak = o.weak_from_this(), instance_id,
                                         ticket, show = std::move(show)](std::stop_token) {
    auto set = collect_previews(svc, instance_id);
    const auto window = svc.window;
    support::ui::post_result(window, ticket,
                             on_overlay(weak, [set = std::move(set), show](Overlay&) {
                               auto rows = [](const std::vector<IconPixels>& list) {
                                 std::vector<models::ContentPreviewRow> out;
                                 for (const auto& pixels : list) {
                                   models::ContentPreviewRow row;
                                   row.image = icon::icon_image(pixels);
                                   out.push_back(std::move(row));
                                 }
                                 return out;
                               };
                               show({.saves = rows(set.saves),
                                     .mods = rows(set.mods),
                                     .resourcepacks = rows(set.packs),
                                     .screenshots = rows(set.screenshots)});
                             }));
  });
}

void drop_previews(Overlay& o) {
  o.state.preview_loads.retire();
}

}  // namespace ui::overlays::content::lists
