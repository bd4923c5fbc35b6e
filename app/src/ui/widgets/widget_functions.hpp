#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QImage>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace ui::widgets {

// The built-in icon set as seen by the markup: pure lookups by name, and
// the program's own drawings as pictures (for an image item).
class IconSet : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  using QObject::QObject;

  Q_INVOKABLE int icon_viewbox(const QString& name) const;
  Q_INVOKABLE QString icon_stroke_path(const QString& name) const;
  Q_INVOKABLE QString icon_fill_path(const QString& name) const;
  Q_INVOKABLE double icon_stroke_base(const QString& name) const;
  // Stroke width in logical pixels at `size`, rounded to a 32-bit float.
  Q_INVOKABLE double icon_stroke_width(const QString& name, double size) const;
  // The drawing at `svg` rendered `width` pixels wide (drawn_picture).
  Q_INVOKABLE QImage picture(const QString& svg, int width) const;
};

// Pure geometry and tooltip rules of the shared widgets.
class WidgetRules : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  using QObject::QObject;

  Q_INVOKABLE double ring_sweep(int gap, int thickness) const;
  Q_INVOKABLE QPointF ring_arc_end(double sweep) const;
  Q_INVOKABLE double bar_sweep_x(double t, double width) const;
  Q_INVOKABLE double bar_progress_width(double value, double maximum, double width) const;
  Q_INVOKABLE bool description_truncated(double natural_width, double shown_width) const;
  // One hover evaluation of a description: {"token": the token the row takes the
  // tooltip with, or 0; "hovered": the new PopupAnchor.hovered, absent to leave it}.
  Q_INVOKABLE QVariantMap tooltip_step(bool pointer_on, double natural_width, double shown_width,
                                       int request_count, bool owns_tooltip) const;
  Q_INVOKABLE bool tooltip_timer_runs(bool anchor_hovered, bool anchor_visible) const;
  // The window's tooltip's {"x", "width"} for its line and its text's natural width.
  Q_INVOKABLE QVariantMap tooltip_box(double line_x, double line_width, double text_width,
                                      double window_width) const;
  // The colour with its alpha replaced by `alpha` (0..1), as an exact byte.
  Q_INVOKABLE QColor with_alpha(const QColor& color, double alpha) const;
  // True for no image, a null image and an image without pixels.
  Q_INVOKABLE bool image_empty(const QVariant& image) const;
  Q_INVOKABLE int slider_percent_step5(double x) const;
  // A percent slider's value (steps of 5, pages of 10) after a key press:
  // the arrows, Page Up and Page Down, Home and End, alone; undefined for
  // any other key.
  Q_INVOKABLE QVariant slider_key_value(int value, int key, int modifiers) const;
  // The text position (UTF-16) of a byte offset into the text's UTF-8 form,
  // moved forward onto a character boundary and kept inside the text.
  Q_INVOKABLE int text_index_at_byte(const QString& text, double byte_offset) const;
  // Whether a key press acts on the control that holds the keys: Space, Enter
  // or Return, alone (the keypad's Enter too).
  Q_INVOKABLE bool activates(int key, int modifiers) const;
};

}  // namespace ui::widgets
