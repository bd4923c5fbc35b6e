#pragma once
// What the window's one popup list hands back to the control that opened it.
// The popup's result members outlive the control: a view rebuilt after a pick
// finds that pick still standing, and must not take it for a new one. So a
// control hears only the choices made while it exists, each once.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

namespace ui::widgets {

// Raises `chosen` for every choice made for `owner` (the popup's owner id)
// after it was made; a result recorded before is never reported.
class PopupChoice : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString owner READ owner WRITE set_owner NOTIFY ownerChanged)

 public:
  explicit PopupChoice(QObject* parent = nullptr);

  QString owner() const { return owner_; }
  void set_owner(const QString& owner);

 signals:
  void ownerChanged();
  void chosen(const QString& value);

 private:
  void take_result();

  QString owner_;
};

}  // namespace ui::widgets
