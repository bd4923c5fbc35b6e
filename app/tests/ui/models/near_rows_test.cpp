/*
 * Checks that NearRows, laid over a RowModel of tiles, shows only the rows whose vertical span
 * touches the band between top and bottom, or every row once set_all is on. tiles() places the
 * source rows at known heights, and shown() reads the keys back through the model's roles, as a
 * view would. A fatal model tester is attached before the rows are, so each change of band or
 * source is checked for consistent model signals as well.
 */
#include "ui/models/near_rows.hpp"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>

#include <vector>

#include "ui/models/records.hpp"
#include "ui/models/row_model.hpp"
#include "widget_gallery.hpp"

using ui::models::ContentTileRow;
using ui::models::NearRows;
using ui::models::RowModel;

namespace {

// Tiles of height 75, one per line, 87 apart.
std::vector<ContentTileRow> tiles(int count, float first_y = 0) {
  std::vector<ContentTileRow> rows;
  for (int i = 0; i < count; ++i) {
    ContentTileRow row;
    row.key = QString::number(i);
    row.y = first_y + static_cast<float>(i) * 87;
    row.height = 75;
    rows.push_back(row);
  }
  return rows;
}

QStringList shown(const NearRows& near) {
  QStringList keys;
  for (int i = 0; i < near.rowCount(); ++i) {
    // roleNames() maps numbers to names, so key() searches it backwards for the role number.
    keys << near.data(near.index(i, 0), near.roleNames().key("key")).toString();
  }
  return keys;
}

}  // namespace

TEST(NearRows, KeepsTheRowsThatTouchTheBand) {
  widget_gallery::app();
  RowModel<ContentTileRow> rows(tiles(10));
  NearRows near;
  QAbstractItemModelTester tester(&near, QAbstractItemModelTester::FailureReportingMode::Fatal);
  near.set_rows(&rows);
  struct Case {
    qreal top, bottom;
    QStringList keys;
  };
  const std::vector<Case> cases = {
      {0, 0, {"0"}},
      {75, 87, {"0", "1"}},         // both edges count
      {76, 86, {}},                 // the gap between two tiles
      {200, 400, {"2", "3", "4"}},  // a tile cut by either edge is in
      {-500, -1, {}},
      {770, 5000, {"8", "9"}},
  };
  for (const auto& c : cases) {
    // The edges are set one at a time, so the band may be upside down in between, 75 to 0 in the
    // second case. The model has to stay consistent there too.
    near.set_top(c.top);
    near.set_bottom(c.bottom);
    EXPECT_EQ(shown(near), c.keys) << c.top << " " << c.bottom;
  }
  near.set_all(true);
  EXPECT_EQ(near.rowCount(), 10);
}

TEST(NearRows, FollowsRowsPlacedAgainAndNewLists) {
  widget_gallery::app();
  RowModel<ContentTileRow> rows(tiles(10));
  NearRows near;
  QAbstractItemModelTester tester(&near, QAbstractItemModelTester::FailureReportingMode::Fatal);
  near.set_rows(&rows);
  near.set_top(0);
  near.set_bottom(100);
  EXPECT_EQ(shown(near), (QStringList{"0", "1"}));
  // A wider window places the same rows elsewhere, in place.
  rows.set_rows(tiles(10, 300));
  EXPECT_TRUE(shown(near).isEmpty());
  // Row 0 now spans -50 to 25 and row 1 spans 37 to 112, both touching 0 to 100; row 2 starts at
  // 124 and stays out.
  rows.set_rows(tiles(3, -50));
  EXPECT_EQ(shown(near), (QStringList{"0", "1"}));
  auto row = *rows.row(2);
  // Row 2 now spans 10 to 85 and comes in. It is still listed last, since the source order counts
  // and not y.
  row.y = 10;
  rows.set_row(2, row);
  EXPECT_EQ(shown(near), (QStringList{"0", "1", "2"}));
  near.set_rows(nullptr);
  EXPECT_EQ(near.rowCount(), 0);
}
