#pragma once
// Shows a QImage held by code (QML's Image only takes URLs). The image is
// stretched over the item; the texture is rebuilt only when the image changes.
// An item may also hold a name (a tile's key) while it exists, so that the
// code that gives the images can keep one only while some item shows it.

#include <QtQml/qqmlregistration.h>
#include <QImage>
#include <QQuickItem>
#include <QString>

#include <functional>

namespace ui::models {

class ImageItem : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QImage image READ image WRITE set_image NOTIFY imageChanged)
  Q_PROPERTY(QString hold READ hold WRITE set_hold NOTIFY holdChanged)

 public:
  explicit ImageItem(QQuickItem* parent = nullptr);
  ~ImageItem() override;

  const QImage& image() const { return image_; }
  void set_image(const QImage& image);
  const QString& hold() const { return hold_; }
  void set_hold(const QString& name);

  // Told on the UI thread when the first item takes a name (true) and when
  // the last one lets it go (false); one hook for the process, a new one
  // replaces the old.
  using HoldHook = std::function<void(const QString& name, bool held)>;
  static void set_hold_hook(HoldHook hook);
  static bool is_held(const QString& name);

 signals:
  void imageChanged();
  void holdChanged();

 protected:
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

 private:
  QImage image_;
  QString hold_;
  bool texture_stale_ = true;
};

}  // namespace ui::models
