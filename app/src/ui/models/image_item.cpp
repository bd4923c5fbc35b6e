#include "ui/models/image_item.hpp"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>

namespace ui::models {

ImageItem::ImageItem(QQuickItem* parent) : QQuickItem(parent) {
  setFlag(ItemHasContents, true);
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
