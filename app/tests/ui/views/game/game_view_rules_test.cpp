// The game view's markup rules: the overlay pages' machine and the small
// formulas of rows and the account popup.

#include "ui/views/game/markup/game_view_rules.hpp"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>

#include "ui/models/records.hpp"
#include "ui/models/row_model.hpp"
#include "ui/views/game/markup/row_window.hpp"

namespace {

using ui::overlays::OverlayState;
using ui::views::game::OverlayPanelState;
using ui::views::game::RowWindow;

TEST(GameViewFormulas, AccentsArcStaggerAndPopup) {
  struct Accent {
    const char* key;
    const char* role;
  };
  for (auto [key, role] :
       {Accent{"starred", "yellow"}, Accent{"fabric", "yellow"}, Accent{"quilt", "mauve"},
        Accent{"neoforge", "peach"}, Accent{"forge", "blue"}, Accent{"vanilla", "green"},
        Accent{"Forge", "lavender"}, Accent{"all", "lavender"}})
    EXPECT_EQ(ui::views::game::accent_for(key), QString::fromLatin1(role)) << key;

  EXPECT_DOUBLE_EQ(ui::views::game::curve_offset(360, 720), -160);
  EXPECT_DOUBLE_EQ(ui::views::game::curve_offset(0, 720), -120);  // t = -0.5
  EXPECT_DOUBLE_EQ(ui::views::game::curve_offset(5000, 720), 0);
  EXPECT_DOUBLE_EQ(ui::views::game::curve_offset(100, 0), 0);

  EXPECT_DOUBLE_EQ(ui::views::game::stagger_index(132 + 58 * 3, 132, 720), 3);
  EXPECT_DOUBLE_EQ(ui::views::game::stagger_index(10000, 0, 580), 10);  // capped at the view
  EXPECT_DOUBLE_EQ(ui::views::game::stagger_index(0, 500, 580), 0);
  EXPECT_EQ(ui::views::game::stagger_delay(3), 255);
  EXPECT_EQ(ui::views::game::stagger_delay(2.5), 240);

  EXPECT_DOUBLE_EQ(ui::views::game::account_popup_y(600, 3), 600 - 136);
  EXPECT_DOUBLE_EQ(ui::views::game::account_popup_y(600, 2), 600 - 106);
  EXPECT_DOUBLE_EQ(ui::views::game::account_popup_y(600, 0), 600 - 46);
}

TEST(GameViewPanels, OpeningAndClosingWithinATickNeverSlides) {
  OverlayPanelState panel;
  panel.set_manual(true);
  panel.componentComplete();
  panel.set_open(true);
  EXPECT_EQ(panel.state(), OverlayState::starting);
  EXPECT_TRUE(panel.present());
  EXPECT_FALSE(panel.arrived());  // the slide waits for the sync tick
  panel.set_open(false);
  EXPECT_EQ(panel.state(), OverlayState::leaving);
  EXPECT_EQ(panel.state_name(), "leaving");  // as the markup reads it
  panel.sync_elapsed();
  EXPECT_FALSE(panel.arrived());
  EXPECT_FALSE(panel.faded_in());
  EXPECT_TRUE(panel.present());  // takes input until the leave timer
  panel.leave_elapsed();
  EXPECT_EQ(panel.state(), OverlayState::closed);
  EXPECT_FALSE(panel.present());
}

TEST(GameViewPanels, ReopeningWhileLeavingByVariant) {
  struct Case {
    const char* variant;
    OverlayState after_reopen;
  };
  for (auto [variant, after] :
       {Case{"A", OverlayState::starting}, Case{"B", OverlayState::shown}}) {
    OverlayPanelState panel;
    panel.set_manual(true);
    panel.set_variant(QString::fromLatin1(variant));
    panel.componentComplete();
    panel.set_open(true);
    panel.start_elapsed();
    panel.sync_elapsed();
    EXPECT_TRUE(panel.faded_in()) << variant;
    panel.set_open(false);
    panel.sync_elapsed();
    EXPECT_TRUE(panel.leaving()) << variant;
    panel.set_open(true);
    EXPECT_EQ(panel.state(), after) << variant;
    panel.start_elapsed();
    panel.leave_elapsed();  // a stale leave tick closes nothing
    EXPECT_EQ(panel.state(), OverlayState::shown) << variant;
  }
}

TEST(GameViewPanels, APageOpenAtCreationShowsWithoutTransition) {
  OverlayPanelState panel;
  panel.set_open(true);  // bound before the component completes
  panel.componentComplete();
  EXPECT_EQ(panel.state(), OverlayState::shown);
  EXPECT_EQ(panel.anim_state(), OverlayState::shown);
  EXPECT_TRUE(panel.faded_in());
}

TEST(GameViewPanels, RealTimersCloseAfterTheLeaveTime) {
  OverlayPanelState panel;
  panel.componentComplete();
  panel.set_open(true);
  QElapsedTimer clock;
  clock.start();
  while (panel.state() != OverlayState::shown && clock.elapsed() < 2000)
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
  panel.set_open(false);
  clock.restart();
  while (panel.present() && clock.elapsed() < 2000)
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
  EXPECT_FALSE(panel.present());
  EXPECT_GE(clock.elapsed(), OverlayPanelState::kLeaveMs - 5);
}

// 500 instance rows, 58 px apart from y 132, as the controller lays them out.
std::vector<ui::models::InstanceListRow> long_list() {
  std::vector<ui::models::InstanceListRow> rows(500);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    rows[i].key = QString::number(i);
    rows[i].kind = QStringLiteral("instance");
    rows[i].height = 58;
    rows[i].y = static_cast<float>(132 + 58 * i);
  }
  return rows;
}

