/*
 * Fetches the painter from the window's renderer and sets its clip and transform for one render
 * node.
 */
#include "ui/widgets/software_paint.hpp"

#include <QSGRendererInterface>

namespace ui::widgets {

QPainter* software_painter(QQuickWindow* window, const QSGRenderNode::RenderState& state,
                           const QMatrix4x4& matrix) {
  if (window == nullptr) return nullptr;
  auto* painter = static_cast<QPainter*>(
      window->rendererInterface()->getResource(window, QSGRendererInterface::PainterResource));
  if (painter == nullptr) return nullptr;
  // The clip is in window coordinates and goes in before the transform.
  if (const QRegion* clip = state.clipRegion(); clip != nullptr) {
    // A null region means no clip was given; an empty one means nothing to repaint.
    if (clip->isEmpty()) return nullptr;
    painter->setClipRegion(*clip, Qt::ReplaceClip);
  }
  // Replaces the painter's earlier transform instead of adding to it.
  painter->setTransform(matrix.toTransform());
  return painter;
}

}  // namespace ui::widgets
