#include "ui/overlays/content/grid.hpp"

#include <QHash>
#include <QSet>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <span>
#include <string_view>
#include <unordered_map>

#include "ui/globals/ui_globals.hpp"
#include "ui/overlays/content/controller.hpp"
#include "ui/overlays/content/icon.hpp"
#include "ui/overlays/content/search.hpp"
#include "ui/overlays/content/state.hpp"
#include "ui/overlays/content/tile_mirror.hpp"
#include "ui/text/qstring.hpp"

namespace ui::models {

// For the grid's pool of chips (found by argument-dependent lookup).
static std::size_t qHash(const ChipRow& chip, std::size_t seed = 0) {
  return qHashMulti(seed, chip.text, chip.kind, chip.hint, chip.date_kind, chip.date_count,
                    chip.date_year, chip.date_month, chip.date_day);
}

}  // namespace ui::models

namespace ui::overlays::content::grid {

namespace {

int saturate(double value) {
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
    return std::numeric_limits<std::int32_t>::max();
  }
  if (value <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) {
    return std::numeric_limits<std::int32_t>::min();
  }
  return static_cast<int>(value);
}

int empty_height(int grid_height) {
  return std::max(grid_height - 52, 0);
}

// Whether a row stands for a favourite project; local files never are.
bool marked_favorite(const ContentOverlayState& state, const QString& key) {
  auto found = state.targets.find(key.toStdString());
  if (found == state.targets.end()) return false;
  const auto* project = std::get_if<ProjectTarget>(&found->second);
  return project != nullptr && wiring::is_favorite(state, project->platform, project->id);
}

// Equal chips are kept once: the chips of a thousand mods of one loader and
// version are copies of a few values (a copied QVariant shares its chip).
class ChipPool {
 public:
  QVariantList shared(const QVariantList& chips) {
    // A list is known by its chips, each kept once (by where its value lies).
    QVarLengthArray<const void*, 4> key;
    QVariantList out;
    out.reserve(chips.size());
    for (const QVariant& chip : chips) {
      const auto value = chip.value<models::ChipRow>();
      auto found = chips_.constFind(value);
      if (found == chips_.cend()) found = chips_.insert(value, chip);
      out << *found;
      key.append(found->constData());
    }
    auto found = lists_.constFind(key);
    if (found == lists_.cend()) found = lists_.insert(key, out);
    return *found;
  }

 private:
  QHash<models::ChipRow, QVariant> chips_;
  QHash<QVarLengthArray<const void*, 4>, QVariantList> lists_;
};

// Equal texts that repeat down a list (the authors' line of one maker's
// mods, the tiles' action set) are kept once, as the chips are.
class TextPool {
 public:
  QString shared(const QString& text) {
    if (text.isEmpty()) return {};
    auto found = texts_.constFind(text);
    if (found == texts_.cend()) found = texts_.insert(text);
    return *found;
  }

 private:
  QSet<QString> texts_;
};

}  // namespace

int tile_height(std::uint8_t grid_kind) {
  switch (grid_kind) {
    case kGridSaves:
      return 64;
    case kGridPacks:
      return 60;
    default:
      return 75;
  }
}

namespace {

// Places `rows` as the tiles from index `first` on of a grid of `count`;
// returns the grid's content height.
int place_tiles(std::span<models::ContentTileRow> rows, int first, int count, int width,
                int height) {
  const int inner = std::max(width - 64, 0);
  const int columns = std::max((inner + 12) / 302, 1);
  const int tile_width = std::max((inner - 12 * columns + 12) / columns, 0);
  for (int i = first; i < count && i - first < static_cast<int>(rows.size()); ++i) {
    auto& row = rows[static_cast<std::size_t>(i - first)];
    row.x = static_cast<float>((i % columns) * (tile_width + 12) + 4);
    row.y = static_cast<float>((i / columns) * (height + 12));
    row.width = static_cast<float>(tile_width);
    row.height = static_cast<float>(height);
    row.placed = true;
  }
  const int lines = std::max((count + columns - 1) / columns, 1);
  return (height + 12) * lines + 36;
}

}  // namespace

int layout_tiles(std::vector<models::ContentTileRow>& rows, int count, int width, int height) {
  return place_tiles(rows, 0, count, width, height);
}

TileModel* grid_rows(std::uint8_t grid_kind) {
  auto& bridge = globals::ContentOverlayBridge::get();
  switch (grid_kind) {
    case kGridSaves:
      return &bridge.saves_rows();
    case kGridMods:
      return &bridge.mods_rows();
    case kGridPacks:
      return &bridge.packs_rows();
    case kGridResults:
      return &bridge.results_rows();
    default:
      return nullptr;
  }
}

void set_grid_height(std::uint8_t grid_kind, int value) {
  auto& bridge = globals::ContentOverlayBridge::get();
  const auto height = static_cast<qreal>(value);
  switch (grid_kind) {
    case kGridSaves:
      bridge.set_saves_height(height);
      break;
    case kGridMods:
      bridge.set_mods_height(height);
      break;
    case kGridPacks:
      bridge.set_packs_height(height);
      break;
    case kGridResults:
      bridge.set_results_height(height);
      break;
    default:
      break;
  }
}

