#include "ui/widgets/input_gate.hpp"

#include "ui/widgets/window_access.hpp"

#include <QAccessible>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMetaObject>
#include <QQuickWindow>
#include <QSizeF>
#include <QTimer>

#include <cmath>
#include <functional>
#include <limits>

namespace ui::widgets {

namespace {

bool inside(const QQuickItem* item, const QQuickItem* within) {
  return item == within || within->isAncestorOf(item);
}

// The item whose focus a closing gate took away in this turn of the event
// loop: what an overlay that opens in the same turn goes back to.
QPointer<QQuickItem>& just_released() {
  static QPointer<QQuickItem> item;
  return item;
}

void note_released(QQuickItem* item) {
  const bool first = just_released().isNull();
  just_released() = item;
  if (first)
    QMetaObject::invokeMethod(
        qApp, [] { just_released() = nullptr; }, Qt::QueuedConnection);
}

// The gate that closed in this turn of the event loop, and the control it
// gives the focus back to: a dialog that opens as another closes (a notice
// after a question) inherits that control.
struct Closed {
  QPointer<QQuickItem> target;
  QPointer<QQuickItem> opener;
};
Closed& just_closed() {
  static Closed closed;
  return closed;
}

void note_closed(QQuickItem* target, QQuickItem* opener) {
  const bool first = just_closed().target.isNull();
  just_closed() = {target, opener};
  if (first)
    QMetaObject::invokeMethod(
        qApp, [] { just_closed() = {}; }, Qt::QueuedConnection);
}

// The roles a reader presses: what Tab reaches in a dialog.
bool pressable_role(int role) {
  switch (static_cast<QAccessible::Role>(role)) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ListItem:
    case QAccessible::PageTab:
    case QAccessible::ComboBox:
    case QAccessible::Link:
    case QAccessible::MenuItem:
      return true;
    default:
      return false;
  }
}

// A control a reader presses that takes input now; its `Accessible` object.
QObject* pressable(const QQuickItem* item) {
  if (!is_accessible_node(item)) return nullptr;
  QObject* attached = accessible_attached(item);
  if (!pressable_role(attached->property("role").toInt())) return nullptr;
  const QVariant enabled = item->property("reader_enabled");
  if (enabled.isValid() && !enabled.toBool()) return nullptr;
  return attached;
}

// The page that brings what takes the focus into view marks its viewport so.
constexpr const char* kRevealsFocus = "pelmo_reveals_focus";

// Scrolled out of sight in a page that scrolls the focus into view, which
// itself can be seen.
bool scrolled_away(const QQuickItem* item) {
  for (const QQuickItem* up = item->parentItem(); up != nullptr; up = up->parentItem()) {
    if (up->property(kRevealsFocus).toBool())
      return !out_of_sight(up, QSizeF(up->width(), up->height()));
  }
  return false;
}

// The open gates that take the focus, in the order they opened.
QList<QPointer<InputGate>>& focus_gates() {
  static QList<QPointer<InputGate>> gates;
  return gates;
}

// Usable as the place the focus goes back to: still on show and taking input.
bool usable(const QQuickItem* item) {
  return item != nullptr && item->window() != nullptr && item->isVisible() && item->isEnabled();
}

void add_tab_stops(QQuickItem* item, QList<QQuickItem*>& out) {
  if (!item->isVisible() || !item->isEnabled()) return;
  if (is_tab_stop(item)) out.append(item);
  for (QQuickItem* child : item->childItems()) add_tab_stops(child, out);
}

}  // namespace

bool is_tab_stop(const QQuickItem* item) {
  if (!item->isVisible() || !item->isEnabled() || qFuzzyIsNull(item->opacity())) return false;
  if (item->activeFocusOnTab()) return true;
  return pressable(item) != nullptr &&
         (!out_of_sight(item, QSizeF(node_rect(item).size())) || scrolled_away(item));
}

QList<QQuickItem*> tab_stops(QQuickItem* within) {
  QList<QQuickItem*> stops;
  if (within != nullptr) add_tab_stops(within, stops);
  return stops;
}

