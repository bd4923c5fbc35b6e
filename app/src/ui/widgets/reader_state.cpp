/*
 * Mirrors Qt's accessibility activation in a bindable flag through an observer, and sends focus
 * events on request while active.
 */
#include "reader_state.hpp"

#include <QQuickItem>

namespace ui::widgets {

ReaderState::ReaderState(QObject* parent) : QObject(parent), listening_(QAccessible::isActive()) {
  QAccessible::installActivationObserver(this);
}

ReaderState::~ReaderState() {
  // Qt holds a plain pointer to the observer, which must not outlive this object.
  QAccessible::removeActivationObserver(this);
}

void ReaderState::point_out(QQuickItem* item) const {
  if (!listening_ || item == nullptr || !QAccessible::isActive()) return;
  QAccessibleEvent event(item, QAccessible::Focus);
  QAccessible::updateAccessibility(&event);
}

void ReaderState::accessibilityActiveChanged(bool active) {
  // A repeated notification of the same state emits nothing.
  if (listening_ == active) return;
  listening_ = active;
  emit listeningChanged();
}

}  // namespace ui::widgets
