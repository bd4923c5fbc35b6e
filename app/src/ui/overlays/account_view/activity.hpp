#pragma once
// The account view's activity chart: a calendar heat map of the past year's
// launches with one account (a column per week, Sunday on top), the month
// labels above it and the latest launches. Pure: the clock and the time zone
// come in, so every calendar edge can be tested.

#include <QDate>
#include <QDateTime>
#include <QTimeZone>

#include <map>
#include <string>
#include <vector>

#include "statistics/statistics.hpp"
#include "ui/models/records.hpp"

namespace ui::overlays::account_view {

inline constexpr std::size_t kRecentLaunches = 30;

struct ActivityChart {
  std::vector<models::ActivityCell> cells;  // one per day, oldest first
  std::vector<models::ActivityMonthRow> months;
  int total = 0;
  int weeks = 0;
  std::vector<models::ActivityEntryRow> recent;  // newest first
};

// The Sunday on or before the same day one year before `today` (28 February
// for 29 February).
QDate chart_start(QDate today);

// year × 12 + month of the day `week` × 7 days after `grid_start`.
int week_month(QDate grid_start, int week);

// 0 for no launch, then 1-2, 3-5, 6-10 and 11 or more.
int activity_level(int launches);

// The chart of `entries` (already those of one account) at `now` in `zone`;
// `names` maps instance ids to the names shown.
ActivityChart build_chart(const std::vector<statistics::StatisticsEntry>& entries,
                          const std::map<std::string, std::string>& names, const QDateTime& now,
                          const QTimeZone& zone);

}  // namespace ui::overlays::account_view
