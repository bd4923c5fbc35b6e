#pragma once

#include <QtQml/qqmlregistration.h>
#include <QImage>
#include <QQuickPaintedItem>
#include <QUrl>
#include <QVariant>

namespace ui::widgets {

// A picture clipped to a rounded rectangle. Qt Quick clips only to rectangles and
// its mask effects need shaders, which the software renderer lacks; this paints the
// clip itself. Reads local files and resources only, never the network.
class RoundedImage : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QUrl source READ source WRITE set_source NOTIFY sourceChanged)
  // Any value: a QImage is shown, anything else (no picture yet) clears it.
  Q_PROPERTY(QVariant image READ image WRITE set_image NOTIFY imageChanged)
  Q_PROPERTY(qreal radius READ radius WRITE set_radius NOTIFY radiusChanged)
  Q_PROPERTY(bool cover READ cover WRITE set_cover NOTIFY coverChanged)

 public:
  explicit RoundedImage(QQuickItem* parent = nullptr);

  QUrl source() const { return source_; }
  void set_source(const QUrl& source);
  QVariant image() const { return QVariant::fromValue(image_); }
  void set_image(const QVariant& image);
  qreal radius() const { return radius_; }
  void set_radius(qreal radius);
  bool cover() const { return cover_; }
  void set_cover(bool cover);

  void paint(QPainter* painter) override;

 signals:
  void sourceChanged();
  void imageChanged();
  void radiusChanged();
  void coverChanged();

 private:
  QUrl source_;
  QImage image_;
  QImage loaded_;
  qreal radius_ = 0;
  bool cover_ = false;
};

}  // namespace ui::widgets
