/*
 * Builds the row a content tile shows from its entry, and a chip's row from its chip, by copying
 * between records under the rules of two key tables. tile_row and chip_row each keep one copier
 * made from their table, and the derived tile members run back through the helpers here, so
 * converting an entry also converts its chips. The layout members are left for the grid to set
 * afterwards. tile_faults holds the tables, the records and the row types against each other, so a
 * member added on one side alone shows up there.
 */
#include "ui/overlays/content/tile_mirror.hpp"

#include <algorithm>
#include <array>

#include "ui/overlays/content/icon.hpp"
#include "ui/text/qstring.hpp"

namespace ui::overlays::content::grid {

namespace {

namespace mirror = globals::mirror;
using mirror::Rule;

// An icon the entry already carries wins over its URL, and an empty URL counts as none.
bool icon_to_load(const ContentEntry& entry) {
  return !entry.icon && entry.icon_url && !entry.icon_url->empty();
}

// An icon still to load shows none until it arrives (the row waits for it).
bool icon_loading(const ContentEntry& entry) {
  return icon_to_load(entry) && !icon::cached_icon(text::qstring(*entry.icon_url));
}

QVariant shown_icon(const ContentEntry& entry) {
  std::optional<QImage> image;
  if (entry.icon) {
    image = icon::icon_image(*entry.icon);
  } else if (icon_to_load(entry)) {
    image = icon::cached_icon(text::qstring(*entry.icon_url));
    // Leaves before placeholder_icon, so an icon still on its way is kept apart from an entry with
    // no icon, which reaches that call with an empty optional.
    if (!image) return QImage();
  }
  return icon::placeholder_icon(image).value_or(QImage());
}

// A file that cannot be read says why in place of its description, and its
// chips start with the marker.
QVariant shown_description(const ContentEntry& entry) {
  return entry.problem ? common::failure_text(*entry.problem) : text::qstring(entry.description);
}

QVariant shown_chips(const ContentEntry& entry) {
  QVariantList chips;
  // The marker goes in first: an unreadable entry with two chips gives a list of three.
  if (entry.problem) chips << QVariant::fromValue(chip_row({.kind = ChipKind::Unreadable}));
  for (const DetailChip& chip : entry.chips) chips << QVariant::fromValue(chip_row(chip));
  return chips;
}

// description, chips and icon stand twice: Unshown for the entry's own member, Derived for the row
// member of that name, worked out from the whole entry. A spawn of (120, -40) becomes spawn_x 120
// and spawn_z -40; no spawn gives 0 and 0.
constexpr auto kTileKeys = std::to_array<mirror::Key<ContentEntry>>({
    {.key = "description", .rule = Rule::Unshown},
    {.key = "chips", .rule = Rule::Unshown},
    {.key = "icon", .rule = Rule::Unshown},
    {.key = "icon_url", .rule = Rule::Unshown},
    {.key = "spawn", .rule = Rule::Unshown},
    {.key = "problem", .rule = Rule::Unshown},
    {.key = "description", .rule = Rule::Derived, .derive = shown_description},
    {.key = "chips", .rule = Rule::Derived, .derive = shown_chips},
    {.key = "icon", .rule = Rule::Derived, .derive = shown_icon},
    {.key = "icon_loading",
     .rule = Rule::Derived,
     .derive = [](const ContentEntry& e) { return QVariant(icon_loading(e)); }},
    {.key = "spawn_x",
     .rule = Rule::Derived,
     .derive = [](const ContentEntry& e) { return QVariant(e.spawn ? e.spawn->first : 0); }},
    {.key = "spawn_z",
     .rule = Rule::Derived,
     .derive = [](const ContentEntry& e) { return QVariant(e.spawn ? e.spawn->second : 0); }},
    {.key = "unreadable",
     .rule = Rule::Derived,
     .derive = [](const ContentEntry& e) { return QVariant(e.problem.has_value()); }},
});

// The date's members beside the chip's own: `date.kind` is not the chip's kind.
constexpr auto kChipKeys = std::to_array<mirror::Key<DetailChip>>({
    {.key = "kind", .rule = Rule::Choice},
    {.key = "date.kind", .member = "date_kind"},
    {.key = "date.count", .member = "date_count"},
    {.key = "date.year", .member = "date_year"},
    {.key = "date.month", .member = "date_month"},
    {.key = "date.day", .member = "date_day"},
});

constexpr std::array<std::string_view, 8> kGridMembers{
    "favorite", "expanded", "expand_up", "x", "y", "width", "height", "placed"};

}  // namespace

models::ChipRow chip_row(const DetailChip& chip) {
  // Built on the first call and reused by later ones; the table is a constant, so it outlives the
  // copier.
  static const mirror::Copy<DetailChip, models::ChipRow> copy(kChipKeys);
  models::ChipRow row;
  copy.show(chip, row);
  return row;
}

models::ContentTileRow tile_row(const ContentEntry& entry) {
  static const mirror::Copy<ContentEntry, models::ContentTileRow> copy(kTileKeys);
  models::ContentTileRow row;
  copy.show(entry, row);
  return row;
}

std::span<const mirror::Key<ContentEntry>> tile_keys() {
  return kTileKeys;
}

std::span<const mirror::Key<DetailChip>> chip_keys() {
  return kChipKeys;
}

std::span<const std::string_view> grid_members() {
  return kGridMembers;
}

QStringList tile_faults() {
  const QMetaObject& tile = models::ContentTileRow::staticMetaObject;
  QStringList out = mirror::faults<ContentEntry>(tile, kTileKeys);
  out << mirror::faults<DetailChip>(models::ChipRow::staticMetaObject, kChipKeys);
  for (const QString& member :
       mirror::unsourced<DetailChip>(models::ChipRow::staticMetaObject, kChipKeys))
    out << QStringLiteral("ChipRow.%1: no member of the chip fills it").arg(member);
  const QStringList unfilled = mirror::unsourced<ContentEntry>(tile, kTileKeys);
  // A tile member may stay unfilled by the entry if the grid sets it; chips have no such exception
  // above.
  for (const QString& member : unfilled)
    if (std::ranges::find(kGridMembers, member.toStdString()) == kGridMembers.end())
      out << QStringLiteral("ContentTileRow.%1: neither the entry nor the grid fills it")
                 .arg(member);
  // The reverse check. An unknown name is tested first, because it would be missing from unfilled
  // too and be reported as filled twice.
  for (std::string_view member : kGridMembers) {
    const QString name = text::qstring(member);
    if (tile.indexOfProperty(name.toLatin1().constData()) < 0)
      out << QStringLiteral("ContentTileRow.%1: no such member for the grid to set").arg(name);
    else if (!unfilled.contains(name))
      out << QStringLiteral("ContentTileRow.%1: the entry fills it, the grid sets it").arg(name);
  }
  return out;
}

}  // namespace ui::overlays::content::grid
