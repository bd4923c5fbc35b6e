#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

#include <optional>

namespace ui::widgets {

// Whether the pointer is over the item, watched without taking the hover from
// what lies under it: the items below stay hovered, as if it were not there
// (a hover-enabled item, mouse area or hover handler would stop the window's
// hover at itself). It follows the pointer's moves over its window, and is
// worked out again as it is shown, hidden, resized or moved, so a watch shown
// under a resting pointer turns hovered at its first frame and always sees the
// pointer leave. Hidden, it is not hovered.
class HoverWatch : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool hovered READ hovered NOTIFY hoveredChanged)

 public:
  explicit HoverWatch(QQuickItem* parent = nullptr);
  bool hovered() const { return hovered_; }

 signals:
  void hoveredChanged();

 protected:
  void itemChange(ItemChange change, const ItemChangeData& value) override;
  void geometryChange(const QRectF& now, const QRectF& before) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void watch(QQuickWindow* window);
  void evaluate();

  QPointer<QQuickWindow> window_;
  QMetaObject::Connection frames_;
  std::optional<QPointF> pointer_;  // in the window, while it is over the window
  bool hovered_ = false;
};

}  // namespace ui::widgets
