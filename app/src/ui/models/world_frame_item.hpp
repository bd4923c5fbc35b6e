#pragma once
// Shows the background's world: a CPU frame (a premultiplied QImage) or the
// OpenGL renderer's display texture (a WorldTexture), stretched over the item.

#include <QtQml/qqmlregistration.h>
#include <QImage>
#include <QQuickItem>
#include <QVariant>

namespace ui::models {

// An OpenGL texture of the scene graph's context, premultiplied, drawn
// bottom-up as OpenGL draws; `serial` tells apart textures that reuse a name.
struct WorldTexture {
  Q_GADGET
 public:
  unsigned int id = 0;
  QSize size;
  quint64 serial = 0;
  bool operator==(const WorldTexture&) const = default;
};

class WorldFrameItem : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QVariant frame READ frame WRITE set_frame NOTIFY frameChanged)

 public:
  explicit WorldFrameItem(QQuickItem* parent = nullptr);

  const QVariant& frame() const { return frame_; }
  void set_frame(const QVariant& frame);

 signals:
  void frameChanged();

 protected:
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

 private:
  QVariant frame_;
  bool texture_stale_ = true;
};

}  // namespace ui::models

Q_DECLARE_METATYPE(ui::models::WorldTexture)
