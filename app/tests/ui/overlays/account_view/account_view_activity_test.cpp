// The activity chart from launch records at a fixed clock in a fixed zone.

#include <gtest/gtest.h>

#include <limits>

#include "ui/overlays/account_view/activity.hpp"

// Named, not anonymous: the tests compile in batches, and this file's helpers
// share names with a neighbour's.
namespace account_view_activity_test {

namespace av = ui::overlays::account_view;
using statistics::StatisticsEntry;

// A zone with daylight saving: not every day of the year has 24 hours, so days must be counted by
// calendar date and not by seconds.
const QTimeZone kZone("America/New_York");

// Noon by default, well away from the edges of the day. The result is unsigned, so a date before
// 1970 would wrap to a huge number.
std::uint64_t at(QDate day, QTime time = QTime(12, 0)) {
  return static_cast<std::uint64_t>(QDateTime(day, time, kZone).toSecsSinceEpoch());
}

// The account is the same for all launches. The default instance is in no name map of these tests.
StatisticsEntry launch(std::uint64_t secs, std::string instance = "survival") {
  return {.profile = {statistics::AccountRef::Kind::Offline, "x"},
          .instance_id = std::move(instance),
          .launch_at_unix_secs = secs};
}

// The "now" given to build_chart, 15:00 local time unless told otherwise.
QDateTime clock_at(QDate day, QTime time = QTime(15, 0)) {
  return QDateTime(day, time, kZone);
}

// The start is found by going back a year and then back to the Sunday on or before that day.
TEST(AccountViewActivity, GridStartsOnTheSundayAYearBack) {
  struct Case {
    QDate today;
    QDate grid_start;
  };
  // From 12 March 2025 a year back is Tuesday 12 March 2024, and its Sunday is the 10th. A 29
  // February goes back to the 28th: in 2027 that is a Sunday and stays, in 2023 a Tuesday, which
  // gives the 26th.
  for (auto [today, grid] : {Case{QDate(2025, 3, 12), QDate(2024, 3, 10)},  // a Wednesday
                             Case{QDate(2028, 2, 29), QDate(2027, 2, 28)},  // 28 Feb, a Sunday
                             Case{QDate(2024, 2, 29), QDate(2023, 2, 26)},
                             Case{QDate(2023, 1, 1), QDate(2022, 1, 1).addDays(-6)}}) {
    EXPECT_EQ(av::chart_start(today), grid) << today.toString(Qt::ISODate).toStdString();
  }
  // A Wednesday: 368 days, the last column holds Sunday to Wednesday only.
  const auto chart = av::build_chart({}, {}, clock_at(QDate(2025, 3, 12)), kZone);
  // 52 full weeks are 364 days, and Sunday to Wednesday add 4.
  ASSERT_EQ(chart.cells.size(), 368u);
  EXPECT_EQ(chart.weeks, 53);
  EXPECT_EQ(chart.cells.back().week, 52);
  EXPECT_EQ(chart.cells.back().weekday, 3);
  // Cells run day by day from the first Sunday, numbered 0: cell 8 is one week and one day on, a
  // Monday.
  EXPECT_EQ(chart.cells[8].week, 1);
  EXPECT_EQ(chart.cells[8].weekday, 1);
  EXPECT_EQ(chart.total, 0);
  EXPECT_TRUE(std::ranges::all_of(chart.cells, [](const auto& c) { return c.level == 0; }));
  EXPECT_TRUE(chart.recent.empty());
}

TEST(AccountViewActivity, CountsLevelsAndTheWindowEdges) {
  const QDate today(2025, 4, 2);
  // A year before today is Tuesday 2 April 2024, so the grid starts on the Sunday before, still in
  // March.
  const QDate grid(2024, 3, 31);
  std::vector<StatisticsEntry> entries;
  auto add = [&](QDate day, int times, QTime time = QTime(12, 0)) {
    for (int i = 0; i < times; ++i) entries.push_back(launch(at(day, time)));
  };
  add(grid, 1, QTime(0, 0));                             // local midnight of the grid start counts
  // One second before midnight is the day before in local time, which lies outside the grid.
  entries.push_back(launch(at(grid, QTime(0, 0)) - 1));  // a second earlier does not
  add(grid.addDays(1), 2);
  add(grid.addDays(2), 3);
  add(grid.addDays(3), 10);
  add(grid.addDays(4), 11);
  add(today, 1, QTime(14, 0));
  add(today.addDays(1), 1);  // tomorrow is not in the chart
  // Far beyond any real date; it must neither land in a cell nor upset the count.
  entries.push_back(launch(std::numeric_limits<std::uint64_t>::max()));
  const auto chart = av::build_chart(entries, {}, clock_at(today), kZone);
  std::vector<int> levels;
  for (int i = 0; i < 5; ++i) levels.push_back(chart.cells[static_cast<std::size_t>(i)].level);
  // The first five days have 1, 2, 3, 10 and 11 launches: one or two give level 1, three give 2,
  // ten still give 3 and eleven give 4.
  EXPECT_EQ(levels, (std::vector<int>{1, 1, 2, 3, 4}));
  EXPECT_EQ(chart.cells.back().level, 1);
  // Three entries are left out: the one a second too early, tomorrow's and the one with the
  // largest time.
  EXPECT_EQ(chart.total, 1 + 2 + 3 + 10 + 11 + 1);

  // Months: only runs of two or more week starts get a label; week 0 is the
  // only March 2024 week.
  std::vector<std::pair<int, int>> labels;
  for (const auto& m : chart.months) labels.emplace_back(m.week, m.month);
  EXPECT_EQ(labels, (std::vector<std::pair<int, int>>{{1, 4},
                                                      {5, 5},
                                                      {9, 6},
                                                      {14, 7},
                                                      {18, 8},
                                                      {22, 9},
                                                      {27, 10},
                                                      {31, 11},
                                                      {35, 12},
                                                      {40, 1},
                                                      {44, 2},
                                                      {48, 3}}));
  // Year times 12 plus month, so the same month of two years gives different numbers. A week
  // counts for the month of its Sunday: 31 March, then 7 April.
  EXPECT_EQ(av::week_month(grid, 0), 2024 * 12 + 3);
  EXPECT_EQ(av::week_month(grid, 1), 2024 * 12 + 4);
}

TEST(AccountViewActivity, RecentLaunchesNewestFirstCappedAndNamed) {
  const QDate today(2025, 4, 2);
  std::vector<StatisticsEntry> entries;
  // 31 launches, one a day from 1 June to 1 July, added oldest first; the chart has to turn them
  // round and drop one.
  for (int i = 0; i < 31; ++i) entries.push_back(launch(at(QDate(2024, 6, 1).addDays(i)), "old"));
  const std::map<std::string, std::string> names{{"old", "Old World"}};
  auto chart = av::build_chart(entries, names, clock_at(today), kZone);
  ASSERT_EQ(chart.recent.size(), 30u);
  EXPECT_EQ(chart.recent.front().day, 1);  // 1 July: the newest
  EXPECT_EQ(chart.recent.front().month, 7);
  EXPECT_EQ(chart.recent.back().day, 2);  // 2 June; 1 June fell off
  EXPECT_EQ(chart.recent.front().instance, QStringLiteral("Old World"));

  // The relative-date kinds, and an instance nobody knows by its id.
  entries = {launch(at(today, QTime(14, 30)), "gone"),
             launch(at(today, QTime(11, 0))),
             launch(at(today.addDays(-1))),
             launch(at(QDate(2025, 1, 20))),
             launch(at(QDate(2024, 12, 24))),
             launch(std::numeric_limits<std::uint64_t>::max())};
  // Against 15:00 today, 14:30 counts as just now and 11:00 as four hours ago. A date in the same
  // year goes without its year; December 2024 needs it.
  chart = av::build_chart(entries, names, clock_at(today), kZone);
  struct Row {
    const char* when;
    // Parts that a kind does not use stay 0.
    int hours, month, day, year;
  };
  // "never" comes first: the largest possible time sorts as the newest, though it cannot be shown
  // as a date.
  const std::vector<Row> expected{{"never", 0, 0, 0, 0},      {"just-now", 0, 0, 0, 0},
                                  {"hours-ago", 4, 0, 0, 0},  {"yesterday", 0, 0, 0, 0},
                                  {"month-day", 0, 1, 20, 0}, {"year-month-day", 0, 12, 24, 2024}};
  ASSERT_EQ(chart.recent.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const auto& row = chart.recent[i];
    EXPECT_EQ(row.when.toStdString(), expected[i].when) << i;
    EXPECT_EQ(row.hours, expected[i].hours) << i;
    EXPECT_EQ(row.month, expected[i].month) << i;
    EXPECT_EQ(row.day, expected[i].day) << i;
    EXPECT_EQ(row.year, expected[i].year) << i;
  }
  // The map has no name for "gone", so the id itself is shown. It is in row 1 because the "never"
  // entry takes row 0.
  EXPECT_EQ(chart.recent[1].instance, QStringLiteral("gone"));
}

}  // namespace account_view_activity_test
