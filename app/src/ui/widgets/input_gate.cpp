#include "ui/widgets/input_gate.hpp"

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
}

void InputGate::take_focus() {
  if (!complete_ || !takes_focus_ || target_.isNull() || target_->window() == nullptr) return;
  const QQuickItem* focused = target_->window()->activeFocusItem();
  if (focused != nullptr && inside(focused, target_)) return;
  target_->forceActiveFocus(Qt::OtherFocusReason);
}

void InputGate::componentComplete() {
  complete_ = true;
  if (target_.isNull()) target_ = qobject_cast<QQuickItem*>(parent());
  apply();
  if (open_) take_focus();
}

void InputGate::apply() {
  if (!complete_ || target_.isNull()) return;
  if (!open_) release_focus(target_);
  target_->setEnabled(open_);
}

}  // namespace ui::widgets
