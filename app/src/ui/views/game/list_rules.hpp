#pragma once
// The pure rules behind the game view's list and details: which rows the
// listed instances give, where they sit, and how dates and play time read.

#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "instance/instances.hpp"
#include "ui/models/records.hpp"

namespace ui::views::game {

struct LoaderLabels {
  QString display;  // "Vanilla", "Fabric", ...
  QString id;       // "vanilla", "fabric", ...
};
LoaderLabels loader_labels(std::optional<instance::ModLoaderType> loader);

struct PlayTimeText {
  QString unit;    // "seconds", "minutes" or "hours"
  QString amount;  // "42", "1.5", "2"
};
PlayTimeText play_time_text(std::uint64_t seconds);

struct LastPlayed {
  QString kind = QStringLiteral("never");  // "never", "just-now", "hours-ago", "yesterday",
                                           // "month-day" or "year-month-day"
  int day = 0;
  int hours = 0;
  int month = 0;
  int year = 0;
  bool operator==(const LastPlayed&) const = default;
};
// From milliseconds since the epoch, compared with `now` in local time.
LastPlayed last_played_text(std::optional<std::uint64_t> ms, const QDateTime& now);
// The same with calendar dates in `zone`.
LastPlayed last_played_text(std::optional<std::uint64_t> ms, const QDateTime& now,
                            const QTimeZone& zone);

// Whether the instance matches the trimmed, lower-cased search text.
bool matches_search(const instance::Instance& instance, const QString& needle);

// An instance folder whose instance.toml does not load, as the list shows it.
struct BrokenEntry {
  std::string id;
  QString problem;  // the player's sentence with the reader's detail
};

struct ListInput {
  const std::vector<instance::Instance>* instances = nullptr;  // in sort order
  // Listed last in a group of their own, whatever the grouping.
  const std::vector<BrokenEntry>* broken = nullptr;
  QString search;
  QString group_mode;  // "loader" or "none"
  const std::map<std::string, bool>* expanded = nullptr;
  std::optional<std::string> current_id;
  bool long_move = true;
  QDateTime now = QDateTime::currentDateTime();  // for the last-played texts
};

struct ListLayout {
  std::vector<models::InstanceListRow> rows;  // in display order, icons left empty
  qreal content_height = 0;
  qreal selected_top = -1;  // the current instance's first row in an unfolded group
  qreal selected_height = 0;
  bool empty = false;
};

ListLayout layout_list(const ListInput& input);

// Folded members stay in the list with dim 0 so they can fade; only a group's
// own entry of false folds it.
bool is_expanded(const std::map<std::string, bool>& expanded, const std::string& group);

}  // namespace ui::views::game
