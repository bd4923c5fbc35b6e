#pragma once
// Shows a QImage held by code (QML's Image only takes URLs). The image is
// stretched over the item; the texture is rebuilt only when the image changes.

#include <QtQml/qqmlregistration.h>
#include <QImage>
#include <QQuickItem>

namespace ui::models {

class ImageItem : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QImage image READ image WRITE set_image NOTIFY imageChanged)

 public:
  explicit ImageItem(QQuickItem* parent = nullptr);

  const QImage& image() const { return image_; }
  void set_image(const QImage& image);

 signals:
  void imageChanged();

 protected:
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

 private:
  QImage image_;
  bool texture_stale_ = true;
};

}  // namespace ui::models
