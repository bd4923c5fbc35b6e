#include "ui/widgets/input_gate.hpp"

#include <QKeyEvent>
#include <QQuickWindow>

namespace ui::widgets {

namespace {

bool inside(const QQuickItem* item, const QQuickItem* within) {
  return item == within || within->isAncestorOf(item);
}

}  // namespace

void release_focus(QQuickItem* within) {
  if (within == nullptr || within->window() == nullptr) return;
  QQuickWindow* window = within->window();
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
  if (open_) take_focus();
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

void InputGate::take_focus() {
  if (!complete_ || !takes_focus_ || target_.isNull() || target_->window() == nullptr) return;
  const QQuickItem* focused = target_->window()->activeFocusItem();
  if (focused != nullptr && inside(focused, target_)) return;
  QQuickItem* lands =
      !focus_item_.isNull() && inside(focus_item_, target_) ? focus_item_.data() : target_.data();
  lands->forceActiveFocus(Qt::OtherFocusReason);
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

}  // namespace ui::widgets
