/*
 * Computes the sizes and colours of the playlist and the spectrum bars, and tracks a drag on the
 * progress bar. The geometry functions keep no state, while SeekDrag remembers between press, move
 * and end whether it paused the playback. It only returns action names; the caller raises them.
 */
#include "music_rules.hpp"

#include <algorithm>
#include <cmath>

namespace ui::overlays {

double playlist_height(int rows, double backdrop_height) {
  // In a backdrop of 400 the cap is 231, so 5 rows take their natural 158 and 10 rows (288) are
  // cut to 231.
  const double natural = rows <= 0 ? 64.0 : 26.0 * rows + 28.0;
  // 16 + 125 + 12 + 16: the card and the gaps around it.
  const double cap = std::min(320.0, backdrop_height - 169.0);
  return std::min(natural, cap);
}

int spectrum_bar_count(double width, bool width_known) {
  if (!width_known || !std::isfinite(width)) return 32;
  return static_cast<int>(std::clamp(std::floor(width / 10.0), 32.0, 256.0));
}

double spectrum_bar_width(double width, bool width_known) {
  if (!width_known || !std::isfinite(width)) return 0;
  return width / spectrum_bar_count(width, width_known);
}

double spectrum_bar_x(double bar_width, int index) {
  return std::floor(bar_width * index);
}

double spectrum_bar_span(double bar_width) {
  // The gap is a quarter of the slot in whole pixels, at least 1: a slot of 10 leaves a bar of 8.
  return bar_width - std::max(std::floor(bar_width / 4.0), 1.0);
}

double spectrum_bar_height(double value) {
  return std::max(value * 56.0, 1.0);
}

QColor mix_colours(const QColor& a, const QColor& b, double weight) {
  const QRgb ca = a.rgba();
  const QRgb cb = b.rgba();
  const double p = std::clamp(weight, 0.0, 1.0);
  const double w = 2.0 * p - 1.0;
  const double alpha_a = qAlpha(ca) / 255.0;
  const double alpha_b = qAlpha(cb) / 255.0;
  const double d = alpha_a - alpha_b;
  // The more opaque colour pulls the channels towards itself: opaque and fully transparent at
  // weight 0.5 give w = 0, d = 1, w1 = 1, so only the opaque one's channels count. When w * d is
  // -1 the quotient would divide by zero, hence the separate case.
  const double w1 = ((w * d == -1.0 ? w : (w + d) / (1.0 + w * d)) + 1.0) / 2.0;
  const double w2 = 1.0 - w1;
  auto channel = [&](int x, int y) {
    return static_cast<int>(std::clamp(std::round(x * w1 + y * w2), 0.0, 255.0));
  };
  const int alpha = static_cast<int>(
      std::clamp(std::round((alpha_a * p + alpha_b * (1.0 - p)) * 255.0), 0.0, 255.0));
  return QColor::fromRgba(qRgba(channel(qRed(ca), qRed(cb)), channel(qGreen(ca), qGreen(cb)),
                                channel(qBlue(ca), qBlue(cb)), alpha));
}

// --- SeekDrag

QStringList SeekDrag::seek_to(double x, double width, double duration) {
  fraction_ = width > 0 ? std::clamp(x / width, 0.0, 1.0) : 0.0;
  emit changed();
  // Without a duration the fraction still follows the pointer, but no seek is asked for.
  if (duration > 0) return {QStringLiteral("seek")};
  return {};
}

QStringList SeekDrag::press(bool left_button, double x, double width, bool playing,
                            double duration) {
  if (!left_button) return {};
  QStringList actions;
  dragging_ = true;
  if (playing) {
    actions << QStringLiteral("pause");
    paused_playback_ = true;
  }
  return actions + seek_to(x, width, duration);
}

QStringList SeekDrag::move(double x, double width, double duration) {
  if (!dragging_) return {};
  return seek_to(x, width, duration);
}

QStringList SeekDrag::end() {
  dragging_ = false;
  QStringList actions;
  if (paused_playback_) {
    // Cleared here so that a second end() does not ask for "play" again.
    paused_playback_ = false;
    actions << QStringLiteral("play");
  }
  emit changed();
  return actions;
}

}  // namespace ui::overlays