QStringList window_keys(const RowWindow& window) {
  QStringList keys;
  for (int row = 0; row < window.rowCount(); ++row)
    keys << window.index(row, 0).data(Qt::UserRole).toString();
  return keys;
}

TEST(GameViewRowWindow, KeepsOnlyTheRowsNearTheViewport) {
  ui::models::RowModel<ui::models::InstanceListRow> rows(long_list());
  RowWindow window;
  QAbstractItemModelTester tester(&window, QAbstractItemModelTester::FailureReportingMode::Fatal);
  window.set_source(&rows);
  window.set_extent(720);
  // At the top: the rows down to one and a half screens.
  EXPECT_EQ(window_keys(window).first(), QStringLiteral("0"));
  EXPECT_EQ(window_keys(window).last(), QStringLiteral("16"));  // y 1060; row 17 at 1118
  // Scrolled: half a screen steps; a row above counts while it is drawn lower
  // than its y (rising in).
  window.set_position(2000);
  EXPECT_EQ(window.window_top(), 1800);
  EXPECT_EQ(window_keys(window).first(), QStringLiteral("27"));
  EXPECT_EQ(window_keys(window).last(), QStringLiteral("47"));
  // Within the step nothing is refiltered.
  QSignalSpy inserted(&window, &QAbstractItemModel::rowsInserted);
  QSignalSpy removed(&window, &QAbstractItemModel::rowsRemoved);
  window.set_position(2100);
  EXPECT_EQ(inserted.count() + removed.count(), 0);
  // A short list is shown whole; an empty one leaves nothing.
  auto few = long_list();
  few.resize(5);
  rows.set_rows(few);
  window.set_position(0);
  EXPECT_EQ(window.count(), 5);
  rows.set_rows({});
  EXPECT_EQ(window.count(), 0);
}

TEST(GameViewRowWindow, MovingRowsStayWhileTheySlide) {
  ui::models::RowModel<ui::models::InstanceListRow> rows(long_list());
  RowWindow window;
  QAbstractItemModelTester tester(&window, QAbstractItemModelTester::FailureReportingMode::Fatal);
  window.set_source(&rows);
  window.set_extent(720);
  const int from_role = window.roleNames().key("from_y");
  auto from_y = [&](const QString& key) {
    int at = static_cast<int>(window_keys(window).indexOf(key));
    return at < 0 ? -1.0 : window.index(at, 0).data(from_role).toDouble();
  };

  // Row 40 slides up into view, row 2 down out of it (a re-sort).
  auto moved = long_list();
  moved[40].y = 190;
  moved[2].y = 2452;
  rows.set_rows(moved);
  EXPECT_EQ(from_y(QStringLiteral("40")), 2452);  // enters where it came from
  EXPECT_EQ(from_y(QStringLiteral("2")), 248);    // still sliding away
  window.settle();
  EXPECT_EQ(from_y(QStringLiteral("40")), 190);
  EXPECT_EQ(from_y(QStringLiteral("2")), -1);  // gone once it has arrived
  // A row far outside that moves further away never appears.
  moved[300].y = 30000;
  rows.set_rows(moved);
  EXPECT_EQ(from_y(QStringLiteral("300")), -1);
}

