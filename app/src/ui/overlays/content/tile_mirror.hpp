#pragma once
// The tile rows of the content grids, filled from their entries by the record
// mirror: every member of an entry (and of its chips) is shown by the row
// member of its own name; the tables name the others. The row members that no
// entry member fills are the grid's own (layout, favourite mark, expansion).

#include <QStringList>

#include <span>
#include <string_view>

#include "ui/globals/record_mirror.hpp"
#include "ui/models/records.hpp"
#include "ui/overlays/content/entry.hpp"

namespace ui::overlays::content::grid {

models::ContentTileRow tile_row(const ContentEntry& entry);
models::ChipRow chip_row(const DetailChip& chip);

std::span<const globals::mirror::Key<ContentEntry>> tile_keys();
std::span<const globals::mirror::Key<DetailChip>> chip_keys();
// The members of ContentTileRow that the grid sets after the copy.
std::span<const std::string_view> grid_members();

// What does not fit between the tables, the records and the rows: a member no
// row member shows, a row member nothing fills, one filled twice. Empty when
// all fit.
QStringList tile_faults();

}  // namespace ui::overlays::content::grid
