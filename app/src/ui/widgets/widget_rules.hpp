#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

// Geometry and state rules of the shared widgets, kept free of Qt so they can be
// tested on their own; the markup reaches them through WidgetRules.
namespace ui::widgets {

// Busy ring: length of the arc in degrees for a gap and a thickness in percent.
[[nodiscard]] float ring_sweep(int gap, int thickness);
// Busy ring: the ring's end point on the 48-unit box (centre 24, 24, radius 20).
struct Point {
  double x;
  double y;
};
[[nodiscard]] Point ring_arc_end(float sweep_degrees);
// Busy ring: rotation in degrees after `elapsed_ms` of the animation clock.
[[nodiscard]] double ring_spin(double elapsed_ms);
inline constexpr int kRingTurnMs = 1900;

// Sliders 300 wide: the whole percentage at pointer x, in steps of 5 (halves
// away from zero); positions outside the track give 0 and 100.
[[nodiscard]] int slider_percent_step5(double x);

// The keys of a slider that holds the focus.
enum class SliderKey { StepUp, StepDown, PageUp, PageDown, Lowest, Highest };
// Its value after the key, within [low, high]: one step up or down, a page
// up or down (a whole number of steps), or an end. A value between two steps
// (stored before) moves from the step below it up or from the step above it
// down, so that a key lands on a step as a drag does.
[[nodiscard]] int slider_key_value(int value, SliderKey key, int step, int page, int low, int high);

// A byte offset into UTF-8 text moved onto a character boundary: 0 and less
// give 0, inside a character the next boundary, at or past the end the size.
[[nodiscard]] std::size_t utf8_boundary(std::string_view text, long long offset);

// Loading bar: x of the sweeping segment at phase t (0..1) of one pass.
[[nodiscard]] double bar_sweep_x(double t, double width);
// Loading bar: width of the determinate segment.
[[nodiscard]] double bar_progress_width(double value, double maximum, double width);
inline constexpr int kBarPassMs = 1250;

// Option-row tooltip: a description is cut off when its natural width exceeds the
// width it is shown at by more than half a unit.
[[nodiscard]] bool description_truncated(double natural_width, double shown_width);

// What one hover evaluation of a description does to the shared tooltip anchor.
struct TooltipStep {
  // The new PopupAnchor.hovered; left alone when the pointer leaves a description
  // that does not own the tooltip (its leave may arrive after the next row's enter).
  std::optional<bool> hovered;
  std::optional<int> token;  // set when the row takes the tooltip over
};
[[nodiscard]] TooltipStep tooltip_step(bool pointer_on, double natural_width, double shown_width,
                                       int request_count, bool owns_tooltip);
// The row keeps re-evaluating while the tooltip is hovered or still visible.
[[nodiscard]] bool tooltip_timer_runs(bool anchor_hovered, bool anchor_visible);

// The window's tooltip: as wide as its text needs (plus its 12 px paddings),
// never narrower than the line it stands for, at most the wider of that line
// and kTooltipWidest, and never wider than the window less 8 px at each side.
// Its left edge is the line's, moved inwards where the panel would reach past
// the window's 8 px margin.
struct TooltipBox {
  double x;
  double width;
};
inline constexpr double kTooltipWidest = 420;
inline constexpr double kTooltipMargin = 8;
[[nodiscard]] TooltipBox tooltip_box(double line_x, double line_width, double text_width,
                                     double window_width);

// Alpha byte `alpha` multiplied by `factor`, rounded and clamped to 0..255.
[[nodiscard]] int alpha_byte(int alpha, double factor);

}  // namespace ui::widgets
