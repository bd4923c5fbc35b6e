/*
 * Turns a list of launches into a day grid, month labels and a list of recent launches. The grid
 * runs from the Sunday found by chart_start to today, and an index into it, divided by seven,
 * gives the column and, as remainder, the weekday. All dates are taken in the given zone, so that
 * a launch near midnight falls on the same day as the clock would show.
 */
#include "ui/overlays/account_view/activity.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "ui/views/game/list_rules.hpp"

namespace ui::overlays::account_view {
namespace {

// The largest count of seconds whose milliseconds still fit a qint64; both users compare with it
// before converting or multiplying.
constexpr std::uint64_t kMaxSeconds =
    static_cast<std::uint64_t>(std::numeric_limits<qint64>::max() / 1000);

// The local date of a launch; invalid when the instant cannot be represented.
QDate launch_date(std::uint64_t secs, const QTimeZone& zone) {
  if (secs > kMaxSeconds) return {};
  const auto when = QDateTime::fromSecsSinceEpoch(static_cast<qint64>(secs), zone);
  return when.isValid() ? when.date() : QDate();
}

// Labels each run of columns whose first days share a month, if it spans two columns or more. When
// column 0 starts on the 26th of a 31-day month, column 1 starts on the 2nd of the next: the first
// run is one column long and gets no label.
std::vector<models::ActivityMonthRow> month_labels(QDate grid_start, int weeks) {
  std::vector<models::ActivityMonthRow> labels;
  int run_start = 0;
  for (int week = 1; week <= weeks; ++week) {
    // The pass at week == weeks looks at no column; it only closes the last run.
    if (week < weeks && week_month(grid_start, week) == week_month(grid_start, run_start)) continue;
    if (week - run_start >= 2) {
      labels.push_back({.month = grid_start.addDays(static_cast<qint64>(run_start) * 7).month(),
                        .week = run_start});
    }
    run_start = week;
  }
  return labels;
}

std::vector<models::ActivityEntryRow> recent_rows(
    const std::vector<statistics::StatisticsEntry>& entries,
    const std::map<std::string, std::string>& names, const QDateTime& now, const QTimeZone& zone) {
  std::vector<const statistics::StatisticsEntry*> newest;
  newest.reserve(entries.size());
  for (const auto& entry : entries) newest.push_back(&entry);
  const std::size_t shown = std::min(newest.size(), kRecentLaunches);
  // Only the first rows need their order; equal instants keep file order.
  std::stable_sort(newest.begin(), newest.end(), [](const auto* a, const auto* b) {
    return a->launch_at_unix_secs > b->launch_at_unix_secs;
  });
  std::vector<models::ActivityEntryRow> rows;
  rows.reserve(shown);
  for (std::size_t i = 0; i < shown; ++i) {
    const auto& entry = *newest[i];
    const auto name = names.find(entry.instance_id);
    const std::optional<std::uint64_t> ms =
        entry.launch_at_unix_secs > kMaxSeconds
            ? std::nullopt
            : std::optional<std::uint64_t>(entry.launch_at_unix_secs * 1000);
    const auto when = views::game::last_played_text(ms, now, zone);
    rows.push_back(
        {.when = when.kind,
         .instance = QString::fromStdString(name != names.end() ? name->second : entry.instance_id),
         .day = when.day,
         .hours = when.hours,
         .month = when.month,
         .year = when.year});
  }
  return rows;
}

}  // namespace

QDate chart_start(QDate today) {
  QDate start(today.year() - 1, today.month(), today.day());
  if (!start.isValid()) start = QDate(today.year() - 1, today.month(), today.day() - 1);
  if (!start.isValid()) start = today.addDays(-365);
  // Sunday becomes 0 and stays put, while a Wednesday (3) goes back three days.
  return start.addDays(-(start.dayOfWeek() % 7));  // Qt counts Monday 1 ... Sunday 7
}

int week_month(QDate grid_start, int week) {
  const QDate day = grid_start.addDays(static_cast<qint64>(week) * 7);
  // Counting the year in keeps the same month of two years apart, as the grid can begin and end in
  // it.
  return day.year() * 12 + day.month();
}

int activity_level(int launches) {
  if (launches <= 0) return 0;
  if (launches <= 2) return 1;
  if (launches <= 5) return 2;
  if (launches <= 10) return 3;
  return 4;
}

ActivityChart build_chart(const std::vector<statistics::StatisticsEntry>& entries,
                          const std::map<std::string, std::string>& names, const QDateTime& now,
                          const QTimeZone& zone) {
  const QDate today = now.toTimeZone(zone).date();
  const QDate grid_start = chart_start(today);
  // Both ends count, hence the + 1; today is the last cell.
  const auto days = static_cast<int>(grid_start.daysTo(today)) + 1;
  std::vector<int> counts(static_cast<std::size_t>(days), 0);
  ActivityChart chart;
  for (const auto& entry : entries) {
    const QDate day = launch_date(entry.launch_at_unix_secs, zone);
    // Launches off the grid count neither in a cell nor in the total, yet recent_rows still
    // receives them. The check also keeps the index below within counts.
    if (!day.isValid() || day < grid_start || day > today) continue;
    ++counts[static_cast<std::size_t>(grid_start.daysTo(day))];
    ++chart.total;
  }
  chart.cells.reserve(counts.size());
  for (int i = 0; i < days; ++i) {
    chart.cells.push_back({.week = i / 7,
                           .weekday = i % 7,
                           .level = activity_level(counts[static_cast<std::size_t>(i)])});
  }
  // Rounds up to whole columns: 371 days give 53, 372 give 54.
  chart.weeks = (days + 6) / 7;
  chart.months = month_labels(grid_start, chart.weeks);
  chart.recent = recent_rows(entries, names, now, zone);
  return chart;
}

}  // namespace ui::overlays::account_view
