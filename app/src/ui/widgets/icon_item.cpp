#include "ui/widgets/icon_item.hpp"

#include "ui/widgets/icon_raster.hpp"
#include "ui/widgets/icon_table.hpp"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>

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

QSGNode* IconItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  auto* node = static_cast<QSGImageNode*>(old);
  const double dpr = window()->effectiveDevicePixelRatio();
  if (mask_stale_ || dpr != mask_dpr_) {
    mask_ = icon_mask(name_, size_, outline_only_, dpr);
    mask_dpr_ = dpr;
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
  const qreal margin = mask_->margin / dpr;
  node->setRect(QRectF(-margin, -margin, picture_.width() / dpr, picture_.height() / dpr));
  return node;
}

}  // namespace ui::widgets
