#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

namespace ui::widgets {

// Whether the item it sits in lies wholly outside the clip of the items around
// it, as the software renderer's next frame finds it. That renderer paints a
// vector shape that none of its clips lets through without any clip at all,
// over whatever stands there (the title bar, above a scrolled column), and
// nothing repaints those pixels: a shape that is out is not drawn. Looked at
// just before each frame takes the items' state, so a shape that moved out in
// this frame is out in it. Other renderers clip such shapes themselves; there
// the watch never reports one out.
class ClipWatch : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool outside READ outside NOTIFY outsideChanged)

 public:
  explicit ClipWatch(QQuickItem* parent = nullptr);
  bool outside() const { return outside_; }

 signals:
  void outsideChanged();

 protected:
  void itemChange(ItemChange change, const ItemChangeData& value) override;

 private:
  void watch(QQuickWindow* window);
  void look();

  QPointer<QQuickWindow> window_;
  QMetaObject::Connection frames_;
  bool outside_ = false;
};

}  // namespace ui::widgets
