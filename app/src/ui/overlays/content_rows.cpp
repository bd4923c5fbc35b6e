/*
 * Turns a pointer position on a content tile into the click it means, and a chip's kind or state
 * into its colours and gaps. The zone tests are free functions over a RowTile, which row_click
 * asks in order of precedence; the colours are looked up by role name in constant tables. The
 * ContentRules methods pack the markup's loose arguments into a RowTile or pass them straight on.
 */
#include "content_rows.hpp"

#include <QHash>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "ui/rows/tag_rules.hpp"

namespace ui::overlays {

const char* to_name(RowClick click) {
  switch (click) {
    case RowClick::none:
      return "";
    case RowClick::play:
      return "play";
    case RowClick::folder:
      return "folder";
    case RowClick::favorite:
      return "favorite";
    case RowClick::remove:
      return "remove";
    case RowClick::link:
      return "link";
    case RowClick::card:
      return "card";
  }
  return "";
}

namespace {

bool action_column(const RowTile& tile, double x) {
  return tile.hovered && !tile.actions.isEmpty() && x >= tile.width - 18;
}

}  // namespace

// An 18 by 18 square centred in height, edges included: on a tile 64 high, top is 23 and y runs
// from 23 to 41.
bool play_zone(const RowTile& tile, double x, double y) {
  const double top = (tile.height - 18) / 2;
  return tile.hovered && tile.is_world && x >= 20 && x <= 38 && y >= top && y <= top + 18;
}

bool top_zone(const RowTile& tile, double x, double y) {
  return action_column(tile, x) && y >= 12 && y <= 26;
}

// Mirrors top_zone from the lower edge: at height 64 it spans y 38 to 52. Below a height of 52 the
// two zones overlap, and row_click gives the shared part to the top icon.
bool bottom_zone(const RowTile& tile, double x, double y) {
  return action_column(tile, x) && y >= tile.height - 26 && y <= tile.height - 12;
}

double card_width(double width, double column, double reserve) {
  return std::max(width - column - reserve, 0.0);
}

// At width 300 and column 72 the card is 228 wide and the limit 292; under the pointer the reserve
// brings it to 276. The action column starts at 282, so a miss between the two icons is not taken
// for a click on the card.
double click_limit(const RowTile& tile) {
  return card_width(tile.width, tile.column, tile.hovered ? kActionReserve : 0) + tile.column - 8;
}

RowClick row_click(const RowTile& tile, double x, double y) {
  // The same two icon places serve both sorts of record: favorite and link for "favorite", folder
  // and remove for any other non-empty actions.
  const bool favorite = tile.actions == QLatin1String("favorite");
  if (play_zone(tile, x, y)) return RowClick::play;
  if (top_zone(tile, x, y)) return favorite ? RowClick::favorite : RowClick::folder;
  if (bottom_zone(tile, x, y)) return favorite ? RowClick::link : RowClick::remove;
  if (x <= click_limit(tile)) return RowClick::card;
  return RowClick::none;
}

namespace {

// The chip rules name the colour roles of the tags; these are the palette
// colours that stand for them.
constexpr globals::KeyRole kChipColours[] = {
    {"tag_fabric", "yellow"}, {"border", "blue"},          {"tag_neoforge", "peach"},
    {"tag_quilt", "mauve"},   {"tag_survival", "green"},   {"tag_unreadable", "red"},
    {"tag_outline", "sky"},   {"badge_text", "on_accent"}, {"text", "foreground"},
};

// A chosen filter chip, by its accent; an unchosen one only while pressed or hovered.
constexpr globals::KeyRole kChosenFilterChips[] = {
    {"fabric", "yellow"},  {"favorites", "yellow"}, {"forge", "blue"},
    {"neoforge", "peach"}, {"quilt", "mauve"},      {"minecraft-version", "green"},
};
constexpr globals::KeyRole kFilterChipStates[] = {{"pressed", "surface2"}, {"hovered", "surface1"}};

}  // namespace

// The order matters: theme_member reads entry 0, filter_chip_fill entry 1 for a chosen chip and
// entry 2 for the pressed and hovered states.
const std::vector<globals::RoleTable>& chip_role_tables() {
  static const std::vector<globals::RoleTable> tables = {
      {"chip colour", kChipColours, ""},
      {"chosen filter chip", kChosenFilterChips, "lavender"},
      {"filter chip", kFilterChipStates, ""}};
  return tables;
}

QString theme_member(const QString& role) {
  return chip_role_tables()[0].role_of(role);
}

double chip_left_margin(const QString& kind) {
  return rows::chip_left_margin(kind);
}

double chip_right_margin(const QString& kind) {
  // What the chip's width adds beyond the box and the gap before it.
  const double box = rows::chip_is_badge(kind) ? 12 : 0;
  // Solves the rule's total for the gap that is left: a chip_width of 22, a badge box of 12 and a
  // left margin of 4 leave 6.
  return rows::chip_width(kind, 0) - box - chip_left_margin(kind);
}

// Selected outranks pressed, and pressed outranks hovered; the accent counts only for a selected
// chip.
QString filter_chip_fill(const QString& accent, bool selected, bool pressed, bool hovered) {
  const auto& tables = chip_role_tables();
  if (selected) return tables[1].role_of(accent);
  if (pressed) return tables[2].role_of(QStringLiteral("pressed"));
  if (hovered) return tables[2].role_of(QStringLiteral("hovered"));
  return {};
}

int page_step(int page, int delta) {
  // The sum is formed in 64 bits because int overflow is undefined: 2147483647 plus 1 is held at
  // 2147483647. Negative pages pass through, so page 0 with delta -1 gives -1.
  const std::int64_t next = static_cast<std::int64_t>(page) + delta;
  return static_cast<int>(std::clamp<std::int64_t>(next, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

QString ContentRules::row_click(const QString& actions, bool is_world, bool hovered, double width,
                                double height, double column, double x, double y) const {
  return QString::fromLatin1(
      to_name(overlays::row_click({width, height, column, hovered, is_world, actions}, x, y)));
}

bool ContentRules::top_zone(const QString& actions, bool hovered, double width, double height,
                            double x, double y) const {
  // The zone reads neither the column nor is_world, so 0 and false only fill their places; the
  // initialisers go by RowTile's field order.
  return overlays::top_zone({width, height, 0, hovered, false, actions}, x, y);
}

bool ContentRules::bottom_zone(const QString& actions, bool hovered, double width, double height,
                               double x, double y) const {
  return overlays::bottom_zone({width, height, 0, hovered, false, actions}, x, y);
}

bool ContentRules::play_zone(bool is_world, bool hovered, double height, double x, double y) const {
  return overlays::play_zone({0, height, 0, hovered, is_world, {}}, x, y);
}

double ContentRules::card_width(double width, double column, double reserve) const {
  // The namespace is needed: the bare name would find this method first and call itself without
  // end.
  return overlays::card_width(width, column, reserve);
}

double ContentRules::click_limit(double width, double column, bool hovered) const {
  return overlays::click_limit({width, 0, column, hovered, false, {}});
}

// The last argument is not read; a QML binding that passes the language depends on it and so runs
// again when it changes.
QString ContentRules::chip_label(const QString& kind, const QString& hint, const QString& text,
                                 const QString& relative_date, const QString&) const {
  return rows::chip_label(kind, hint, text, relative_date);
}

bool ContentRules::chip_badge(const QString& kind) const {
  return rows::chip_is_badge(kind);
}

QString ContentRules::chip_fill(const QString& kind) const {
  return theme_member(rows::chip_fill(kind));
}

bool ContentRules::chip_outlined(const QString& kind) const {
  return rows::chip_border(kind) > 0;
}

QString ContentRules::chip_text_colour(const QString& kind) const {
  return theme_member(rows::chip_text(kind).colour);
}

double ContentRules::chip_text_faded(const QString& kind) const {
  return rows::chip_text(kind).faded_percent;
}

double ContentRules::chip_left_margin(const QString& kind) const {
  return overlays::chip_left_margin(kind);
}

double ContentRules::chip_right_margin(const QString& kind) const {
  return overlays::chip_right_margin(kind);
}

QString ContentRules::filter_chip_fill(const QString& accent, bool selected, bool pressed,
                                       bool hovered) const {
  return overlays::filter_chip_fill(accent, selected, pressed, hovered);
}

int ContentRules::page_step(int page, int delta) const {
  return overlays::page_step(page, delta);
}

}  // namespace ui::overlays