qsizetype arrow_step(const QList<QRectF>& boxes, qsizetype from, int key) {
  const qsizetype count = boxes.size();
  if (from < 0 || from >= count) return -1;
  if (key == Qt::Key_Home) return from == 0 ? -1 : 0;
  if (key == Qt::Key_End) return from == count - 1 ? -1 : count - 1;
  const bool across_rows = key == Qt::Key_Up || key == Qt::Key_Down;
  const bool ahead = key == Qt::Key_Right || key == Qt::Key_Down;
  if (!across_rows && key != Qt::Key_Left && key != Qt::Key_Right) return -1;
  const QRectF& at = boxes[from];
  qsizetype best = -1;
  double best_score = std::numeric_limits<double>::max();
  for (qsizetype i = 0; i < count; ++i) {
    if (i == from) continue;
    const QRectF& box = boxes[i];
    const QPointF d = box.center() - at.center();
    const double along = (across_rows ? d.y() : d.x()) * (ahead ? 1 : -1);
    if (along <= 0.5) continue;
    // The same row (or column): the boxes share some of their height (width).
    const bool same_line = across_rows
                               ? box.left() < at.right() - 0.5 && box.right() > at.left() + 0.5
                               : box.top() < at.bottom() - 0.5 && box.bottom() > at.top() + 0.5;
    const double across = std::abs(across_rows ? d.x() : d.y());
    const double score = (same_line ? 0 : 1e6) + along + 2 * across;
    if (!across_rows && !same_line) continue;
    if (score < best_score) {
      best_score = score;
      best = i;
    }
  }
  // Along a line that ends, Left and Right go on in reading order.
  if (best < 0 && !across_rows) {
    const qsizetype next = from + (ahead ? 1 : -1);
    if (next >= 0 && next < count) best = next;
  }
  return best;
}

void release_focus(QQuickItem* within) {
  if (within == nullptr || within->window() == nullptr) return;
  QQuickWindow* window = within->window();
  if (QQuickItem* focused = window->activeFocusItem();
      focused != nullptr && inside(focused, within))
    note_released(focused);
  // Each step hands the focus to the scope around the focused item; nested
  // scopes inside `within` take one step each.
  for (QQuickItem* focused = window->activeFocusItem();
       focused != nullptr && inside(focused, within); focused = window->activeFocusItem()) {
    focused->setFocus(false);
    if (window->activeFocusItem() == focused) break;
  }
}

InputGate::InputGate(QObject* parent) : QObject(parent) {}

void InputGate::set_target(QQuickItem* target) {
  if (target_ == target) return;
  target_ = target;
  emit targetChanged();
  apply();
}

void InputGate::set_open(bool open) {
  if (open_ == open) return;
  open_ = open;
  emit openChanged();
  apply();
  if (open_) {
    take_focus();
  } else {
    if (takes_focus_ && !target_.isNull())
      note_closed(target_, !opener_.isNull() ? opener_.data() : opener_behind_.data());
    give_focus_back();
  }
}

void InputGate::set_takes_focus(bool takes) {
  if (takes_focus_ == takes) return;
  takes_focus_ = takes;
  emit takes_focusChanged();
  apply();
}

void InputGate::set_focus_item(QQuickItem* item) {
  if (focus_item_ == item) return;
  focus_item_ = item;
  emit focus_itemChanged();
}

void InputGate::set_reaches_controls(bool reaches) {
  if (reaches_controls_ == reaches) return;
  reaches_controls_ = reaches;
  emit reaches_controlsChanged();
}

void InputGate::take_focus() {
  if (!complete_ || !takes_focus_ || target_.isNull() || target_->window() == nullptr) return;
  QQuickItem* focused = target_->window()->activeFocusItem();
  if (focused != nullptr && inside(focused, target_)) return;
  // The focus on a scope around the target: a gate closing as this one
  // opens took it from a control.
  const bool on_scope = focused == nullptr || focused->isAncestorOf(target_);
  note_opener(on_scope ? just_released().data() : focused);
  QQuickItem* lands =
      !focus_item_.isNull() && inside(focus_item_, target_) ? focus_item_.data() : target_.data();
  lands->forceActiveFocus(Qt::OtherFocusReason);
}

