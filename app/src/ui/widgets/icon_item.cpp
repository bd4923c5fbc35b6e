/*
 * Draws a named icon in two cached stages: a mask for the shape, then a tinted picture that
 * becomes the texture of one image node. Setters only mark a stage stale and ask for a repaint;
 * updatePaintNode() does the work, mask first, since a new mask forces a new tint. The mask also
 * depends on where the item falls within a device pixel, so placement() is compared again at each
 * paint and when the item moves, turns or changes parent.
 */
#include "ui/widgets/icon_item.hpp"

#include "ui/globals/ui_globals.hpp"
#include "ui/widgets/icon_raster.hpp"
#include "ui/widgets/icon_table.hpp"
#include "ui/widgets/tint.hpp"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>
#include <QTransform>

#include <cmath>

namespace ui::widgets {

IconItem::IconItem(QQuickItem* parent) : QQuickItem(parent) {
  setFlag(ItemHasContents, true);
  setImplicitSize(size_, size_);
  // The theme's text colour at 90 % until the markup gives the icon a colour.
  if (globals::UiGlobals::maybe() != nullptr) {
    // Goes through show_color() because set_color() would delete the Tint that is calling.
    theme_colour_ = new Tint(this, [this](const QColor& colour) { show_color(colour); });
    theme_colour_->set_color(QStringLiteral("text"));
    theme_colour_->set_color_fade(10);
  }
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
  // Dropped before show_color() compares, so even setting the colour already shown ends the
  // theme's hold on the icon.
  delete theme_colour_;
  theme_colour_ = nullptr;
  show_color(color);
}

void IconItem::show_color(const QColor& color) {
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

IconPlacement IconItem::placement(double dpr) const {
  bool ok = false;
  const QTransform m = itemTransform(nullptr, &ok);
  auto unit = [](double v) { return std::abs(v) < 1e-9 || std::abs(std::abs(v) - 1) < 1e-9; };
  // Only moves, quarter turns and mirrors keep the pixel grid.
  const bool on_grid = ok && m.type() != QTransform::TxProject && unit(m.m11()) && unit(m.m12()) &&
                       unit(m.m21()) && unit(m.m22()) && std::abs(m.m11() * m.m12()) < 1e-9 &&
                       std::abs(m.m21() * m.m22()) < 1e-9 &&
                       std::abs(std::abs(m.determinant()) - 1) < 1e-9;
  // An icon turned by 45 degrees has 0.707 in its matrix and takes the default placement.
  if (!on_grid) return {};
  // An eighth of a pixel is fine enough.
  auto fraction = [](double v) {
    // Floor keeps negative positions in range as well: 10.3 gives 82 eighths and so 0.25, while
    // -0.25 gives -2 eighths, counted up from -8, and so 0.75. 2.97 rounds to 24 eighths and wraps
    // to 0.
    const double eighths = std::round(v * 8);
    return (eighths - std::floor(eighths / 8) * 8) / 8;
  };
  const double tx = m.dx() * dpr;
  const double ty = m.dy() * dpr;
  IconPlacement out;
  if (std::abs(m.m12()) < 1e-9) {
    // Upright or mirrored: drawn as the window shows it, from the box's corner there.
    const double box = size_ * dpr;
    out.mirror_x = m.m11() < 0;
    out.mirror_y = m.m22() < 0;
    // A mirrored item's origin lands on the far edge of its box in the window, so the near edge
    // lies a box width back: tx 50.25 with a box of 30 starts at 20.25, fraction 0.25.
    out.offset = {fraction(out.mirror_x ? tx - box : tx), fraction(out.mirror_y ? ty - box : ty)};
  } else {
    // A quarter turn: drawn in the item's own axes, on the window's pixel grid.
    out.offset = {fraction(m.m11() * tx + m.m12() * ty), fraction(m.m21() * tx + m.m22() * ty)};
  }
  return out;
}

void IconItem::follow_offset() {
  // Before the first paint there is no mask to compare; updatePaintNode() works the placement out
  // itself.
  if (mask_ && placement(pixel_ratio()) != mask_->placement) reshape();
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
  const IconPlacement place = placement(dpr);
  if (mask_stale_ || dpr != mask_dpr_ || !mask_ || place != mask_->placement) {
    mask_ = icon_mask(name_, size_, outline_only_, dpr, place);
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
  // The picture's corner in the item, in device pixels; a mirrored axis starts from
  // the box's far side.
  const IconPlacement& at = mask_->placement;
  const double box = size_ * dpr;
  const double margin = mask_->margin;
  const double w = picture_.width();
  const double h = picture_.height();
  // Stepping back by margin plus offset lands the picture's edge on a whole device pixel: an item
  // at 10.25 with margin 2 starts it at 8. On a mirrored axis the item's coordinates run
  // backwards, so that edge is the far one and the width is taken off to get the corner.
  const QPointF corner(at.mirror_x ? box + at.offset.x() + margin - w : -(margin + at.offset.x()),
                       at.mirror_y ? box + at.offset.y() + margin - h : -(margin + at.offset.y()));
  node->setRect(QRectF(corner / dpr, QSizeF(w / dpr, h / dpr)));
  // The mask is already drawn the way the window shows it, and the item's own mirroring would flip
  // it again; flipping the texture cancels that.
  node->setTextureCoordinatesTransform(
      (at.mirror_x ? QSGImageNode::MirrorHorizontally : QSGImageNode::NoTransform) |
      (at.mirror_y ? QSGImageNode::MirrorVertically : QSGImageNode::NoTransform));
  return node;
}

}  // namespace ui::widgets
