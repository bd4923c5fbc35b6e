/*
 * Computes the numbers behind the busy ring, loading bar, tooltip, slider and UTF-8 offsets. The
 * functions share no state, so each result depends only on its arguments.
 */
#include "ui/widgets/widget_rules.hpp"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>

namespace ui::widgets {

// One percent is 3.6 degrees: gap 10 and thickness 10 leave 80 percent, or 288 degrees. A gap and
// thickness adding up to 100 or more give 0.
float ring_sweep(int gap, int thickness) {
  const auto degrees = static_cast<float>((100.0 - gap - thickness) * 3.6);
  return std::clamp(degrees, 0.0f, 360.0f);
}

// Angle 0 is the top and angles grow clockwise, as y points down: 90 degrees gives (44, 24).
Point ring_arc_end(float sweep_degrees) {
  const double a = static_cast<double>(sweep_degrees) * std::numbers::pi / 180.0;
  return {24.0 + 20.0 * std::sin(a), 24.0 - 20.0 * std::cos(a)};
}

double ring_spin(double elapsed_ms) {
  return std::fmod(elapsed_ms, kRingTurnMs) / kRingTurnMs * 360.0;
}

// Eases t at both ends, then maps it from -0.6 to 1.1 widths, so the segment starts left of the
// bar and finishes past its right edge. At t = 0.5, x is a quarter of the width.
double bar_sweep_x(double t, double width) {
  const double s = t * t * (3.0 - 2.0 * t);
  return width * (1.7 * s - 0.6);
}

double bar_progress_width(double value, double maximum, double width) {
  if (maximum > 0) return std::min(value / maximum, 1.0) * width;
  return maximum;
}

bool description_truncated(double natural_width, double shown_width) {
  return natural_width > shown_width + 0.5;
}

TooltipStep tooltip_step(bool pointer_on, double natural_width, double shown_width,
                         int request_count, bool owns_tooltip) {
  const bool take = pointer_on && description_truncated(natural_width, shown_width);
  // Stops at INT_MAX, since adding one more would overflow.
  if (take) return {true, request_count == INT_MAX ? INT_MAX : request_count + 1};
  // A pointer on text that fits releases the tooltip even if another row owns it.
  if (pointer_on || owns_tooltip) return {false, std::nullopt};
  return {std::nullopt, std::nullopt};
}

TooltipBox tooltip_box(double line_x, double line_width, double text_width, double window_width) {
  const double room = std::max(0.0, window_width - 2 * kTooltipMargin);
  const double widest = std::max(line_width, kTooltipWidest);
  const double width = std::min({std::max(line_width, std::ceil(text_width) + 24), widest, room});
  // The inner max keeps the upper bound from falling below the lower one in a tiny window, which
  // std::clamp does not allow. With a 600 window, a line at 300 and a width of 375, x moves back
  // to 217.
  const double x = std::clamp(line_x, kTooltipMargin,
                              std::max(kTooltipMargin, window_width - kTooltipMargin - width));
  return {x, width};
}

int alpha_byte(int alpha, double factor) {
  return static_cast<int>(std::clamp(std::lround(alpha * factor), 0L, 255L));
}

bool tooltip_timer_runs(bool anchor_hovered, bool anchor_visible) {
  return anchor_hovered || anchor_visible;
}

// At x = 100, a third of the track is 6.67 steps, which rounds to 7 and gives 35.
int slider_percent_step5(double x) {
  const double f = std::clamp(x / 300.0, 0.0, 1.0);
  const double steps = std::round(f * 100.0 / 5.0);  // std::round: halves away from zero
  return static_cast<int>(steps) * 5;
}

int slider_key_value(int value, SliderKey key, int step, int page, int low, int high) {
  // A step of 0 would divide by zero below.
  step = std::max(step, 1);
  const int from = std::clamp(value, low, high) - low;
  // Steps count from low, not from 0. An offset of 42 with step 5 lies between 40 and 45; on a
  // step both are equal, so a key moves a full step.
  const int below = from / step * step, above = (from + step - 1) / step * step;
  int to = from;
  switch (key) {
    case SliderKey::StepUp:
      to = below + step;
      break;
    case SliderKey::StepDown:
      to = above - step;
      break;
    case SliderKey::PageUp:
      to = below + page;
      break;
    case SliderKey::PageDown:
      to = above - page;
      break;
    case SliderKey::Lowest:
      return low;
    case SliderKey::Highest:
      return high;
  }
  return std::clamp(low + to, low, high);
}

std::size_t utf8_boundary(std::string_view text, long long offset) {
  if (offset <= 0) return 0;
  // Negative offsets have already returned, so the unsigned cast keeps the value.
  if (static_cast<unsigned long long>(offset) >= text.size()) return text.size();
  auto at = static_cast<std::size_t>(offset);
  while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
  return at;
}

}  // namespace ui::widgets
