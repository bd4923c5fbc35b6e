#pragma once
// The tile grids of the content overlay: filling them with the entries' rows, the
// tile layout by the viewport width, and the favourite marks of online results.

#include <cstdint>
#include <vector>

#include "ui/models/records.hpp"
#include "ui/models/row_model.hpp"
#include "ui/overlays/content/entry.hpp"
#include "ui/overlays/content/state.hpp"

namespace ui::overlays::content::grid {

using TileModel = models::RowModel<models::ContentTileRow>;

int tile_height(std::uint8_t grid_kind);  // 64, 75, 60, 75

// Places the first `count` rows in columns for `width`; returns the content height.
int layout_tiles(std::vector<models::ContentTileRow>& rows, int count, int width, int tile_height);

// The bridge's model of a grid kind; none for 255.
TileModel* grid_rows(std::uint8_t grid_kind);
void set_grid_height(std::uint8_t grid_kind, int value);

// Replaces a grid's rows by the entries (in place when the count holds) and
// starts fetching the icons they still lack.
void apply_list(Overlay& o, std::uint8_t grid_kind, std::vector<ContentEntry> entries);
// Adds the entries' rows after the grid's rows (the next rows of a list that
// arrives in batches) and fetches their icons with the grid's current fill.
void append_list(Overlay& o, std::uint8_t grid_kind, std::vector<ContentEntry> entries);
void show_grid_kind(Overlay& o, std::uint8_t grid_kind);
void relayout(Overlay& o);
void grid_resized(Overlay& o, double width, double height);
void refresh_favorite_marks(Overlay& o);

}  // namespace ui::overlays::content::grid
