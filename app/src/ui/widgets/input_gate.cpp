#include "ui/widgets/input_gate.hpp"

#include "ui/widgets/window_access.hpp"

#include <QAccessible>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMetaObject>
#include <QQuickWindow>
#include <QSizeF>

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

void add_tab_stops(QQuickItem* item, QList<QQuickItem*>& out) {
  if (!item->isVisible() || !item->isEnabled()) return;
  if (is_tab_stop(item)) out.append(item);
  for (QQuickItem* child : item->childItems()) add_tab_stops(child, out);
}

}  // namespace

bool is_tab_stop(const QQuickItem* item) {
  if (!item->isVisible() || !item->isEnabled() || qFuzzyIsNull(item->opacity())) return false;
  if (item->activeFocusOnTab()) return true;
  return pressable(item) != nullptr && !out_of_sight(item, QSizeF(node_rect(item).size()));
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
    give_focus_back();
  }
}

void InputGate::set_takes_focus(bool takes) {
  if (takes_focus_ == takes) return;
  takes_focus_ = takes;
  emit takes_focusChanged();
  watch_keys();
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
  if (candidate != nullptr && !inside(candidate, target_) && !candidate->isAncestorOf(target_))
    opener_ = candidate;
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
        opener_ = nullptr;
        if (opener->window() == nullptr || !opener->isEnabled() || !opener->isVisible()) return;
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

void InputGate::apply() {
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

}  // namespace ui::widgets