// The keys over the instance list: a group of three (the middle one folded
// away), another group, then a long run of rows 58 px apart.
TEST(GameViewListKeys, ArrowsHomeEndAndPagesSkipFoldedRows) {
  using ui::views::game::list_step;
  using ui::views::game::ListStop;
  std::vector<ListStop> rows{
      {"group-a", 0, 44},   {"a:1", 44, 58, false}, {"a:2", 102, 58, true, true},
      {"group-b", 160, 44}, {"b:1", 204, 58},       {"b:2", 262, 58},
      {"b:3", 320, 58},     {"b:4", 378, 58}};
  struct Case {
    int from;
    int key;
    int to;
  };
  for (const Case c : {Case{0, Qt::Key_Down, 2}, Case{2, Qt::Key_Up, 0}, Case{0, Qt::Key_Up, -1},
                       Case{7, Qt::Key_Down, -1}, Case{5, Qt::Key_Home, 0}, Case{0, Qt::Key_End, 7},
                       // A page of 150 px: the farthest row less than that away.
                       Case{3, Qt::Key_PageDown, 5}, Case{7, Qt::Key_PageUp, 5},
                       // A page shorter than a row still moves one row.
                       Case{4, Qt::Key_PageDown, 5}, Case{7, Qt::Key_PageDown, -1},
                       // From no row, every move starts at the top; other keys do nothing.
                       Case{-1, Qt::Key_Down, 0}, Case{-1, Qt::Key_End, 7},
                       Case{3, Qt::Key_Left, -1}, Case{3, Qt::Key_Tab, -1}}) {
    const double page = c.from == 4 ? 10 : 150;
    EXPECT_EQ(list_step(rows, c.from, c.key, page), c.to) << c.from << " key " << c.key;
  }
  EXPECT_EQ(list_step({}, -1, Qt::Key_Down, 150), -1);

  using ui::views::game::list_tab_stop;
  EXPECT_EQ(list_tab_stop(rows, "b:3"), 6);
  // A row folded away, or gone, gives way to the chosen instance, then the top.
  EXPECT_EQ(list_tab_stop(rows, "a:1"), 2);
  EXPECT_EQ(list_tab_stop(rows, "gone"), 2);
  rows[2].selected = false;
  EXPECT_EQ(list_tab_stop(rows, ""), 0);
  EXPECT_EQ(list_tab_stop({}, ""), -1);
}

// The model's rows are read by their row keys, so that an instance listed in
// two groups is two stops.
TEST(GameViewListKeys, ReadsTheListModel) {
  ui::models::InstanceListRow header, first, again;
  header.row_key = "group-all";
  header.height = 44;
  first.row_key = "all:x";
  first.y = 44;
  first.height = 58;
  first.visible = true;
  first.selected = true;
  again = first;
  again.row_key = "starred:x";
  again.y = 102;
  header.visible = true;
  ui::models::RowModel<ui::models::InstanceListRow> rows({header, first, again});
  using Rules = ui::views::game::GameViewRules;
  EXPECT_EQ(Rules::list_tab_row(&rows, ""), QStringLiteral("all:x"));
  const QVariantMap next = Rules::list_key_target(&rows, "all:x", Qt::Key_Down, 300);
  EXPECT_EQ(next.value("key").toString(), QStringLiteral("starred:x"));
  EXPECT_EQ(next.value("y").toDouble(), 102);
  EXPECT_EQ(next.value("height").toDouble(), 58);
  EXPECT_TRUE(Rules::list_key_target(&rows, "starred:x", Qt::Key_Down, 300).isEmpty());
}

}  // namespace