// The control the focus goes back to on closing: the one that had it as the
// target opened (or lost it to a gate that closed as it opened). A target
// that was only covered for a while keeps the one it had.
void InputGate::note_opener(QQuickItem* candidate) {
  if (!opener_.isNull()) return;
  if (candidate == nullptr || inside(candidate, target_) || candidate->isAncestorOf(target_))
    return;
  opener_ = candidate;
  opener_behind_ = nullptr;
  for (InputGate* gate : open_focus_gates()) {
    if (gate != this && !gate->target_.isNull() && inside(candidate, gate->target_))
      opener_behind_ = !gate->opener_.isNull() ? gate->opener_ : gate->opener_behind_;
  }
  const Closed& closed = just_closed();
  if (opener_behind_.isNull() && !closed.target.isNull() && inside(candidate, closed.target))
    opener_behind_ = closed.opener;
}

// Once the turn's other gates have opened and closed (the view under an
// overlay opens as the overlay closes, a covering one sets `covered`), the
// opener gets the focus back, unless the focus went somewhere of its own
// meanwhile.
void InputGate::give_focus_back() {
  if (!complete_ || !takes_focus_ || opener_.isNull()) return;
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (open_ || covered_ || opener_.isNull()) return;
        QQuickItem* opener = opener_;
        QQuickItem* behind = opener_behind_;
        opener_ = nullptr;
        opener_behind_ = nullptr;
        // An opener in a dialog that has closed since: that dialog's own.
        if (!usable(opener)) opener = behind;
        if (!usable(opener)) return;
        const QQuickItem* focused = opener->window()->activeFocusItem();
        // Left on a scope around the target or the opener by the closing.
        if (focused != nullptr && !focused->isAncestorOf(opener) &&
            (target_.isNull() || !focused->isAncestorOf(target_)))
          return;
        opener->forceActiveFocus(Qt::OtherFocusReason);
      },
      Qt::QueuedConnection);
}

void InputGate::set_covered(bool covered) {
  if (covered_ == covered) return;
  covered_ = covered;
  emit coveredChanged();
}

void InputGate::componentComplete() {
  complete_ = true;
  if (target_.isNull()) target_ = qobject_cast<QQuickItem*>(parent());
  if (!target_.isNull()) connect(target_, &QQuickItem::windowChanged, this, &InputGate::watch_keys);
  apply();
  if (open_) take_focus();
}

QList<InputGate*> InputGate::open_focus_gates() {
  QList<InputGate*> out;
  for (const QPointer<InputGate>& gate : focus_gates()) {
    if (!gate.isNull()) out.append(gate.data());
  }
  return out;
}

void InputGate::apply() {
  QList<QPointer<InputGate>>& gates = focus_gates();
  gates.removeIf([this](const QPointer<InputGate>& gate) { return gate.isNull() || gate == this; });
  if (complete_ && open_ && takes_focus_ && !target_.isNull()) gates.append(this);
  if (!complete_ || target_.isNull()) return;
  // Marks the part as one that is shut whole while closed (see window_access).
  target_->setProperty(kGatedProperty, true);
  if (!open_) release_focus(target_);
  target_->setEnabled(open_);
  watch_keys();
}

// The window sees Tab before the focused field moves the focus on by itself.
void InputGate::watch_keys() {
  QQuickWindow* window =
      complete_ && open_ && takes_focus_ && !target_.isNull() ? target_->window() : nullptr;
  if (watched_ == window) return;
  if (!watched_.isNull()) watched_->removeEventFilter(this);
  watched_ = window;
  if (window != nullptr) window->installEventFilter(this);
}

bool InputGate::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || watched != watched_.data()) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
  if (press_focused(key)) return true;
  const bool back = key->key() == Qt::Key_Backtab ||
                    (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier));
  if (!back && key->key() != Qt::Key_Tab) return false;
  return move_focus(!back);
}

// The next item of the window's focus chain that lies in the target; false
// (the key goes on as usual) when the focus is not in the target.
bool InputGate::move_focus(bool forward) {
  if (target_.isNull() || watched_.isNull()) return false;
  QQuickItem* from = watched_->activeFocusItem();
  if (from == nullptr || !inside(from, target_)) return false;
  if (reaches_controls_) return move_among_controls(from, forward);
  QQuickItem* next = from;
  // The chain is finite and comes round; the bound only guards a broken one.
  for (int step = 0; step < 10000; ++step) {
    next = next->nextItemInFocusChain(forward);
    if (next == nullptr || next == from) break;
    if (inside(next, target_) && next != target_) {
      next->forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      break;
    }
  }
  return true;
}

