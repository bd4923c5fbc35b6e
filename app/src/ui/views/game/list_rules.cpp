/*
 * Turns the listed instances into positioned rows and puts play time and last-played dates into
 * display form. layout_list filters by the search text, lets make_groups sort the hits into
 * groups, and then stacks a header and its members group by group, with the broken instances at
 * the end. One running y carries the position from group to group, and folding only decides
 * whether the members' extent is added to it. The functions keep no changing state, so the same
 * input, including its `now`, gives the same layout in the same time zone.
 */
#include "ui/views/game/list_rules.hpp"

#include "ui/views/game/instance_match.hpp"

#include <array>
#include <cmath>
#include <limits>

namespace ui::views::game {
namespace {

// One decimal, half away from zero, without ".0".
QString one_decimal(double value) {
  // Rounding comes before the whole-number test, so 1.96 becomes 2.0 and prints as "2", while 1.5
  // keeps its decimal.
  double rounded = std::round(value * 10.0) / 10.0;
  if (rounded == std::floor(rounded)) return QString::number(static_cast<qint64>(rounded));
  return QString::number(rounded, 'f', 1);
}

// The members point into the caller's instance vector, which must stay unchanged while the groups
// are in use. `title` is filled only when title_key is "literal".
struct Group {
  std::string key;
  QString title_key;
  QString title;
  std::vector<const instance::Instance*> members;
};

// The order here is the order of the groups on screen. The keys must equal the ids from
// loader_labels, because an instance whose id is missing here would appear in no loader group.
constexpr std::array<std::pair<const char*, const char*>, 5> kLoaderGroups{{
    {"quilt", "Quilt"},
    {"fabric", "Fabric"},
    {"neoforge", "Neoforge"},
    {"forge", "Forge"},
    {"vanilla", "Vanilla"},
}};

// A starred instance is put in the starred group and again in its loader group or in "all", so it
// can give two rows. Empty groups are left out, and members keep the order of `matching`.
std::vector<Group> make_groups(const std::vector<const instance::Instance*>& matching,
                               const QString& group_mode) {
  std::vector<Group> groups;
  Group starred{"starred", QStringLiteral("favorites"), {}, {}};
  for (const auto* item : matching)
    if (item->config.is_starred()) starred.members.push_back(item);
  if (!starred.members.empty()) groups.push_back(std::move(starred));
  if (group_mode == QLatin1String("loader")) {
    for (const auto& [key, title] : kLoaderGroups) {
      Group group{key, QStringLiteral("literal"), QString::fromLatin1(title), {}};
      for (const auto* item : matching)
        if (loader_labels(item->config.runtime.mod_loader_type).id == QLatin1String(key))
          group.members.push_back(item);
      if (!group.members.empty()) groups.push_back(std::move(group));
    }
  } else if (!matching.empty()) {
    // Every mode other than "loader" ends here, with a single group of all hits.
    groups.push_back({"all", QStringLiteral("all"), {}, matching});
  }
  return groups;
}

// The header row of a group at `y`; its members follow it while it is open.
models::InstanceListRow group_header(const std::string& key, const QString& title_key,
                                     const QString& title, std::size_t count, qreal y, bool open,
                                     bool long_move) {
  models::InstanceListRow header;
  header.key = QString::fromStdString(key);
  header.kind = QStringLiteral("group");
  header.title_key = title_key;
  header.title = title;
  header.row_key = QStringLiteral("group-") + header.key;
  header.count = static_cast<int>(count);
  header.height = 42;
  header.y = static_cast<float>(y);
  header.visible = true;
  header.collapsed = !open;
  header.long_move = long_move;
  return header;
}

}  // namespace

LoaderLabels loader_labels(std::optional<instance::ModLoaderType> loader) {
  if (!loader) return {QStringLiteral("Vanilla"), QStringLiteral("vanilla")};
  auto display = QString::fromUtf8(instance::to_string(*loader));
  return {display, display.toLower()};
}

PlayTimeText play_time_text(std::uint64_t seconds) {
  // The unit is chosen from the unrounded seconds: 59 gives "59" seconds, 90 gives "1.5" minutes
  // and 7200 gives "2" hours.
  if (seconds < 60) return {QStringLiteral("seconds"), QString::number(seconds)};
  if (seconds < 3600)
    return {QStringLiteral("minutes"), one_decimal(static_cast<double>(seconds) / 60.0)};
  return {QStringLiteral("hours"), one_decimal(static_cast<double>(seconds) / 3600.0)};
}

LastPlayed last_played_text(std::optional<std::uint64_t> ms, const QDateTime& now) {
  return last_played_text(ms, now, QTimeZone::systemTimeZone());
}

LastPlayed last_played_text(std::optional<std::uint64_t> ms, const QDateTime& now,
                            const QTimeZone& zone) {
  // A value above the qint64 maximum would turn negative in the cast below, so it reads as
  // "never", just like a missing one.
  if (!ms || *ms > static_cast<std::uint64_t>(std::numeric_limits<qint64>::max())) return {};
  auto when = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(*ms), zone);
  auto local_now = now.toTimeZone(zone);
  if (!when.isValid()) return {};
  QDate day = when.date();
  QDate today = local_now.date();
  LastPlayed out;
  // Calendar days decide, not elapsed time: a launch at 23:50 seen at 00:10 is "yesterday",
  // although only 20 minutes have passed. A time later today gives a negative difference and reads
  // as "just-now".
  if (day == today) {
    qint64 elapsed = when.secsTo(local_now);
    if (elapsed >= 3600) {
      out.kind = QStringLiteral("hours-ago");
      out.hours = static_cast<int>(elapsed / 3600);
    } else {
      out.kind = QStringLiteral("just-now");
    }
  } else if (day == today.addDays(-1)) {
    // Tested before the year, so 31 December seen on 1 January is still "yesterday".
    out.kind = QStringLiteral("yesterday");
  } else if (day.year() == today.year()) {
    out.kind = QStringLiteral("month-day");
    out.month = day.month();
    out.day = day.day();
  } else {
    out.kind = QStringLiteral("year-month-day");
    out.month = day.month();
    out.day = day.day();
    out.year = day.year();
  }
  return out;
}

