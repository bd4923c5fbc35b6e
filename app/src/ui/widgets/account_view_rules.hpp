#pragma once
// Pure rules of the account view's markup: the heat-map colours, the colour
// mix its bands use, and which wheel events a horizontal strip takes (the
// rest go on to the sheet that scrolls vertically). The strips and the sheet
// scroll with SmoothScroller.

#include <QtQml/qqml.h>
#include <QColor>
#include <QObject>

namespace ui::widgets {

// Level 0 (or less): overlay0 at alpha 0.2; 1, 2, 3: green at 0.25, 0.45, 0.7;
// 4 or more: green as it is. Alphas are set, not multiplied.
QColor activity_color(int level, const QColor& overlay0, const QColor& green);

// factor × a + (1 − factor) × b per channel, alpha included, as exact bytes.
QColor mix_colors(const QColor& a, const QColor& b, double factor);

// Whether a horizontal strip takes a wheel event: a mostly horizontal one
// always; a vertical one only with Shift or Control held, and never from a
// precise (touchpad-like) device.
bool strip_takes_wheel(double dx, double dy, bool shift, bool control, bool precise);

// The delta a taken event moves the strip by: dx when precise or mostly
// horizontal, else dy.
double strip_wheel_delta(double dx, double dy, bool precise);

class AccountViewRules : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  using QObject::QObject;

  Q_INVOKABLE QColor activity_color(int level, const QColor& overlay0, const QColor& green) const {
    return widgets::activity_color(level, overlay0, green);
  }
  Q_INVOKABLE QColor mix(const QColor& a, const QColor& b, double factor) const {
    return mix_colors(a, b, factor);
  }
  Q_INVOKABLE bool strip_takes_wheel(double dx, double dy, bool shift, bool control,
                                     bool precise) const {
    return widgets::strip_takes_wheel(dx, dy, shift, control, precise);
  }
  Q_INVOKABLE double strip_wheel_delta(double dx, double dy, bool precise) const {
    return widgets::strip_wheel_delta(dx, dy, precise);
  }
};

}  // namespace ui::widgets
