#pragma once
// Whether a screen reader is listening: Qt's accessibility layer is on while
// assistive technology (or a test that reads the tree) asks for it. Parts of
// an element that only a reader meets (a tile's actions, named for it at the
// places the pointer finds them) are made while it is, and go when it stops.

#include <QtQml/qqmlregistration.h>
#include <QAccessible>
#include <QObject>

class QQuickItem;

namespace ui::widgets {

class ReaderState : public QObject, private QAccessible::ActivationObserver {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(bool listening READ listening NOTIFY listeningChanged)

 public:
  explicit ReaderState(QObject* parent = nullptr);
  ~ReaderState() override;

  bool listening() const { return listening_; }

  // Tells a listening reader that `item` is where the player now is, as a
  // move of the focus would, while the keys stay where they are (a list's
  // highlighted row under a search field that keeps typing and the input
  // method). Nothing while no reader listens.
  Q_INVOKABLE void point_out(QQuickItem* item) const;

 signals:
  void listeningChanged();

 private:
  void accessibilityActiveChanged(bool active) override;

  bool listening_ = false;
};

}  // namespace ui::widgets