bool matches_search(const instance::Instance& item, const QString& needle) {
  if (needle.isEmpty()) return true;
  return instance_matches_query(item, needle.toStdString());
}

bool is_expanded(const std::map<std::string, bool>& expanded, const std::string& group) {
  auto found = expanded.find(group);
  return found == expanded.end() || found->second;
}

ListLayout layout_list(const ListInput& input) {
  static const std::vector<instance::Instance> kNone;
  static const std::vector<BrokenEntry> kNoneBroken;
  static const std::map<std::string, bool> kAllExpanded;
  const auto& instances = input.instances ? *input.instances : kNone;
  const auto& broken = input.broken ? *input.broken : kNoneBroken;
  const auto& expanded = input.expanded ? *input.expanded : kAllExpanded;

  QString needle = QString::fromStdString(prepare_query(input.search.toStdString()));
  std::vector<const instance::Instance*> matching;
  for (const auto& item : instances)
    if (matches_search(item, needle)) matching.push_back(&item);
  // A broken instance has only its folder's name to be found by.
  const std::string query = needle.toStdString();
  std::vector<const BrokenEntry*> broken_matching;
  // An empty query is found in every id, so without a search all broken entries are listed.
  for (const auto& item : broken)
    if (lower_full(item.id).find(query) != std::string::npos) broken_matching.push_back(&item);

  ListLayout out;
  // The prepared needle is tested, not the raw text, so a search of spaces alone counts as no
  // search.
  out.empty = (instances.empty() && broken.empty()) ||
              (!needle.isEmpty() && matching.empty() && broken_matching.empty());
  // For an open first group with two members, the header sits at 132, the members at 174 and 232,
  // and the next header at 290. Folded, the next header would sit at 174.
  qreal y = 132;
  // A member row at `member_y`, shown while its group is open; the first
  // selected one is where the list scrolls to.
  auto place_member = [&](models::InstanceListRow row, const std::string& id, bool open,
                          qreal& member_y) {
    row.height = 58;
    row.dim = open ? 1.0f : 0.0f;
    row.y = static_cast<float>(member_y);
    row.visible = true;
    row.selected = input.current_id == id;
    row.long_move = input.long_move;
    // The negative start value of selected_top marks "not found yet". An instance that is both
    // starred and in "all" therefore scrolls to its starred row, unless that group is folded.
    if (open && row.selected && out.selected_top < 0) {
      out.selected_top = member_y;
      out.selected_height = 58;
    }
    // The row is moved away here, so its flags have to be read before this line.
    out.rows.push_back(std::move(row));
    member_y += 58;
  };
  for (const auto& group : make_groups(matching, input.group_mode)) {
    bool open = is_expanded(expanded, group.key);
    // Kept as a local copy because the members need its key below, and a reference into out.rows
    // would dangle once the vector grows.
    const auto header = group_header(group.key, group.title_key, group.title, group.members.size(),
                                     y, open, input.long_move);
    out.rows.push_back(header);
    y += 42;
    qreal member_y = y;
    for (const auto* item : group.members) {
      auto labels = loader_labels(item->config.runtime.mod_loader_type);
      auto played = last_played_text(item->last_launched, input.now);
      models::InstanceListRow row;
      row.key = QString::fromStdString(item->id);
      row.kind = QStringLiteral("instance");
      row.last_played_kind = played.kind;
      row.version_label = labels.display;
      row.loader = labels.id;
      row.name = QString::fromStdString(item->config.name);
      // The group's key in front keeps the two rows of a starred instance apart, as in "starred:a"
      // and "all:a".
      row.row_key = header.key + QLatin1Char(':') + row.key;
      row.last_played_day = played.day;
      row.last_played_hours = played.hours;
      row.last_played_month = played.month;
      row.last_played_year = played.year;
      row.has_background = item->has_background;
      row.starred = item->config.is_starred();
      place_member(std::move(row), item->id, open, member_y);
    }
    // Folded members still got positions below their header, but y stays there, so the next group
    // takes their place.
    if (open) y = member_y;
  }
  // The same stacking as above, folded through the key "broken". These entries have no loaded
  // config, so the folder id also serves as the name.
  if (!broken_matching.empty()) {
    const std::string key = "broken";
    bool open = is_expanded(expanded, key);
    out.rows.push_back(group_header(key, QStringLiteral("broken"), QString(),
                                    broken_matching.size(), y, open, input.long_move));
    y += 42;
    qreal member_y = y;
    for (const auto* item : broken_matching) {
      models::InstanceListRow row;
      row.key = QString::fromStdString(item->id);
      row.kind = QStringLiteral("instance");
      row.last_played_kind = QStringLiteral("never");
      row.loader = QStringLiteral("broken");
      row.name = row.key;
      row.row_key = QStringLiteral("broken:") + row.key;
      row.broken = true;
      row.problem = item->problem;
      place_member(std::move(row), item->id, open, member_y);
    }
    if (open) y = member_y;
  }
  // With no rows at all this gives 132 + 100 = 232.
  out.content_height = y + 100;
  return out;
}

}  // namespace ui::views::game
