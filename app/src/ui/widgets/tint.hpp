#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QMetaProperty>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

namespace ui::globals {
class Theme;
}

namespace ui::widgets {

// Colours from the Theme written by code rather than by script bindings:
//
//   Text { Tint.color: "text"; Tint.color_fade: 10 }
//   Rectangle { Tint.color: hovered ? "layer2" : "layer1"; Tint.border: "layer_border" }
//
// `color` and `border` name a Theme role (as in `Theme.text`) or a literal
// colour ("#14FFFFFF", "transparent"); the role wins where a role and a colour
// name meet ("blue"). `*_fade` takes that percentage off the colour's alpha, as
// `Theme.faded` does; `*_alpha` (0 to 1) replaces the alpha instead, as
// `WidgetRules.with_alpha` does. The owner's `color` (`border.color`) follows the role's
// every change without running script: a palette fade changes dozens of these
// per frame, and a script binding per colour per frame is what made a fade
// frame slow. While the palette fades, a hidden owner keeps its colour until it
// is shown or the fade ends, as the window's colour bindings do. Writes go
// through the owner's property, so a `Behavior on color` still animates them.
class Tint : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Tint is an attached property")
  QML_ATTACHED(Tint)
  Q_PROPERTY(QString color READ color WRITE set_color NOTIFY colorChanged)
  Q_PROPERTY(qreal color_fade READ color_fade WRITE set_color_fade NOTIFY color_fadeChanged)
  Q_PROPERTY(qreal color_alpha READ color_alpha WRITE set_color_alpha NOTIFY color_alphaChanged)
  Q_PROPERTY(QString border READ border WRITE set_border NOTIFY borderChanged)
  Q_PROPERTY(qreal border_fade READ border_fade WRITE set_border_fade NOTIFY border_fadeChanged)
  Q_PROPERTY(qreal border_alpha READ border_alpha WRITE set_border_alpha NOTIFY border_alphaChanged)

 public:
  explicit Tint(QObject* owner = nullptr);
  // A tint that hands its colour to `writer` instead of the owner's `color`
  // (an item's own default colour, held apart from what the markup sets).
  Tint(QObject* owner, std::function<void(const QColor&)> writer);
  static Tint* qmlAttachedProperties(QObject* owner) { return new Tint(owner); }

  QString color() const { return fill_.source; }
  void set_color(const QString& source);
  qreal color_fade() const { return fill_.fade; }
  void set_color_fade(qreal percent);
  qreal color_alpha() const { return fill_.alpha; }
  void set_color_alpha(qreal alpha);
  QString border() const { return edge_.source; }
  void set_border(const QString& source);
  qreal border_fade() const { return edge_.fade; }
  void set_border_fade(qreal percent);
  qreal border_alpha() const { return edge_.alpha; }
  void set_border_alpha(qreal alpha);

 signals:
  void colorChanged();
  void color_fadeChanged();
  void color_alphaChanged();
  void borderChanged();
  void border_fadeChanged();
  void border_alphaChanged();

 private slots:
  void fill_role_changed();
  void edge_role_changed();
  void catch_up();

 private:
  struct Channel {
    QString source;
    qreal fade = 0;
    qreal alpha = -1;  // below 0: the colour's own
    int role = -1;     // Theme property; -1 for a literal colour
    QColor literal;
    bool valid = false;
    bool stale = false;
    QMetaObject::Connection watch;
    QPointer<QObject> target;  // the owner, or its pen for the border
    QMetaProperty property;
    QColor asked;  // the colour last written, which an animation may still be heading for
  };

  void resolve(Channel& channel, const char* on_change);
  void apply(Channel& channel, bool is_edge);
  QColor value(const Channel& channel) const;
  void write(Channel& channel, bool is_edge, const QColor& colour);
  void watch_visibility();

  QObject* owner_;
  std::function<void(const QColor&)> writer_;
  QPointer<globals::Theme> theme_;
  Channel fill_;
  Channel edge_;
  bool watching_ = false;
};

}  // namespace ui::widgets
