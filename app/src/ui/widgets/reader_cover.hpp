#pragma once
// What lies over other parts of the window and hides them from the eye: a
// popup's list over the view it opens from. An item declares it by holding
//
//   ReaderCover {}
//
// and while it is shown and fully opaque a screen reader hears nothing that
// lies wholly under it, and drawn beneath it, as showing.

#include <QtQml/qqmlregistration.h>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>

namespace ui::widgets {

class ReaderCover : public QObject, public QQmlParserStatus {
  Q_OBJECT
  QML_ELEMENT
  Q_INTERFACES(QQmlParserStatus)

 public:
  explicit ReaderCover(QObject* parent = nullptr);
  ~ReaderCover() override;

  void classBegin() override {}
  void componentComplete() override;

  // The items that declared a cover, in every window.
  static QList<QQuickItem*> covering_items();

 private:
  QPointer<QQuickItem> item_;
};

}  // namespace ui::widgets
