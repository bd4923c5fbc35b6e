#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QPointer>
#include <QQuickItem>

namespace ui::widgets {

// A filled box with round corners and an optional border, drawn as the
// toolkit's rectangle of the same look draws it, pixel for pixel. For the
// tiles of long lists: under the software renderer each rectangle with round
// corners keeps a corner picture of its own and the painter that drew it
// (about 6 KB a rectangle); boxes of one look share a single corner picture
// here. Under the hardware renderers the box holds a toolkit rectangle,
// which costs those renderers nothing of the kind. No gradient.
class RoundedBox : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QColor color READ color WRITE set_color NOTIFY colorChanged)
  Q_PROPERTY(qreal radius READ radius WRITE set_radius NOTIFY radiusChanged)
  Q_PROPERTY(qreal border_width READ border_width WRITE set_border_width NOTIFY border_widthChanged)
  Q_PROPERTY(
      QColor border_color READ border_color WRITE set_border_color NOTIFY border_colorChanged)

 public:
  explicit RoundedBox(QQuickItem* parent = nullptr);

  QColor color() const { return color_; }
  void set_color(const QColor& color);
  qreal radius() const { return radius_; }
  void set_radius(qreal radius);
  qreal border_width() const { return border_width_; }
  void set_border_width(qreal width);
  QColor border_color() const { return border_color_; }
  void set_border_color(const QColor& color);

  // The toolkit rectangle that draws the box under a hardware renderer, if any.
  QQuickItem* stand_in() const { return stand_in_; }

 signals:
  void colorChanged();
  void radiusChanged();
  void border_widthChanged();
  void border_colorChanged();

 protected:
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
  void geometryChange(const QRectF& next, const QRectF& before) override;
  void itemChange(ItemChange change, const ItemChangeData& value) override;

 private:
  void changed();
  void follow_window(QQuickWindow* window);
  void sync_stand_in();

  // Rectangle's defaults, but no border until it is given a width.
  QColor color_ = Qt::white;
  qreal radius_ = 0;
  qreal border_width_ = 0;
  QColor border_color_ = Qt::black;
  bool painted_ = false;  // drawn by this item's own node (software renderer)
  QPointer<QQuickItem> stand_in_;
};

}  // namespace ui::widgets
