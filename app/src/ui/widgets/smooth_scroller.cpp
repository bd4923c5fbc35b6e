/*
 * Eases a scroll position towards a target with exponential steps and derives the thumb from the
 * same numbers. Wheel, thumb, centring and reveal calls all end in the position and target
 * setters, which signal the change and then let the running state start or stop the timer. The
 * timer calls the step, which moves the position through the same setter, so a glide stops itself
 * once it is near enough. Changes of content or view height clamp the target first and then repeat
 * the last reveal request.
 */
#include "smooth_scroller.hpp"

#include <algorithm>
#include <cmath>

#include "ui/globals/shared_state.hpp"

namespace ui::widgets {
namespace {

// Clamps that let a NaN bound pass the value through unchanged.
double at_most(double value, double bound) {
  // A comparison with NaN is false, so the value comes back; std::min and std::max would make that
  // depend on the argument order.
  return bound < value ? bound : value;
}
double at_least(double value, double bound) {
  return bound > value ? bound : value;
}

}  // namespace

SmoothScroller::SmoothScroller(QObject* parent) : QObject(parent) {
  timer_.setInterval(8);
  connect(&timer_, &QTimer::timeout, this, &SmoothScroller::step);
}

double SmoothScroller::now() const {
  if (clock_) return clock_();
  return globals::ClockBridge::get().now_ms();
}

double SmoothScroller::max_position() const {
  return std::max(content_height_ - view_height_, 0.0);
}

double SmoothScroller::effective_target() const {
  // Under hold, and in a value glide, the raw target counts even when it lies outside the range.
  if (hold_ || snap_ > 0) return target_;
  return at_least(at_most(target_, max_position()), 0);
}

bool SmoothScroller::active() const {
  if (snap_ > 0) return gliding_;
  return std::abs(effective_target() - position_) > 0.5;
}

double SmoothScroller::thumb_length() const {
  // Written as a negation so that a NaN range also counts as nothing to scroll. The thumb then
  // fills the track, which leaves no travel.
  if (!(max_position() > 0)) return track_length_;
  double length = view_height_ * track_length_ / std::max(content_height_, view_height_);
  // View 300, content 1200 and track 300 give a thumb of 75. Content 6000 would give 15, which is
  // raised to 32 to stay easy to grab.
  return std::max(length, 32.0);
}

double SmoothScroller::thumb_top() const {
  double travel = track_length_ - thumb_length();
  if (!(travel > 0) || !(max_position() > 0)) return 0;
  // The clamp keeps the thumb on its track while the position lies outside the range, as it can
  // under hold or after the content shrinks.
  return std::clamp(position_ / max_position(), 0.0, 1.0) * travel;
}

// Callers read active() before they change anything and pass it in; read afterwards, the change
// would go unnoticed and activeChanged would not be raised. In manual mode the timer is left alone
// but the signal still goes out.
void SmoothScroller::update_active(bool was_active) {
  bool is_active = active();
  // The timer follows the state itself, not only its changes: a range change
  // that moved the goal must never leave a glide without its timer.
  if (!manual_ && is_active != timer_.isActive()) {
    if (is_active) last_step_ms_ = now();
    is_active ? timer_.start() : timer_.stop();
  }
  if (is_active == was_active) return;
  if (is_active) last_step_ms_ = now();  // the first step after a pause measures from here
  emit activeChanged();
}

void SmoothScroller::set_position(double value) {
  bool was = active();
  if (position_ == value) return;
  position_ = value;
  emit positionChanged();
  update_active(was);
}

void SmoothScroller::set_target(double value) {
  bool was = active();
  if (target_ == value) return;
  target_ = value;
  emit targetChanged();
  update_active(was);
}

void SmoothScroller::set_content_height(double value) {
  if (content_height_ == value) return;
  bool was = active();
  content_height_ = value;
  emit geometryChanged();
  if (!hold_) clamp_target();
  // Comes after the clamp, since it judges the place against the goal that the new range allows.
  reveal_again();
  // The position itself may be unchanged, but thumb_top depends on the range and is announced by
  // this signal.
  emit positionChanged();
  update_active(was);
}

void SmoothScroller::set_view_height(double value) {
  if (view_height_ == value) return;
  bool was = active();
  view_height_ = value;
  emit geometryChanged();
  if (!hold_) clamp_target();
  reveal_again();
  emit positionChanged();
  update_active(was);
}

void SmoothScroller::set_track_length(double value) {
  if (track_length_ == value) return;
  track_length_ = value;
  emit geometryChanged();
  emit positionChanged();
}

void SmoothScroller::set_hold(bool hold) {
  if (hold_ == hold) return;
  bool was = active();
  hold_ = hold;
  emit holdChanged();
  update_active(was);
}

void SmoothScroller::set_popup_open(bool open) {
  if (popup_open_ == open) return;
  popup_open_ = open;
  emit popup_openChanged();
  if (!open) return;
  // A remembered place would otherwise start a new glide at the next height change.
  reveal_.reset();
  set_target(position_);  // stop where it stands
}

void SmoothScroller::clamp_target() {
  if (snap_ > 0) return;  // a value glide has no range
  set_target(at_least(at_most(target_, max_position()), 0));
}

void SmoothScroller::step() {
  double t = now();
  // Bounds the step to 4 to 50 ms: a late timer closes at most 1 - 0.84^3, about 41 %, of the
  // distance at the default base, and a clock that did not advance still makes progress.
  double dt = std::clamp((t - last_step_ms_) / 1000.0, 0.004, 0.05);
  last_step_ms_ = t;
  double goal = effective_target();
  // The exponent makes the pace independent of the timer's rate. At base 0.84 a step of 8 ms
  // leaves 0.84^0.48, about 92 %, of the distance, so 100 px becomes about 92.
  set_position(position_ + (1 - std::pow(base_, 60 * dt)) * (goal - position_));
  if (snap_ > 0 && gliding_ && std::abs(goal - position_) <= snap_) {
    set_position(goal);
    // Cleared only after the landing, so listeners to activeChanged find the position exactly on
    // the goal.
    gliding_ = false;
    update_active(true);
  }
}

void SmoothScroller::begin() {
  if (gliding_) return;
  gliding_ = true;
  update_active(false);
}

bool SmoothScroller::wheel(double delta, bool direct) {
  // The order decides who gets the event: a popup swallows it, a hold passes it on, and an empty
  // range leaves it to consume_idle_wheel_.
  if (popup_open_) return true;
  if (hold_) return false;
  if (!(max_position() > 0)) return consume_idle_wheel_;
  reveal_.reset();
  if (direct) {
    jump_to(position_ - delta);
  } else {
    // Counts from the target, not the position, so quick notches add up: two of 40 px at target
    // 500 head for 340.
    set_target(std::clamp(target_ - 2 * delta, 0.0, max_position()));
  }
  return true;
}

double SmoothScroller::wheel_pixels(double pixel_delta, double angle_delta) const {
  return pixel_delta != 0 ? pixel_delta : angle_delta / 120 * 40;
}

bool SmoothScroller::sideways_wheel(double dx, double dy, bool precise, bool modifier) {
  const bool horizontal = std::abs(dx) > std::abs(dy);
  if (!horizontal && (precise || !modifier)) return false;
  if (!(max_position() > 0)) return true;
  reveal_.reset();
  if (precise) {
    jump_to(position_ - dx);
  } else {
    set_target(std::clamp(target_ - 2 * (horizontal ? dx : dy), 0.0, max_position()));
  }
  return true;
}

void SmoothScroller::apply_pointer(double y) {
  double travel = track_length_ - thumb_length();
  if (!(max_position() > 0) || !(travel > 0)) return;
  reveal_.reset();
  // With travel 225, range 900 and a grab offset of 10, a pointer at 122.5 gives 0.5 and thus
  // position 450.
  double f = std::clamp((y - grab_offset_) / travel, 0.0, 1.0);
  set_target(f * max_position());
  set_position(f * max_position());
}

bool SmoothScroller::press(double y) {
  if (!(max_position() > 0) || !(track_length_ > thumb_length()) || hold_) return false;
  emit thumb_pressed();
  double top = thumb_top();
  // A press on the thumb keeps the grabbed point under the pointer. A press elsewhere on the track
  // takes the thumb by its middle, so it jumps there at once.
  grab_offset_ = (y >= top && y <= top + thumb_length()) ? y - top : thumb_length() / 2;
  dragging_ = true;
  emit draggingChanged();
  apply_pointer(y);
  return true;
}

void SmoothScroller::move(double y) {
  if (dragging_) apply_pointer(y);
}

void SmoothScroller::release() {
  if (!dragging_) return;
  dragging_ = false;
  emit draggingChanged();
}

void SmoothScroller::centre_on(double top, double height, bool eased) {
  if (!(top >= 0)) return;
  reveal_.reset();
  double centre = top + height / 2 - view_height_ / 2;
  set_target(std::clamp(centre, 0.0, max_position()));
  if (!eased) set_position(target_);
}

void SmoothScroller::ensure_visible(double top, double height, double margin) {
  // Judged where the glide ends, not where it stands: a place in view now
  // that the glide is carrying away is not shown.
  const double heading = effective_target();
  // Stored even when the row is already in view, because a later height change may move it out.
  reveal_ = Reveal{top, height, margin};
  if (top < heading) {
    set_target(std::clamp(top - margin, 0.0, max_position()));
  } else if (top + height > heading + view_height_) {
    // Row top 1000, height 40, margin 10 and view 300 give target 750, with the row's bottom 10 px
    // above the view's edge.
    set_target(std::clamp(top + height - view_height_ + margin, 0.0, max_position()));
  }
}

void SmoothScroller::reveal_again() {
  if (!reveal_ || hold_) return;
  const Reveal asked = *reveal_;
  ensure_visible(asked.top, asked.height, asked.margin);
}

void SmoothScroller::jump_to(double value) {
  reveal_.reset();
  // std::clamp would hand a NaN straight back, hence the test before it.
  double at = std::isnan(value) ? 0.0 : std::clamp(value, 0.0, max_position());
  set_position(at);
  set_target(at);
}

bool SmoothScroller::row_in_view(int index, double row_height, double margin) const {
  double top = row_height * index;
  // Strict comparisons leave out a row that only touches the widened view. Position 100, view 300,
  // margin 50 and rows of 40 give rows 1 to 11.
  return top < position_ + view_height_ + margin &&
         top + row_height > std::max(position_ - margin, 0.0);
}

}  // namespace ui::widgets
