#include "ui/widgets/frame_effects.hpp"

#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRenderNode>
#include <QSGRendererInterface>

#include <algorithm>
#include <cmath>
#include <vector>

namespace ui::widgets {

namespace {

// One box-blur pass over `count` values `stride` apart, zero beyond the ends.
void box_pass(std::vector<float>& data, std::size_t start, std::size_t count, std::size_t stride,
              int radius, std::vector<float>& scratch) {
  scratch.assign(count, 0.0F);
  const float scale = 1.0F / static_cast<float>(2 * radius + 1);
  float sum = 0;
  const auto at = [&](long i) {
    return i < 0 || i >= static_cast<long>(count)
               ? 0.0F
               : data[start + static_cast<std::size_t>(i) * stride];
  };
  for (long i = -radius; i <= radius; ++i) sum += at(i);
  for (long i = 0; i < static_cast<long>(count); ++i) {
    scratch[static_cast<std::size_t>(i)] = sum * scale;
    sum += at(i + radius + 1) - at(i - radius);
  }
  for (std::size_t i = 0; i < count; ++i) data[start + i * stride] = scratch[i];
}

QPainterPath rounded(const QRectF& box, qreal radius) {
  const qreal r = std::clamp(radius, 0.0, std::min(box.width(), box.height()) / 2);
  QPainterPath path;
  path.addRoundedRect(box, r, r);
  return path;
}

// Paints with the software renderer's own painter: clears what lies outside the
// rounded rectangle.
class CornerCutNode final : public QSGRenderNode {
 public:
  explicit CornerCutNode(QQuickWindow* window) : window_(window) {}

  void set_shape(QSizeF size, qreal radius) {
    size_ = size;
    radius_ = radius;
  }

  void render(const RenderState* state) override {
    if (!window_) return;
    QSGRendererInterface* renderer = window_->rendererInterface();
    if (renderer->graphicsApi() != QSGRendererInterface::Software) return;
    auto* painter = static_cast<QPainter*>(
        renderer->getResource(window_, QSGRendererInterface::PainterResource));
    if (painter == nullptr) return;
    // The clip is in window coordinates and goes in before the transform.
    if (const QRegion* clip = state->clipRegion(); clip != nullptr && !clip->isEmpty()) {
      painter->setClipRegion(*clip, Qt::ReplaceClip);
    }
    painter->setTransform(matrix()->toTransform());
    // Always fully: a fading frame fades its content, the corners stay empty.
    painter->setOpacity(1.0);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setCompositionMode(QPainter::CompositionMode_DestinationOut);
    QPainterPath outside;
    outside.addRect(rect());
    painter->fillPath(outside.subtracted(rounded(rect(), radius_)), Qt::black);
  }

  StateFlags changedStates() const override { return {}; }
  RenderingFlags flags() const override { return BoundedRectRendering; }
  QRectF rect() const override { return QRectF(QPointF(0, 0), size_); }

 private:
  QPointer<QQuickWindow> window_;
  QSizeF size_;
  qreal radius_ = 0;
};

}  // namespace

QImage shadow_image(QSizeF size, qreal radius, qreal blur, const QColor& color) {
  if (size.width() <= 0 || size.height() <= 0) return {};
  const int margin = static_cast<int>(std::ceil(std::max(blur, 0.0)));
  const int width = static_cast<int>(std::ceil(size.width())) + 2 * margin;
  const int height = static_cast<int>(std::ceil(size.height())) + 2 * margin;

  QImage mask(width, height, QImage::Format_Alpha8);
  mask.fill(0);
  {
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(rounded(QRectF(QPointF(margin, margin), size), radius), Qt::black);
  }

  std::vector<float> alpha(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    const uchar* line = mask.constScanLine(y);
    for (int x = 0; x < width; ++x) {
      alpha[static_cast<std::size_t>(y) * width + x] = static_cast<float>(line[x]) / 255.0F;
    }
  }
  // Three box passes each way come close to a Gaussian of sigma = blur / 3,
  // which has faded out at the blur distance.
  const double sigma = std::max(blur, 0.0) / 3.0;
  const int box = static_cast<int>(std::lround((std::sqrt(4 * sigma * sigma + 1) - 1) / 2));
  if (box > 0) {
    std::vector<float> scratch;
    const auto w = static_cast<std::size_t>(width);
    const auto h = static_cast<std::size_t>(height);
    for (int pass = 0; pass < 3; ++pass) {
      for (std::size_t y = 0; y < h; ++y) box_pass(alpha, y * w, w, 1, box, scratch);
      for (std::size_t x = 0; x < w; ++x) box_pass(alpha, x, h, w, box, scratch);
    }
  }

  QImage out(width, height, QImage::Format_ARGB32_Premultiplied);
  const QRgb base = color.rgba();
  for (int y = 0; y < height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < width; ++x) {
      const float a = std::clamp(alpha[static_cast<std::size_t>(y) * width + x], 0.0F, 1.0F);
      const int alpha_byte = static_cast<int>(std::lround(a * static_cast<float>(qAlpha(base))));
      line[x] = qPremultiply(qRgba(qRed(base), qGreen(base), qBlue(base), alpha_byte));
    }
  }
  return out;
}

CornerCut::CornerCut(QQuickItem* parent) : QQuickItem(parent) {
  setFlag(ItemHasContents);
}

void CornerCut::set_radius(qreal radius) {
  if (radius_ == radius) return;
  radius_ = radius;
  emit radiusChanged();
  update();
}

QSGNode* CornerCut::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  auto* node = static_cast<CornerCutNode*>(old);
  if (node == nullptr) node = new CornerCutNode(window());
  node->set_shape(size(), radius_);
  node->markDirty(QSGNode::DirtyMaterial);
  return node;
}

SoftShadow::SoftShadow(QQuickItem* parent) : QQuickItem(parent) {
  setFlag(ItemHasContents);
}

#define PELMO_SOFT_SHADOW_SETTER(name, type) \
  void SoftShadow::set_##name(type value) {  \
    if (name##_ == value) return;            \
    name##_ = value;                         \
    image_dirty_ = true;                     \
    emit name##Changed();                    \
    update();                                \
  }
PELMO_SOFT_SHADOW_SETTER(radius, qreal)
PELMO_SOFT_SHADOW_SETTER(blur, qreal)
PELMO_SOFT_SHADOW_SETTER(color, const QColor&)
#undef PELMO_SOFT_SHADOW_SETTER

void SoftShadow::geometryChange(const QRectF& next, const QRectF& old) {
  QQuickItem::geometryChange(next, old);
  if (next.size() == old.size()) return;
  image_dirty_ = true;
  update();
}

QSGNode* SoftShadow::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  auto* node = static_cast<QSGImageNode*>(old);
  if (!image_dirty_) return node;
  image_dirty_ = false;
  const QImage picture = shadow_image(size(), radius_, blur_, color_);
  // A new node for a new picture: the old one takes its texture with it.
  delete node;
  if (picture.isNull()) return nullptr;
  node = window()->createImageNode();
  node->setOwnsTexture(true);
  node->setFiltering(QSGTexture::Linear);
  node->setTexture(window()->createTextureFromImage(picture));
  const qreal margin = (picture.width() - std::ceil(width())) / 2;
  node->setRect(QRectF(-margin, -margin, picture.width(), picture.height()));
  node->setSourceRect(QRectF(0, 0, picture.width(), picture.height()));
  return node;
}

}  // namespace ui::widgets