// The next (or previous) stop after the one that holds `from`, round the
// target; from the target's own node, the first (or the last).
bool InputGate::move_among_controls(QQuickItem* from, bool forward) {
  QList<QQuickItem*> stops;
  add_tab_stops(target_, stops);
  if (stops.isEmpty()) return true;
  qsizetype at = -1;
  for (qsizetype i = 0; i < stops.size(); ++i) {
    if (inside(from, stops[i])) at = i;
  }
  const qsizetype count = stops.size();
  const qsizetype next =
      at < 0 ? (forward ? 0 : count - 1) : (at + (forward ? 1 : count - 1)) % count;
  stops[next]->forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

// Space or Enter on a control that Tab reached and that has no keys of its own.
bool InputGate::press_focused(const QKeyEvent* key) {
  if (!reaches_controls_ || target_.isNull() || watched_.isNull()) return false;
  if (key->key() != Qt::Key_Space && key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
    return false;
  QQuickItem* focused = watched_->activeFocusItem();
  if (focused == nullptr || focused == target_ || !inside(focused, target_) ||
      focused->activeFocusOnTab())
    return false;
  QObject* attached = pressable(focused);
  if (attached == nullptr) return false;
  if (!key->isAutoRepeat()) QMetaObject::invokeMethod(attached, "pressAction");
  return true;
}

namespace {

// The focus holds no control: it is on nothing, a scope or a part that is
// no node of its own. A field that takes typing is a control.
bool on_nothing(const QQuickItem* item) {
  if (item == nullptr) return true;
  if (item->activeFocusOnTab() || is_accessible_node(item)) return false;
  return !item->inherits("QQuickTextInput") && !item->inherits("QQuickTextEdit");
}

// Draws the launcher's ring round itself while it holds the keys, or lies
// in a part that marks its own controls (a dialog).
bool rings_itself(const QQuickItem* item) {
  if (item->property("draws_focus_ring").toBool()) return true;
  for (const QQuickItem* up = item->parentItem(); up != nullptr; up = up->parentItem()) {
    if (up->property("draws_focus_rings").toBool()) return true;
  }
  return false;
}

QQuickItem* arrow_group_of(QQuickItem* item) {
  for (QQuickItem* up = item->parentItem(); up != nullptr; up = up->parentItem()) {
    if (up->property("arrow_group").toBool()) return up;
  }
  return nullptr;
}

QQuickItem* first_control(QQuickItem* within) {
  const QList<QQuickItem*> stops = tab_stops(within);
  for (QQuickItem* stop : stops) {
    if (!stop->activeFocusOnTab()) return stop;
  }
  return stops.isEmpty() ? nullptr : stops.first();
}

}  // namespace

void FocusHandover::hand_over(QQuickItem* item) const {
  if (item != nullptr) note_released(item);
}

QQuickItem* FocusHandover::last_released() const {
  return just_released();
}

KeyNavigator::KeyNavigator(QObject* parent) : QObject(parent) {}

void KeyNavigator::set_target(QQuickItem* target) {
  if (target_ == target) return;
  target_ = target;
  emit targetChanged();
  watch_window();
}

// A view that opens takes note of the control that had the keys in the one
// before (or lost them to the gate that closed it); the view that closes
// gives its own opener the keys back, unless the focus went somewhere.
void KeyNavigator::set_view(QQuickItem* view) {
  if (view_ == view) return;
  QQuickItem* left = view_;
  view_ = view;
  emit viewChanged();
  if (window_.isNull()) return;
  QQuickItem* focused = window_->activeFocusItem();
  if (on_nothing(focused)) focused = just_released();
  if (view != nullptr && focused != nullptr && !inside(focused, view)) openers_[view] = focused;
  if (left == nullptr) return;
  QPointer<QQuickItem> opener = openers_.take(left);
  QMetaObject::invokeMethod(
      this,
      [this, opener] {
        if (!lost()) return;
        if (usable(opener.data())) opener->forceActiveFocus(Qt::OtherFocusReason);
      },
      Qt::QueuedConnection);
}

void KeyNavigator::componentComplete() {
  complete_ = true;
  watch_window();
}

void KeyNavigator::watch_window() {
  QQuickWindow* window = complete_ && !target_.isNull() ? target_->window() : nullptr;
  if (!target_.isNull())
    connect(target_, &QQuickItem::windowChanged, this, &KeyNavigator::watch_window,
            Qt::UniqueConnection);
  if (window_ == window) return;
  if (!window_.isNull()) {
    window_->removeEventFilter(this);
    disconnect(window_, nullptr, this, nullptr);
  }
  window_ = window;
  if (window == nullptr) return;
  window->installEventFilter(this);
  connect(window, &QQuickWindow::activeFocusItemChanged, this, &KeyNavigator::focus_moved);
  // The window that shows gives its view's keys a place at once.
  connect(window, &QWindow::visibleChanged, this, &KeyNavigator::focus_moved);
  focus_moved();
}

// A hidden or disabled item keeps the keys it held: that is nothing too.
bool KeyNavigator::lost() const {
  if (window_.isNull()) return false;
  QQuickItem* focused = window_->activeFocusItem();
  return on_nothing(focused) || !focused->isVisible() || !focused->isEnabled();
}

void KeyNavigator::focus_moved() {
  update_ring();
  for (const QMetaObject::Connection& watch : focus_watch_) disconnect(watch);
  focus_watch_.clear();
  if (QQuickItem* focused = window_.isNull() ? nullptr : window_->activeFocusItem()) {
    const auto check = [this] {
      if (lost()) land_later(2);
    };
    focus_watch_ = {connect(focused, &QQuickItem::visibleChanged, this, check),
                    connect(focused, &QQuickItem::enabledChanged, this, check)};
  }
  if (lost()) land_later(2);
}

// Waits `turns` turns of the event loop (the gates that closed give their
// openers the keys back in the first), then gives the keys a place if they
// are still on nothing.
void KeyNavigator::land_later(int turns) {
  if (landing_queued_) return;
  landing_queued_ = true;
  QMetaObject::invokeMethod(
      this,
      [this, turns] {
        landing_queued_ = false;
        if (turns > 1) {
          land_later(turns - 1);
          return;
        }
        if (!enabled_ || window_.isNull() || !window_->isVisible() || !lost()) {
          landing_waits_ = 0;
          return;
        }
        // A view whose named control is still coming in gets a second: its own
        // first control would take the keys meanwhile and keep them.
        QQuickItem* lands = landing_now(landing_waits_ < 20);
        if (lands == nullptr) {
          ++landing_waits_;
          QTimer::singleShot(50, this, [this] { land_later(1); });
          return;
        }
        landing_waits_ = 0;
        lands->forceActiveFocus(Qt::OtherFocusReason);
      },
      Qt::QueuedConnection);
}

QQuickItem* KeyNavigator::area() const {
  const QList<InputGate*> gates = InputGate::open_focus_gates();
  for (qsizetype i = gates.size() - 1; i >= 0; --i) {
    QQuickItem* target = gates[i]->target();
    if (target != nullptr && target->window() == window_ && target->isVisible()) return target;
  }
  return target_;
}

QQuickItem* KeyNavigator::landing_now(bool patient) const {
  QQuickItem* within = area();
  if (within == nullptr) return nullptr;
  if (within != target_.data()) {
    for (InputGate* gate : InputGate::open_focus_gates()) {
      QQuickItem* item = gate->focus_item();
      if (gate->target() == within && usable(item) && inside(item, within)) return item;
    }
    QQuickItem* first = first_control(within);
    return first != nullptr ? first : within;
  }
  if (!view_.isNull()) {
    // A view's markup names where its keys go; a loader holds the view.
    QObject* markup = view_;
    if (auto* item = qvariant_cast<QObject*>(view_->property("item"))) markup = item;
    const QVariant names = markup->property("default_focus");
    auto* named = qvariant_cast<QQuickItem*>(names);
    if (named != nullptr && is_tab_stop(named)) return named;
    if (patient && names.isValid()) return nullptr;
    if (QQuickItem* first = first_control(view_)) return first;
  }
  return first_control(target_);
}

void KeyNavigator::set_keys_shown(bool shown) {
  if (keys_shown_ == shown) return;
  keys_shown_ = shown;
  emit keys_shownChanged();
  update_ring();
}

void KeyNavigator::update_ring() {
  QQuickItem* focused = window_.isNull() ? nullptr : window_->activeFocusItem();
  QQuickItem* ring = nullptr;
  if (keys_shown_ && focused != nullptr && !target_.isNull() && inside(focused, target_) &&
      // A row on the Tab chain takes this ring in a view; a page rings its own.
      (!focused->activeFocusOnTab() ||
       (focused->property("ringed_by_window").toBool() && area() == target_.data())) &&
      pressable(focused) != nullptr && !rings_itself(focused))
    ring = focused;
  if (ring_item_ == ring) return;
  ring_item_ = ring;
  emit ring_itemChanged();
}

bool KeyNavigator::eventFilter(QObject* watched, QEvent* event) {
  if (watched != window_.data()) return false;
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
      set_keys_shown(false);
      return false;
    case QEvent::KeyPress:
      break;
    default:
      return false;
  }
  const auto* key = static_cast<QKeyEvent*>(event);
  set_keys_shown(true);
  if (!enabled_ || target_.isNull()) return false;
  if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  const bool back = key->key() == Qt::Key_Backtab ||
                    (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier));
  if (back || key->key() == Qt::Key_Tab) return tab(!back);
  if (press(key)) return true;
  return arrow(key->key());
}

