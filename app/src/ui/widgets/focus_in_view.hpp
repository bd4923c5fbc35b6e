#pragma once
// Keeps the item that takes the keyboard focus on screen in a scrolling page:
// Tab (or anything else) that moves the focus onto a field scrolled out of
// sight would otherwise let the player type into a value they cannot see.

#include <QtQml/qqmlregistration.h>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>

#include <optional>

namespace ui::widgets {

// The scroll position that brings the band [top, bottom] (in the viewport's
// coordinates, the page scrolled to `position`) into a viewport of `height`,
// `margin` clear of its edges; none when it is in view already. A band taller
// than the viewport shows its top. The result lies within [0, max_position].
std::optional<double> reveal_position(double top, double bottom, double position, double height,
                                      double max_position, double margin);

// Watches the window's focus. When it moves onto an item inside `viewport`
// (the page's clipped visible area) that lies outside it, `reveal` gives the
// position the page should scroll to; the page applies it (jump_to, contentY).
class FocusInView : public QObject, public QQmlParserStatus {
  Q_OBJECT
  QML_ELEMENT
  Q_INTERFACES(QQmlParserStatus)
  Q_PROPERTY(QQuickItem* viewport READ viewport WRITE set_viewport NOTIFY viewportChanged)
  Q_PROPERTY(double position READ position WRITE set_position NOTIFY positionChanged)
  Q_PROPERTY(
      double max_position READ max_position WRITE set_max_position NOTIFY max_positionChanged)
  Q_PROPERTY(double margin READ margin WRITE set_margin NOTIFY marginChanged)

 public:
  explicit FocusInView(QObject* parent = nullptr);
  ~FocusInView() override;

  QQuickItem* viewport() const { return viewport_; }
  void set_viewport(QQuickItem* viewport);
  double position() const { return position_; }
  void set_position(double position);
  double max_position() const { return max_position_; }
  void set_max_position(double max_position);
  double margin() const { return margin_; }
  void set_margin(double margin);

  void classBegin() override {}
  void componentComplete() override;

 signals:
  void viewportChanged();
  void positionChanged();
  void max_positionChanged();
  void marginChanged();
  void reveal(double position);

 private:
  void watch_window();
  void focus_moved();

  QPointer<QQuickItem> viewport_;
  double position_ = 0;
  double max_position_ = 0;
  double margin_ = 16;
  bool complete_ = false;
  QMetaObject::Connection window_changed_;
  QMetaObject::Connection focus_changed_;
};

}  // namespace ui::widgets
