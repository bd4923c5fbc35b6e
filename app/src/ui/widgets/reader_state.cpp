#include "reader_state.hpp"

namespace ui::widgets {

ReaderState::ReaderState(QObject* parent) : QObject(parent), listening_(QAccessible::isActive()) {
  QAccessible::installActivationObserver(this);
}

ReaderState::~ReaderState() {
  QAccessible::removeActivationObserver(this);
}

void ReaderState::accessibilityActiveChanged(bool active) {
  if (listening_ == active) return;
  listening_ = active;
  emit listeningChanged();
}

}  // namespace ui::widgets