namespace {

// The icons that the rows of `entries` still lack, by address; the rows are
// numbered from `first` on.
std::vector<icon::IconGroup> icon_groups(const std::vector<ContentEntry>& entries, int first) {
  std::vector<icon::IconGroup> groups;
  std::unordered_map<std::string_view, std::size_t> group_of;  // url to its group
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const auto& entry = entries[i];
    if (entry.icon || !entry.icon_url || entry.icon_url->empty()) continue;
    if (icon::cached_icon(text::qstring(*entry.icon_url))) continue;
    auto [group, added] = group_of.try_emplace(*entry.icon_url, groups.size());
    if (added) groups.push_back({*entry.icon_url, {}});
    groups[group->second].rows.emplace_back(first + static_cast<int>(i), entry.key);
  }
  return groups;
}

std::vector<models::ContentTileRow> tile_rows(const ContentOverlayState& state,
                                              const std::vector<ContentEntry>& entries) {
  std::vector<models::ContentTileRow> rows;
  rows.reserve(entries.size());
  ChipPool chips;
  TextPool texts;
  for (const auto& entry : entries) {
    auto row = tile_row(entry);
    row.chips = chips.shared(row.chips);
    row.subtitle = texts.shared(row.subtitle);
    row.actions = texts.shared(row.actions);
    // Every page shows the favourites it holds, not only after a toggle.
    row.favorite = marked_favorite(state, row.key);
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace

void apply_list(Overlay& o, std::uint8_t grid_kind, std::vector<ContentEntry> entries) {
  auto groups = icon_groups(entries, 0);
  // Filling a grid never changes which grid is shown: a local list refreshed
  // behind the online browser stays behind it.
  auto& state = o.state;
  auto rows = tile_rows(state, entries);
  const int height = rows.empty() ? empty_height(state.grid_height)
                                  : layout_tiles(rows, static_cast<int>(rows.size()),
                                                 state.grid_width, tile_height(grid_kind));
  set_grid_height(grid_kind, height);
  if (auto* model = grid_rows(grid_kind)) model->set_rows(std::move(rows));
  if (grid_kind < std::size(state.grid_fills)) {
    auto fill = state.grid_fills[grid_kind].bump();
    state.current_fills[grid_kind] = fill;
    if (!groups.empty()) icon::fetch_icons(o, std::move(groups), grid_kind, std::move(fill));
  }
}

void append_list(Overlay& o, std::uint8_t grid_kind, std::vector<ContentEntry> entries) {
  auto* model = grid_rows(grid_kind);
  if (model == nullptr || entries.empty()) return;
  auto& state = o.state;
  const int first = model->count();
  auto groups = icon_groups(entries, first);
  auto rows = tile_rows(state, entries);
  entries = {};
  const int count = first + static_cast<int>(rows.size());
  set_grid_height(grid_kind,
                  place_tiles(rows, first, count, state.grid_width, tile_height(grid_kind)));
  model->append_rows(std::move(rows));
  // The icons load as part of the fill that the list's first rows started.
  if (grid_kind < std::size(state.grid_fills) && state.current_fills[grid_kind] && !groups.empty())
    icon::fetch_icons(o, std::move(groups), grid_kind, *state.current_fills[grid_kind]);
}

void show_grid_kind(Overlay& o, std::uint8_t grid_kind) {
  o.state.grid_kind = grid_kind;
  relayout(o);
}

void relayout(Overlay& o) {
  const auto& state = o.state;
  if (state.grid_kind == kGridNone) return;
  auto* model = grid_rows(state.grid_kind);
  if (model == nullptr) return;
  auto rows = model->rows();
  if (rows.empty()) {
    set_grid_height(state.grid_kind, empty_height(state.grid_height));
    return;
  }
  set_grid_height(state.grid_kind, layout_tiles(rows, static_cast<int>(rows.size()),
                                                state.grid_width, tile_height(state.grid_kind)));
  model->set_rows(std::move(rows));
}

void grid_resized(Overlay& o, double width, double height) {
  globals::ContentOverlayBridge::get().set_grid_height(height);
  auto& state = o.state;
  state.grid_width = saturate(width);
  state.grid_height = saturate(height);
  search::refresh_group_heights(o);
  relayout(o);
}

void refresh_favorite_marks(Overlay& o) {
  auto& state = o.state;
  auto& model = globals::ContentOverlayBridge::get().results_rows();
  auto rows = model.rows();
  bool changed = false;
  for (auto& row : rows) {
    const bool favorite = marked_favorite(state, row.key);
    if (favorite != row.favorite) {
      row.favorite = favorite;
      changed = true;
    }
  }
  if (changed) model.set_rows(std::move(rows));
  if (state.detail) {
    globals::ContentOverlayBridge::get().set_detail_favorite(
        wiring::is_favorite(state, state.detail->platform, state.detail->project_id));
  }
}

}  // namespace ui::overlays::content::grid