bool KeyNavigator::tab(bool forward) {
  QQuickItem* within = area();
  const QList<QQuickItem*> stops = tab_stops(within);
  if (stops.isEmpty()) return false;
  QQuickItem* from = window_->activeFocusItem();
  qsizetype at = -1;
  for (qsizetype i = 0; i < stops.size(); ++i) {
    if (from != nullptr && inside(from, stops[i])) at = i;
  }
  const qsizetype count = stops.size();
  const qsizetype next =
      at < 0 ? (forward ? 0 : count - 1) : (at + (forward ? 1 : count - 1)) % count;
  stops[next]->forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

bool KeyNavigator::press(const QKeyEvent* key) {
  if (key->key() != Qt::Key_Space && key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
    return false;
  QQuickItem* focused = window_->activeFocusItem();
  if (focused == nullptr || !inside(focused, target_) || focused->activeFocusOnTab()) return false;
  QObject* attached = pressable(focused);
  if (attached == nullptr) return false;
  if (!key->isAutoRepeat()) QMetaObject::invokeMethod(attached, "pressAction");
  return true;
}

bool KeyNavigator::arrow(int key) {
  if (key != Qt::Key_Left && key != Qt::Key_Right && key != Qt::Key_Up && key != Qt::Key_Down &&
      key != Qt::Key_Home && key != Qt::Key_End)
    return false;
  QQuickItem* focused = window_->activeFocusItem();
  if (focused == nullptr || !inside(focused, target_) || focused->activeFocusOnTab() ||
      pressable(focused) == nullptr)
    return false;
  QQuickItem* group = arrow_group_of(focused);
  if (group == nullptr) return false;
  // The group's controls, also those clipped out of sight for now (a list
  // that grows open, a row scrolled away): the one reached comes into view.
  QList<QQuickItem*> stops;
  const std::function<void(QQuickItem*)> collect = [&](QQuickItem* item) {
    if (!item->isVisible() || !item->isEnabled() || qFuzzyIsNull(item->opacity())) return;
    if (item != group && !item->activeFocusOnTab() && pressable(item) != nullptr)
      stops.append(item);
    for (QQuickItem* child : item->childItems()) collect(child);
  };
  collect(group);
  QList<QRectF> boxes;
  qsizetype at = -1;
  for (qsizetype i = 0; i < stops.size(); ++i) {
    boxes.append(stops[i]->mapRectToScene(QRectF(0, 0, stops[i]->width(), stops[i]->height())));
    if (inside(focused, stops[i])) at = i;
  }
  const qsizetype next = arrow_step(boxes, at, key);
  if (next >= 0) stops[next]->forceActiveFocus(Qt::OtherFocusReason);
  return true;
}

}  // namespace ui::widgets
