#pragma once

#include <QMatrix4x4>
#include <QPainter>
#include <QQuickWindow>
#include <QSGRenderNode>

namespace ui::widgets {

// The software renderer's own painter for a render node at `matrix`, clipped
// to what of the node is to be repainted. None without that renderer, and
// none when nothing of the node is to be repainted: the renderer then hands
// an empty clip, and a node painted without one would reach everywhere.
QPainter* software_painter(QQuickWindow* window, const QSGRenderNode::RenderState& state,
                           const QMatrix4x4& matrix);

}  // namespace ui::widgets
