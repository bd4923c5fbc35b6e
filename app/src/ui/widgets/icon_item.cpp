#include "ui/widgets/icon_item.hpp"

#include "ui/widgets/icon_raster.hpp"
#include "ui/widgets/icon_table.hpp"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>
#include <QTransform>

#include <cmath>

namespace ui::widgets {

IconItem::IconItem(QQuickItem* parent) : QQuickItem(parent) {
  setFlag(ItemHasContents, true);
  setImplicitSize(size_, size_);
}

IconItem::~IconItem() = default;

void IconItem::set_name(const QString& name) {
  if (name_ == name) return;
  const qreal before = stroke_width();
  name_ = name;
  emit nameChanged();
  if (stroke_width() != before) emit stroke_widthChanged();
  reshape();
}

void IconItem::set_icon_size(qreal size) {
  if (size_ == size) return;
  size_ = size;
  setImplicitSize(size_, size_);
  emit sizeChanged();
  emit stroke_widthChanged();
  reshape();
}

void IconItem::set_color(const QColor& color) {
  if (color_ == color) return;
  color_ = color;
  tint_stale_ = true;
  emit colorChanged();
  update();
}

void IconItem::set_outline_only(bool outline_only) {
  if (outline_only_ == outline_only) return;
  outline_only_ = outline_only;
  emit outline_onlyChanged();
  reshape();
}

void IconItem::reshape() {
  mask_stale_ = true;
  update();
}

int IconItem::viewbox() const {
  QByteArray b;
  return widgets::icon_viewbox(icon_name_view(name_, b));
}

QString IconItem::stroke_path() const {
  QByteArray b;
  return icon_text(widgets::icon_stroke_path(icon_name_view(name_, b)));
}

QString IconItem::fill_path() const {
  QByteArray b;
  return icon_text(widgets::icon_fill_path(icon_name_view(name_, b)));
}

qreal IconItem::stroke_width() const {
  QByteArray b;
  return widgets::icon_stroke_width(icon_name_view(name_, b), size_);
}

double IconItem::pixel_ratio() const {
  return window() != nullptr ? window()->effectiveDevicePixelRatio() : 1.0;
}

QPointF IconItem::pixel_offset(double dpr) const {
  bool ok = false;
  const QTransform m = itemTransform(nullptr, &ok);
  auto unit = [](double v) { return std::abs(v) < 1e-9 || std::abs(std::abs(v) - 1) < 1e-9; };
  // Only moves, quarter turns and mirrors keep the pixel grid.
  const bool on_grid = ok && m.type() != QTransform::TxProject && unit(m.m11()) && unit(m.m12()) &&
                       unit(m.m21()) && unit(m.m22()) && std::abs(m.m11() * m.m12()) < 1e-9 &&
                       std::abs(m.m21() * m.m22()) < 1e-9 &&
                       std::abs(std::abs(m.determinant()) - 1) < 1e-9;
  if (!on_grid) return {};
  const double tx = m.dx() * dpr;
  const double ty = m.dy() * dpr;
  // The corner in the item's own axes; an eighth of a pixel is fine enough.
  auto fraction = [](double v) {
    const double eighths = std::round(v * 8);
    return (eighths - std::floor(eighths / 8) * 8) / 8;
  };
  return {fraction(m.m11() * tx + m.m12() * ty), fraction(m.m21() * tx + m.m22() * ty)};
}

void IconItem::follow_offset() {
  if (mask_ && pixel_offset(pixel_ratio()) != mask_offset_) reshape();
}

void IconItem::geometryChange(const QRectF& next, const QRectF& before) {
  QQuickItem::geometryChange(next, before);
  if (next.topLeft() != before.topLeft()) follow_offset();
}

void IconItem::itemChange(ItemChange change, const ItemChangeData& value) {
  QQuickItem::itemChange(change, value);
  if (change == ItemRotationHasChanged || change == ItemParentHasChanged) follow_offset();
}

QSGNode* IconItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  auto* node = static_cast<QSGImageNode*>(old);
  const double dpr = window()->effectiveDevicePixelRatio();
  const QPointF offset = pixel_offset(dpr);
  if (mask_stale_ || dpr != mask_dpr_ || offset != mask_offset_) {
    mask_ = icon_mask(name_, size_, outline_only_, dpr, offset);
    mask_dpr_ = dpr;
    mask_offset_ = offset;
    mask_stale_ = false;
    tint_stale_ = true;
  }
  if (tint_stale_) {
    picture_ = tint_icon(mask_, color_);
    tint_stale_ = false;
    if (node != nullptr && !picture_.isNull())
      node->setTexture(window()->createTextureFromImage(picture_));
  }
  if (picture_.isNull() || color_.alpha() == 0) {
    delete node;
    return nullptr;
  }
  if (node == nullptr) {
    node = window()->createImageNode();
    node->setOwnsTexture(true);
    node->setTexture(window()->createTextureFromImage(picture_));
  }
  node->setFiltering(smooth() ? QSGTexture::Linear : QSGTexture::Nearest);
  const QPointF corner = -(QPointF(mask_->margin, mask_->margin) + mask_->offset) / dpr;
  node->setRect(QRectF(corner, QSizeF(picture_.width() / dpr, picture_.height() / dpr)));
  return node;
}

}  // namespace ui::widgets
