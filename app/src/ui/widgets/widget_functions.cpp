/*
 * Passes calls from markup to the plain C++ rules and icon lookups, converting Qt types on the way
 * in and the results on the way out. A result that may be missing becomes an absent map key or an
 * undefined value, which markup can tell from 0 or false. A few rules that depend on Qt types,
 * such as key codes, variants and UTF-16 positions, are worked out here. The objects hold no state
 * of their own, so calls may come in any order.
 */
#include "ui/widgets/widget_functions.hpp"

#include "ui/widgets/drawn_picture.hpp"
#include "ui/widgets/icon_raster.hpp"
#include "ui/widgets/icon_table.hpp"
#include "ui/widgets/widget_rules.hpp"

#include <QImage>
#include <QPixmap>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

namespace ui::widgets {

int IconSet::icon_viewbox(const QString& name) const {
  // Declared outside the call so that it lives through the lookup using the view made with it.
  QByteArray b;
  return widgets::icon_viewbox(icon_name_view(name, b));
}

QString IconSet::icon_stroke_path(const QString& name) const {
  QByteArray b;
  return icon_text(widgets::icon_stroke_path(icon_name_view(name, b)));
}

QString IconSet::icon_fill_path(const QString& name) const {
  QByteArray b;
  return icon_text(widgets::icon_fill_path(icon_name_view(name, b)));
}

double IconSet::icon_stroke_base(const QString& name) const {
  QByteArray b;
  return widgets::icon_stroke_base(icon_name_view(name, b));
}

double IconSet::icon_stroke_width(const QString& name, double size) const {
  QByteArray b;
  return widgets::icon_stroke_width(icon_name_view(name, b), size);
}

QImage IconSet::picture(const QString& svg, int width) const {
  return drawn_picture(svg, width);
}

double WidgetRules::ring_sweep(int gap, int thickness) const {
  return widgets::ring_sweep(gap, thickness);
}

QPointF WidgetRules::ring_arc_end(double sweep) const {
  // The rule takes a float. A sweep that came from ring_sweep was a float to begin with, so
  // narrowing it back loses nothing.
  const auto p = widgets::ring_arc_end(static_cast<float>(sweep));
  return {p.x, p.y};
}

double WidgetRules::bar_sweep_x(double t, double width) const {
  return widgets::bar_sweep_x(t, width);
}

double WidgetRules::bar_progress_width(double value, double maximum, double width) const {
  return widgets::bar_progress_width(value, maximum, width);
}

bool WidgetRules::description_truncated(double natural_width, double shown_width) const {
  return widgets::description_truncated(natural_width, shown_width);
}

QVariantMap WidgetRules::tooltip_step(bool pointer_on, double natural_width, double shown_width,
                                      int request_count, bool owns_tooltip) const {
  const auto step =
      widgets::tooltip_step(pointer_on, natural_width, shown_width, request_count, owns_tooltip);
  QVariantMap out{{QStringLiteral("token"), step.token.value_or(0)}};
  // Tests whether the optional is set, not its value: a `hovered` of false must still reach the
  // markup, because it is what releases the tooltip.
  if (step.hovered) out.insert(QStringLiteral("hovered"), *step.hovered);
  return out;
}

bool WidgetRules::tooltip_timer_runs(bool anchor_hovered, bool anchor_visible) const {
  return widgets::tooltip_timer_runs(anchor_hovered, anchor_visible);
}

QVariantMap WidgetRules::tooltip_box(double line_x, double line_width, double text_width,
                                     double window_width) const {
  const auto box = widgets::tooltip_box(line_x, line_width, text_width, window_width);
  return {{QStringLiteral("x"), box.x}, {QStringLiteral("width"), box.width}};
}

// The colour's own alpha is discarded, not multiplied: 0.5 gives byte 128 whatever it was before.
// Factors outside 0..1 end at 0 or 255.
QColor WidgetRules::with_alpha(const QColor& color, double alpha) const {
  const QRgb rgb = color.rgba();
  return QColor::fromRgba(qRgba(qRed(rgb), qGreen(rgb), qBlue(rgb), alpha_byte(255, alpha)));
}

// Compares exact types, so an invalid variant or one of any other type counts as empty. A URL or
// string is only checked for being blank, not for leading to a picture.
bool WidgetRules::image_empty(const QVariant& image) const {
  if (image.metaType() == QMetaType::fromType<QImage>()) return image.value<QImage>().isNull();
  if (image.metaType() == QMetaType::fromType<QPixmap>()) return image.value<QPixmap>().isNull();
  if (image.metaType() == QMetaType::fromType<QUrl>()) return image.toUrl().isEmpty();
  if (image.metaType() == QMetaType::fromType<QString>()) return image.toString().isEmpty();
  return true;
}

int WidgetRules::slider_percent_step5(double x) const {
  return widgets::slider_percent_step5(x);
}

QVariant WidgetRules::slider_key_value(int value, int key, int modifiers) const {
  // Keys on the keypad carry KeypadModifier, so it is masked out; any other modifier leaves the
  // key to other handlers.
  if ((modifiers & ~Qt::KeypadModifier) != Qt::NoModifier) return {};
  std::optional<SliderKey> which;
  switch (key) {
    case Qt::Key_Right:
    case Qt::Key_Up:
      which = SliderKey::StepUp;
      break;
    case Qt::Key_Left:
    case Qt::Key_Down:
      which = SliderKey::StepDown;
      break;
    case Qt::Key_PageUp:
      which = SliderKey::PageUp;
      break;
    case Qt::Key_PageDown:
      which = SliderKey::PageDown;
      break;
    case Qt::Key_Home:
      which = SliderKey::Lowest;
      break;
    case Qt::Key_End:
      which = SliderKey::Highest;
      break;
    default:
      return {};
  }
  // From 42, Up gives 45, Down gives 40 and Page Up gives 50, as a value between steps is first
  // aligned.
  return widgets::slider_key_value(value, *which, 5, 10, 0, 100);
}

int WidgetRules::text_index_at_byte(const QString& text, double byte_offset) const {
  const QByteArray utf8 = text.toUtf8();
  // NaN passes through std::clamp, and converting it to an integer is undefined, hence the
  // separate test. The bounds fit a long long, so the cast below cannot overflow.
  const double clamped = std::isnan(byte_offset) ? 0.0 : std::clamp(byte_offset, -1.0, 1e15);
  // The view points into utf8, which must stay alive and unchanged. In "aéb", offset 2 falls
  // inside the two-byte é and moves to 3; decoding those 3 bytes gives "aé", so the position is 2.
  // A four-byte character counts as two positions.
  const std::size_t at = utf8_boundary(std::string_view(utf8.constData(), utf8.size()),
                                       static_cast<long long>(clamped));
  return static_cast<int>(QString::fromUtf8(utf8.constData(), static_cast<qsizetype>(at)).size());
}

bool WidgetRules::activates(int key, int modifiers) const {
  // Shift+Space is refused, while the keypad's Enter passes because its modifier is masked out.
  if ((modifiers & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
  return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace ui::widgets
