#include "ui/models/image_item.hpp"

#include <QHash>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>

namespace ui::models {

namespace {

// How many items hold each name; UI thread only.
QHash<QString, int>& holders() {
  static QHash<QString, int> counts;
  return counts;
}

ImageItem::HoldHook& hold_hook() {
  static ImageItem::HoldHook hook;
  return hook;
}

void take(const QString& name) {
  if (name.isEmpty()) return;
  if (++holders()[name] == 1 && hold_hook()) hold_hook()(name, true);
}

void let_go(const QString& name) {
  if (name.isEmpty()) return;
  auto found = holders().find(name);
  if (found == holders().end()) return;
  if (--*found > 0) return;
  holders().erase(found);
  if (hold_hook()) hold_hook()(name, false);
}

}  // namespace

ImageItem::ImageItem(QQuickItem* parent) : QQuickItem(parent) {
  setFlag(ItemHasContents, true);
}

ImageItem::~ImageItem() {
  let_go(hold_);
}

void ImageItem::set_hold(const QString& name) {
  if (name == hold_) return;
  const QString old = hold_;
  hold_ = name;
  take(hold_);
  let_go(old);
  emit holdChanged();
}

void ImageItem::set_hold_hook(HoldHook hook) {
  hold_hook() = std::move(hook);
}

bool ImageItem::is_held(const QString& name) {
  return holders().contains(name);
}

void ImageItem::set_image(const QImage& image) {
  if (image.cacheKey() == image_.cacheKey()) return;
  image_ = image;
  texture_stale_ = true;
  setImplicitSize(image_.width(), image_.height());
  emit imageChanged();
  update();
}

QSGNode* ImageItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  auto* node = static_cast<QSGImageNode*>(old);
  if (image_.isNull() || width() <= 0 || height() <= 0) {
    delete node;
    texture_stale_ = true;
    return nullptr;
  }
  if (node == nullptr) {
    node = window()->createImageNode();
    node->setOwnsTexture(true);
    texture_stale_ = true;
  }
  if (texture_stale_) {
    node->setTexture(window()->createTextureFromImage(image_));
    texture_stale_ = false;
  }
  node->setFiltering(smooth() ? QSGTexture::Linear : QSGTexture::Nearest);
  node->setRect(boundingRect());
  return node;
}

}  // namespace ui::models
