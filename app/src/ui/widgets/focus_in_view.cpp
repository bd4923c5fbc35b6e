#include "ui/widgets/focus_in_view.hpp"

#include <QQuickWindow>

#include <algorithm>

namespace ui::widgets {

std::optional<double> reveal_position(double top, double bottom, double position, double height,
                                      double max_position, double margin) {
  const double room = std::max(height - 2 * margin, 0.0);
  double target = position;
  if (top < margin || bottom - top > room) {
    target = position + top - margin;
  } else if (bottom > height - margin) {
    target = position + bottom - (height - margin);
  } else {
    return std::nullopt;
  }
  target = std::clamp(target, 0.0, std::max(max_position, 0.0));
  if (target == position) return std::nullopt;
  return target;
}

FocusInView::FocusInView(QObject* parent) : QObject(parent) {}

FocusInView::~FocusInView() {
  QObject::disconnect(window_changed_);
  QObject::disconnect(focus_changed_);
}

void FocusInView::set_viewport(QQuickItem* viewport) {
  if (viewport_ == viewport) return;
  viewport_ = viewport;
  // Tab reaches what lies scrolled out of sight here: it comes into view.
  if (viewport != nullptr) viewport->setProperty("pelmo_reveals_focus", true);
  emit viewportChanged();
  watch_window();
}

void FocusInView::set_position(double position) {
  if (position_ == position) return;
  position_ = position;
  emit positionChanged();
}

void FocusInView::set_max_position(double max_position) {
  if (max_position_ == max_position) return;
  max_position_ = max_position;
  emit max_positionChanged();
}

void FocusInView::set_margin(double margin) {
  if (margin_ == margin) return;
  margin_ = margin;
  emit marginChanged();
}

void FocusInView::componentComplete() {
  complete_ = true;
  watch_window();
}

void FocusInView::watch_window() {
  if (!complete_) return;
  QObject::disconnect(window_changed_);
  QObject::disconnect(focus_changed_);
  if (viewport_.isNull()) return;
  window_changed_ =
      connect(viewport_, &QQuickItem::windowChanged, this, [this] { watch_window(); });
  if (QQuickWindow* window = viewport_->window()) {
    focus_changed_ =
        connect(window, &QQuickWindow::activeFocusItemChanged, this, [this] { focus_moved(); });
  }
}

void FocusInView::focus_moved() {
  if (viewport_.isNull() || viewport_->window() == nullptr) return;
  QQuickItem* focused = viewport_->window()->activeFocusItem();
  if (focused == nullptr || !viewport_->isAncestorOf(focused)) return;
  const QRectF band = focused->mapRectToItem(viewport_, focused->boundingRect());
  if (const auto target = reveal_position(band.top(), band.bottom(), position_, viewport_->height(),
                                          max_position_, margin_)) {
    emit reveal(*target);
  }
}

}  // namespace ui::widgets
