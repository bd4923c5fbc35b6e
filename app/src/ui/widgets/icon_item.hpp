#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <QString>

#include <memory>

#include "ui/widgets/icon_raster.hpp"

namespace ui::widgets {

class Tint;

// A named icon of the built-in set in one colour, `size` logical pixels square from
// the item's top-left corner. The shape is drawn once per name, size, outline choice,
// pixel ratio and place within a pixel, and shared by every item; a new colour only
// re-tints that small picture, so colour animations stay cheap. An item that lies at a
// fraction of a pixel (a centred icon) is drawn for that fraction, so it stays as
// sharp as a path drawn in place. The fraction is taken when the item is drawn and
// when it moves or turns itself; a moving ancestor only moves the picture. Until the
// markup sets `color`, the icon has the theme's text colour at 90 %.
class IconItem : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString name READ name WRITE set_name NOTIFY nameChanged)
  Q_PROPERTY(qreal size READ icon_size WRITE set_icon_size NOTIFY sizeChanged)
  Q_PROPERTY(QColor color READ color WRITE set_color NOTIFY colorChanged)
  Q_PROPERTY(bool outline_only READ outline_only WRITE set_outline_only NOTIFY outline_onlyChanged)
  Q_PROPERTY(int viewbox READ viewbox NOTIFY nameChanged)
  Q_PROPERTY(QString stroke_path READ stroke_path NOTIFY nameChanged)
  Q_PROPERTY(QString fill_path READ fill_path NOTIFY nameChanged)
  // The outline's width in logical pixels at `size`.
  Q_PROPERTY(qreal stroke_width READ stroke_width NOTIFY stroke_widthChanged)

 public:
  explicit IconItem(QQuickItem* parent = nullptr);
  ~IconItem() override;

  const QString& name() const { return name_; }
  void set_name(const QString& name);
  qreal icon_size() const { return size_; }
  void set_icon_size(qreal size);
  QColor color() const { return color_; }
  void set_color(const QColor& color);
  bool outline_only() const { return outline_only_; }
  void set_outline_only(bool outline_only);
  int viewbox() const;
  QString stroke_path() const;
  QString fill_path() const;
  qreal stroke_width() const;

  // What the item shows now (premultiplied, with the mask's margin), for checks.
  const QImage& picture() const { return picture_; }

 signals:
  void nameChanged();
  void sizeChanged();
  void colorChanged();
  void outline_onlyChanged();
  void stroke_widthChanged();

 protected:
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
  void geometryChange(const QRectF& next, const QRectF& before) override;
  void itemChange(ItemChange change, const ItemChangeData& value) override;

 private:
  void reshape();
  void show_color(const QColor& color);
  double pixel_ratio() const;
  // Where the item falls on the window's pixel grid now.
  IconPlacement placement(double dpr) const;
  void follow_offset();

  QString name_;
  qreal size_ = 20;
  QColor color_ = Qt::black;
  Tint* theme_colour_ = nullptr;  // until `color` is set
  bool outline_only_ = false;

  // Touched on the render thread while the GUI thread waits.
  std::shared_ptr<const IconMask> mask_;
  double mask_dpr_ = 0;
  bool mask_stale_ = true;
  bool tint_stale_ = true;
  QImage picture_;
};

}  // namespace ui::widgets
