/*
 * Computes how the game view's list is coloured, animated and walked by keyboard, where the
 * account popup sits, and how an overlay panel opens and closes. For the keyboard, list_stops
 * copies the model's rows into plain values, on which list_step and list_tab_stop choose an index
 * that GameViewRules turns back into a row key. OverlayPanelState is a state machine: set_open
 * starts a change, single-shot timers finish it, and anim_state_ follows state_ after a delay.
 */
#include "game_view_rules.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace ui::views::game {

namespace {

// The keys are spelled like the group keys and loader ids that layout_list writes into its rows;
// its group key "all" has no entry.
constexpr globals::KeyRole kAccents[] = {
    {"starred", "yellow"}, {"broken", "red"}, {"quilt", "mauve"},   {"fabric", "yellow"},
    {"neoforge", "peach"}, {"forge", "blue"}, {"vanilla", "green"},
};

}  // namespace

const globals::RoleTable& accent_roles() {
  static constexpr globals::RoleTable table{"game view accent", kAccents, "lavender"};
  return table;
}

QString accent_for(const QString& key) {
  return accent_roles().role_of(key);
}

double curve_offset(double y, double view_height) {
  // Written as a negation so that NaN is caught too, before the division.
  if (!(view_height > 0)) return 0;
  // With a view height of 600, y = 300 gives t = 0 and an offset of -160, y = 0 gives t = -0.5 and
  // -120, and from y = 900 on the offset stays 0.
  double t = std::clamp((y - view_height / 2) / view_height, -1.0, 1.0);
  return -160 * (1 - t * t);
}

double stagger_index(double y, double scroll_at_intro, double view_height) {
  // Counts in rows of 58 from the scroll position: y = 290 at scroll 116 gives 3. Rows above it
  // get 0, and the inner max keeps the upper bound from falling below the lower one, which
  // std::clamp requires.
  return std::clamp((y - scroll_at_intro) / 58, 0.0, std::max(view_height / 58, 1.0));
}

// Returns the index of the row to go to, or -1 if there is none. Hidden rows are passed over and
// the ends do not wrap, so Down on the last shown row gives -1.
int list_step(const std::vector<ListStop>& rows, int from, int key, double page) {
  const int count = static_cast<int>(rows.size());
  const auto shown = [&](int i) { return rows[static_cast<std::size_t>(i)].shown; };
  const auto first_from = [&](int i, int step) {
    for (; i >= 0 && i < count; i += step) {
      if (shown(i)) return i;
    }
    return -1;
  };
  const bool known = from >= 0 && from < count;
  switch (key) {
    case Qt::Key_Home:
      return first_from(0, 1);
    case Qt::Key_End:
      return first_from(count - 1, -1);
    case Qt::Key_Up:
    case Qt::Key_Down: {
      // Without a known starting row, the arrow and page keys all go to the first shown row, even
      // Up.
      if (!known) return first_from(0, 1);
      return first_from(from + (key == Qt::Key_Down ? 1 : -1), key == Qt::Key_Down ? 1 : -1);
    }
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
      if (!known) return first_from(0, 1);
      const int step = key == Qt::Key_PageDown ? 1 : -1;
      const double origin = rows[static_cast<std::size_t>(from)].y;
      int reached = -1;
      for (int i = first_from(from + step, step); i >= 0; i = first_from(i + step, step)) {
        // The first shown row is accepted whatever its distance, so a page key moves at least one
        // row if it can. From y = 132 with a page of 120 and rows at 174, 232 and 290, it stops at
        // 232, because 290 is 158 away.
        if (reached >= 0 && std::abs(rows[static_cast<std::size_t>(i)].y - origin) >= page) break;
        reached = i;
      }
      return reached;
    }
    default:
      return -1;
  }
}

int list_tab_stop(const std::vector<ListStop>& rows, const QString& preferred) {
  int selected = -1, first = -1;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (!rows[i].shown) continue;
    const int at = static_cast<int>(i);
    // The preferred row outranks the others, so it can end the loop at once; the selected row and
    // the first shown one are only remembered as fallbacks. A hidden preferred row does not count.
    if (!preferred.isEmpty() && rows[i].key == preferred) return at;
    if (selected < 0 && rows[i].selected) selected = at;
    if (first < 0) first = at;
  }
  return selected >= 0 ? selected : first;
}

std::vector<ListStop> list_stops(const QAbstractItemModel* rows) {
  std::vector<ListStop> out;
  if (rows == nullptr) return out;
  const QHash<int, QByteArray> names = rows->roleNames();
  // Roles are looked up by name because their numbers belong to the model; -1 means the model
  // lacks the role. Without a "visible" role each row counts as shown.
  const auto role = [&](const char* name) { return names.key(name, -1); };
  const int key = role("row_key"), y = role("y"), height = role("height"),
            visible = role("visible"), selected = role("selected");
  out.reserve(static_cast<std::size_t>(rows->rowCount()));
  for (int i = 0; i < rows->rowCount(); ++i) {
    const QModelIndex at = rows->index(i, 0);
    out.push_back({rows->data(at, key).toString(), rows->data(at, y).toDouble(),
                   rows->data(at, height).toDouble(),
                   visible < 0 || rows->data(at, visible).toBool(),
                   rows->data(at, selected).toBool()});
  }
  return out;
}

