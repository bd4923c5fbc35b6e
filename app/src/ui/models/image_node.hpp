#pragma once
// The scene-graph node of an item that draws one texture stretched over itself.

#include <QQuickItem>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>

namespace ui::models {

// The node for `item` from its updatePaintNode: none while there is nothing to
// draw or the item has no area, the old node otherwise (a new one the first
// time). `set_texture(node)` gives the node its texture whenever
// `texture_stale` is set, which a new node always is.
template <class SetTexture>
QSGNode* update_image_node(QQuickItem& item, QSGNode* old, bool has_content, bool& texture_stale,
                           SetTexture&& set_texture) {
  auto* node = static_cast<QSGImageNode*>(old);
  if (!has_content || item.width() <= 0 || item.height() <= 0) {
    delete node;
    texture_stale = true;
    return nullptr;
  }
  if (node == nullptr) {
    node = item.window()->createImageNode();
    node->setOwnsTexture(true);
    texture_stale = true;
  }
  if (texture_stale) {
    set_texture(*node);
    texture_stale = false;
  }
  node->setFiltering(item.smooth() ? QSGTexture::Linear : QSGTexture::Nearest);
  node->setRect(item.boundingRect());
  return node;
}

}  // namespace ui::models
