#include "ui/widgets/clip_watch.hpp"

#include <QRectF>
#include <QSGRendererInterface>
#include <QThread>

#include <vector>

namespace ui::widgets {

namespace {

// Whether `box` lies outside what the clips around it let through together
// (all in the scene's coordinates): whether it is drawn nowhere.
bool missed(const QRectF& box, const std::vector<QRectF>& clips) {
  QRectF left = box;
  for (const QRectF& clip : clips) {
    left = left.intersected(clip);
    if (left.isEmpty()) return true;
  }
  return false;
}

}  // namespace

ClipWatch::ClipWatch(QQuickItem* parent) : QQuickItem(parent) {}

void ClipWatch::itemChange(ItemChange change, const ItemChangeData& value) {
  if (change == ItemSceneChange) watch(value.window);
  QQuickItem::itemChange(change, value);
}

void ClipWatch::watch(QQuickWindow* window) {
  if (window_ == window) return;
  disconnect(frames_);
  window_ = window;
  if (window_) {
    // Run where the frame is made, before it syncs the items: the software
    // renderer makes its frames on the window's own thread.
    frames_ = connect(window_, &QQuickWindow::beforeSynchronizing, this, &ClipWatch::look,
                      Qt::DirectConnection);
  }
  look();
}

void ClipWatch::look() {
  if (QThread::currentThread() != thread()) return;
  QQuickItem* shape = parentItem();
  const QSGRendererInterface* renderer = window_ ? window_->rendererInterface() : nullptr;
  bool out = false;
  if (renderer != nullptr && renderer->graphicsApi() == QSGRendererInterface::Software &&
      shape != nullptr) {
    std::vector<QRectF> clips;
    for (QQuickItem* up = shape->parentItem(); up != nullptr; up = up->parentItem()) {
      if (up->clip()) clips.push_back(up->mapRectToScene(up->clipRect()));
    }
    out = missed(shape->mapRectToScene(shape->boundingRect()), clips);
  }
  if (out == outside_) return;
  outside_ = out;
  emit outsideChanged();
}

}  // namespace ui::widgets
