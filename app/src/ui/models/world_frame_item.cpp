/*
 * Keeps the current frame in a QVariant and draws it through one image node of the scene graph.
 * Setting a different frame marks the texture stale and asks for a repaint; the paint step then
 * gives update_image_node the node, whether there is anything to draw, and a callback that builds
 * the texture for the kind of frame held.
 */
#include "ui/models/world_frame_item.hpp"

#include <QQuickWindow>
#include <QSGImageNode>

#include "ui/models/image_node.hpp"

namespace ui::models {

namespace {

bool same_frame(const QVariant& a, const QVariant& b) {
  if (a.metaType() != b.metaType()) return false;
  if (a.metaType() == QMetaType::fromType<QImage>()) {
    return a.value<QImage>().cacheKey() == b.value<QImage>().cacheKey();
  }
  if (a.metaType() == QMetaType::fromType<WorldTexture>()) {
    return a.value<WorldTexture>() == b.value<WorldTexture>();
  }
  // Values of any other type are equal only when both are invalid, so clearing an already empty
  // frame does nothing.
  return !a.isValid() && !b.isValid();
}

}  // namespace

WorldFrameItem::WorldFrameItem(QQuickItem* parent) : QQuickItem(parent) {
  // Without this flag the scene graph never calls updatePaintNode.
  setFlag(ItemHasContents, true);
}

void WorldFrameItem::set_frame(const QVariant& frame) {
  if (same_frame(frame, frame_)) return;
  frame_ = frame;
  texture_stale_ = true;
  emit frameChanged();
  update();
}

QSGNode* WorldFrameItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  const bool is_image =
      frame_.metaType() == QMetaType::fromType<QImage>() && !frame_.value<QImage>().isNull();
  const bool is_texture = frame_.metaType() == QMetaType::fromType<WorldTexture>() &&
                          frame_.value<WorldTexture>().id != 0;
  return update_image_node(
      *this, old, is_image || is_texture, texture_stale_, [&](QSGImageNode& node) {
        if (is_image) {
          node.setTexture(window()->createTextureFromImage(frame_.value<QImage>()));
          node.setTextureCoordinatesTransform(QSGImageNode::NoTransform);
          return;
        }
        const auto texture = frame_.value<WorldTexture>();
        // The OpenGL texture is wrapped, not copied or owned: whoever made it must keep it alive
        // while it is drawn.
        node.setTexture(QNativeInterface::QSGOpenGLTexture::fromNative(
            texture.id, window(), texture.size, QQuickWindow::TextureHasAlphaChannel));
        // OpenGL's rows run bottom-up.
        node.setTextureCoordinatesTransform(QSGImageNode::MirrorVertically);
      });
}

}  // namespace ui::models
