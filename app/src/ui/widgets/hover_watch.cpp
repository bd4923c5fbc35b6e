/*
 * Combines the last pointer position seen by an event filter on the window with the item's
 * visibility and shape into one hovered flag. Pointer events, resizes, visibility changes and new
 * frames all end in evaluate(), which signals only when the answer differs. Events are observed
 * and then passed on, so the window still handles them as usual.
 */
#include "ui/widgets/hover_watch.hpp"

#include <QEvent>
#include <QSinglePointEvent>

namespace ui::widgets {

HoverWatch::HoverWatch(QQuickItem* parent) : QQuickItem(parent) {}

void HoverWatch::itemChange(ItemChange change, const ItemChangeData& value) {
  if (change == ItemSceneChange) watch(value.window);
  if (change == ItemVisibleHasChanged) evaluate();
  QQuickItem::itemChange(change, value);
}

void HoverWatch::geometryChange(const QRectF& now, const QRectF& before) {
  QQuickItem::geometryChange(now, before);
  evaluate();
}

void HoverWatch::watch(QQuickWindow* window) {
  if (window_ == window) return;
  if (window_) window_->removeEventFilter(this);
  disconnect(frames_);
  window_ = window;
  // The stored point is in the old window's scene coordinates and says nothing about the new one,
  // so hovered stays false until the next pointer event.
  pointer_.reset();
  if (window_) {
    window_->installEventFilter(this);
    // A moving ancestor moves the watch without telling it; each frame that
    // moved it is one to look again at.
    frames_ = connect(window_, &QQuickWindow::afterAnimating, this, &HoverWatch::evaluate);
  }
  evaluate();
}

bool HoverWatch::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_) {
    switch (event->type()) {
      case QEvent::Enter:
      case QEvent::MouseMove:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
        pointer_ = static_cast<QSinglePointEvent*>(event)->scenePosition();
        evaluate();
        break;
      case QEvent::Leave:
        pointer_.reset();
        evaluate();
        break;
      default:
        break;
    }
  }
  return QQuickItem::eventFilter(watched, event);
}

void HoverWatch::evaluate() {
  const bool over = window_ && pointer_ && isVisible() && contains(mapFromScene(*pointer_));
  if (hovered_ == over) return;
  hovered_ = over;
  emit hoveredChanged();
}

}  // namespace ui::widgets
