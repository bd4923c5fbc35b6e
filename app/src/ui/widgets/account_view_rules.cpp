#include "ui/widgets/account_view_rules.hpp"

#include <algorithm>
#include <cmath>

#include "ui/globals/theme_palette.hpp"

namespace ui::widgets {
namespace {

QColor alpha_set(const QColor& colour, double alpha) {
  return QColor::fromRgba(theme::with_alpha(colour.rgba(), alpha));
}

}  // namespace

QColor activity_color(int level, const QColor& overlay0, const QColor& green) {
  switch (level) {
    case 1:
      return alpha_set(green, 0.25);
    case 2:
      return alpha_set(green, 0.45);
    case 3:
      return alpha_set(green, 0.7);
    default:
      return level <= 0 ? alpha_set(overlay0, 0.2) : green;
  }
}

QColor mix_colors(const QColor& a, const QColor& b, double factor) {
  const QRgb x = a.rgba();
  const QRgb y = b.rgba();
  auto channel = [factor](int p, int q) {
    return static_cast<int>(std::lround(std::clamp(factor * p + (1.0 - factor) * q, 0.0, 255.0)));
  };
  return QColor::fromRgba(qRgba(channel(qRed(x), qRed(y)), channel(qGreen(x), qGreen(y)),
                                channel(qBlue(x), qBlue(y)), channel(qAlpha(x), qAlpha(y))));
}

bool strip_takes_wheel(double dx, double dy, bool shift, bool control, bool precise) {
  const bool horizontal = std::abs(dx) > std::abs(dy);
  if (horizontal) return true;
  return !precise && (shift || control);
}

double strip_wheel_delta(double dx, double dy, bool precise) {
  return precise || std::abs(dx) > std::abs(dy) ? dx : dy;
}

}  // namespace ui::widgets
