#pragma once
// Two looks of the window frame that Qt Quick's software renderer cannot draw with
// its own items (they would need shader effects): corners cut round, and a soft
// shadow around a rounded panel.

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <QSizeF>

namespace ui::widgets {

// The shadow of a rounded rectangle of `size` with corner `radius`, blurred by
// `blur` px (a Gaussian that fades out within that distance) and filled with
// `color`. The picture is `size` grown by `blur` on every side, the rectangle
// centred in it. An empty size gives a null image.
[[nodiscard]] QImage shadow_image(QSizeF size, qreal radius, qreal blur, const QColor& color);

// How far from its picture's edge a shadow_image still bends with the corner:
// beyond that, each line across an edge is like its neighbours.
[[nodiscard]] int shadow_corner(qreal radius, qreal blur);

// Erases whatever the items under it painted outside a rounded rectangle of its
// own size, so a transparent window shows round corners. Drawn by the software
// renderer's painter; the hardware renderers leave the content as it is.
class CornerCut : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(qreal radius READ radius WRITE set_radius NOTIFY radiusChanged)

 public:
  explicit CornerCut(QQuickItem* parent = nullptr);

  qreal radius() const { return radius_; }
  void set_radius(qreal radius);

 signals:
  void radiusChanged();

 protected:
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

 private:
  qreal radius_ = 0;
};

// The shadow of the rounded panel it is laid over: it takes the panel's geometry
// and draws the shadow_image around it, `blur` px beyond its own bounds. A
// panel that changes size keeps its picture unless it becomes too small for
// straight edges between the corners.
class SoftShadow : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(qreal radius READ radius WRITE set_radius NOTIFY radiusChanged)
  Q_PROPERTY(qreal blur READ blur WRITE set_blur NOTIFY blurChanged)
  Q_PROPERTY(QColor color READ color WRITE set_color NOTIFY colorChanged)

 public:
  explicit SoftShadow(QQuickItem* parent = nullptr);

  qreal radius() const { return radius_; }
  void set_radius(qreal radius);
  qreal blur() const { return blur_; }
  void set_blur(qreal blur);
  QColor color() const { return color_; }
  void set_color(const QColor& color);

 signals:
  void radiusChanged();
  void blurChanged();
  void colorChanged();

 protected:
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
  void geometryChange(const QRectF& next, const QRectF& old) override;

 private:
  qreal radius_ = 0;
  qreal blur_ = 0;
  QColor color_ = Qt::black;
  bool image_dirty_ = true;
  bool size_dirty_ = true;
  bool patched_ = false;
};

}  // namespace ui::widgets