QVariantMap GameViewRules::list_key_target(const QAbstractItemModel* rows, const QString& from,
                                           int key, double page) {
  const std::vector<ListStop> stops = list_stops(rows);
  int at = -1;
  for (std::size_t i = 0; i < stops.size(); ++i) {
    if (stops[i].key == from) at = static_cast<int>(i);
  }
  const int to = list_step(stops, at, key, page);
  // An empty map tells the caller that the key leads nowhere. A `from` that is not in the list
  // leaves `at` at -1, which list_step treats as an unknown start.
  if (to < 0) return {};
  const ListStop& row = stops[static_cast<std::size_t>(to)];
  return {{QStringLiteral("key"), row.key},
          {QStringLiteral("y"), row.y},
          {QStringLiteral("height"), row.height}};
}

QString GameViewRules::list_tab_row(const QAbstractItemModel* rows, const QString& preferred) {
  const std::vector<ListStop> stops = list_stops(rows);
  const int at = list_tab_stop(stops, preferred);
  return at < 0 ? QString() : stops[static_cast<std::size_t>(at)].key;
}

int stagger_delay(double index) {
  // Index 0 waits 165 ms and index 3 waits 255; the cast drops fractions.
  return static_cast<int>(165 + 30 * index);
}

double account_popup_y(double anchor_y, int accounts) {
  // One row more than there are accounts, and a negative count is taken as zero. Two accounts make
  // 3 rows: 78 + 8 + 16 = 102 high, so an anchor at 500 puts the popup at 394.
  int rows = std::max(accounts, 0) + 1;
  double height = 26.0 * rows + 4.0 * std::max(rows - 1, 0) + 16;
  return anchor_y - height - 4;
}

// --- OverlayPanelState ------------------------------------------------------

using overlays::OverlayState;

OverlayPanelState::OverlayPanelState(QObject* parent) : QObject(parent) {
  for (auto* timer : {&sync_timer_, &start_timer_, &leave_timer_}) {
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
  }
  sync_timer_.setInterval(kSyncMs);
  start_timer_.setInterval(kStartMs);
  leave_timer_.setInterval(kLeaveMs);
  connect(&sync_timer_, &QTimer::timeout, this, &OverlayPanelState::sync_elapsed);
  connect(&start_timer_, &QTimer::timeout, this, &OverlayPanelState::start_elapsed);
  connect(&leave_timer_, &QTimer::timeout, this, &OverlayPanelState::leave_elapsed);
}

void OverlayPanelState::start(QTimer& timer) {
  // With manual_ set no timer runs, and the delayed steps happen only when the elapsed methods are
  // called directly.
  if (!manual_) timer.start();
}

void OverlayPanelState::componentComplete() {
  complete_ = true;
  // Open already when the view is built: no transition.
  if (open_) {
    // Assigned directly instead of through set_state, which would start the sync timer. Both
    // values are in place before either signal goes out.
    state_ = anim_state_ = OverlayState::shown;
    emit stateChanged();
    emit anim_stateChanged();
  }
}

void OverlayPanelState::set_variant(const QString& variant) {
  if (variant_ == variant) return;
  variant_ = variant;
  emit variantChanged();
}

void OverlayPanelState::set_leave_ms(int ms) {
  if (leave_timer_.interval() == ms) return;
  leave_timer_.setInterval(ms);
  emit leave_msChanged();
}

void OverlayPanelState::set_state(OverlayState state) {
  if (state_ == state) return;
  state_ = state;
  emit stateChanged();
  // Tests the member, not the argument: if a stateChanged handler has already moved on from
  // leaving, the leave timer is not started for it.
  if (state_ == OverlayState::leaving) start(leave_timer_);
  // Each change restarts the delay, so after several quick changes anim_state_ takes over only the
  // last.
  start(sync_timer_);
}

void OverlayPanelState::set_open(bool open) {
  if (open_ == open) return;
  open_ = open;
  emit openChanged();
  if (!complete_ && !manual_) return;  // settled by componentComplete
  if (open) {
    if (state_ == OverlayState::shown) return;
    // A "B" panel opened again before it has closed returns straight to shown; other variants go
    // through starting again.
    if (variant_ == QLatin1String("B") && state_ != OverlayState::closed) {
      leave_timer_.stop();
      set_state(OverlayState::shown);
      return;
    }
    leave_timer_.stop();
    set_state(OverlayState::starting);
    start(start_timer_);  // restarted on every entry
  } else if (state_ != OverlayState::closed && state_ != OverlayState::leaving) {
    // Cancels a pending step to shown if the panel closes while still starting. The leave timer is
    // started inside set_state.
    start_timer_.stop();
    set_state(OverlayState::leaving);
  }
}

void OverlayPanelState::sync_elapsed() {
  if (anim_state_ == state_) return;
  anim_state_ = state_;
  emit anim_stateChanged();
}

void OverlayPanelState::start_elapsed() {
  // The state is checked again, so a call that comes after the panel began to leave changes
  // nothing; leave_elapsed guards a reopened panel in the same way.
  if (state_ == OverlayState::starting) set_state(OverlayState::shown);
}

void OverlayPanelState::leave_elapsed() {
  if (state_ == OverlayState::leaving) set_state(OverlayState::closed);
}

}  // namespace ui::views::game
