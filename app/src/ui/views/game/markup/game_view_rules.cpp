#include "game_view_rules.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "ui/globals/shared_state.hpp"

namespace ui::views::game {
namespace {

// Clamps that let a NaN bound pass the value through unchanged.
double at_most(double value, double bound) {
  return bound < value ? bound : value;
}
double at_least(double value, double bound) {
  return bound > value ? bound : value;
}

}  // namespace

QString accent_for(const QString& key) {
  static const std::array<std::pair<const char*, const char*>, 6> kAccents{{
      {"starred", "yellow"},
      {"quilt", "mauve"},
      {"fabric", "yellow"},
      {"neoforge", "peach"},
      {"forge", "blue"},
      {"vanilla", "green"},
  }};
  for (const auto& [group, role] : kAccents)
    if (key == QLatin1String(group)) return QString::fromLatin1(role);
  return QStringLiteral("lavender");
}

double curve_offset(double y, double view_height) {
  if (!(view_height > 0)) return 0;
  double t = std::clamp((y - view_height / 2) / view_height, -1.0, 1.0);
  return -160 * (1 - t * t);
}

double stagger_index(double y, double scroll_at_intro, double view_height) {
  return std::clamp((y - scroll_at_intro) / 58, 0.0, std::max(view_height / 58, 1.0));
}

int stagger_delay(double index) {
  return static_cast<int>(165 + 30 * index);
}

double account_popup_y(double anchor_y, int accounts) {
  int rows = std::max(accounts, 0) + 1;
  double height = 26.0 * rows + 4.0 * std::max(rows - 1, 0) + 16;
  return anchor_y - height - 4;
}

// --- OverlayPanelState ------------------------------------------------------

OverlayPanelState::OverlayPanelState(QObject* parent) : QObject(parent) {
  for (auto* timer : {&sync_timer_, &start_timer_, &leave_timer_}) {
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
  }
  sync_timer_.setInterval(kSyncMs);
  start_timer_.setInterval(kStartMs);
  leave_timer_.setInterval(kLeaveMs);
  connect(&sync_timer_, &QTimer::timeout, this, &OverlayPanelState::sync_elapsed);
  connect(&start_timer_, &QTimer::timeout, this, &OverlayPanelState::start_elapsed);
  connect(&leave_timer_, &QTimer::timeout, this, &OverlayPanelState::leave_elapsed);
}

void OverlayPanelState::start(QTimer& timer) {
  if (!manual_) timer.start();
}

void OverlayPanelState::componentComplete() {
  complete_ = true;
  // Open already when the view is built: no transition.
  if (open_) {
    state_ = anim_state_ = QStringLiteral("shown");
    emit stateChanged();
    emit anim_stateChanged();
  }
}

void OverlayPanelState::set_variant(const QString& variant) {
  if (variant_ == variant) return;
  variant_ = variant;
  emit variantChanged();
}

void OverlayPanelState::set_state(const QString& state) {
  if (state_ == state) return;
  state_ = state;
  emit stateChanged();
  if (state_ == QLatin1String("leaving")) start(leave_timer_);
  start(sync_timer_);
}

void OverlayPanelState::set_open(bool open) {
  if (open_ == open) return;
  open_ = open;
  emit openChanged();
  if (!complete_ && !manual_) return;  // settled by componentComplete
  if (open) {
    if (state_ == QLatin1String("shown")) return;
    if (variant_ == QLatin1String("B") && state_ != QLatin1String("closed")) {
      leave_timer_.stop();
      set_state(QStringLiteral("shown"));
      return;
    }
    leave_timer_.stop();
    set_state(QStringLiteral("starting"));
    start(start_timer_);  // restarted on every entry
  } else if (state_ != QLatin1String("closed") && state_ != QLatin1String("leaving")) {
    start_timer_.stop();
    set_state(QStringLiteral("leaving"));
  }
}

void OverlayPanelState::sync_elapsed() {
  if (anim_state_ == state_) return;
  anim_state_ = state_;
  emit anim_stateChanged();
}

void OverlayPanelState::start_elapsed() {
  if (state_ == QLatin1String("starting")) set_state(QStringLiteral("shown"));
}

void OverlayPanelState::leave_elapsed() {
  if (state_ == QLatin1String("leaving")) set_state(QStringLiteral("closed"));
}

// --- SmoothScroller ----------------------------------------------------------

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
  if (hold_ || snap_ > 0) return target_;
  return at_least(at_most(target_, max_position()), 0);
}

bool SmoothScroller::active() const {
  if (snap_ > 0) return gliding_;
  return std::abs(effective_target() - position_) > 0.5;
}

double SmoothScroller::thumb_length() const {
  if (!(max_position() > 0)) return track_length_;
  double length = view_height_ * track_length_ / std::max(content_height_, view_height_);
  return std::max(length, 32.0);
}

double SmoothScroller::thumb_top() const {
  double travel = track_length_ - thumb_length();
  if (!(travel > 0) || !(max_position() > 0)) return 0;
  return std::clamp(position_ / max_position(), 0.0, 1.0) * travel;
}

void SmoothScroller::update_active(bool was_active) {
  bool is_active = active();
  if (is_active == was_active) return;
  if (is_active) last_step_ms_ = now();  // the first step after a pause measures from here
  if (!manual_) is_active ? timer_.start() : timer_.stop();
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
  content_height_ = value;
  emit geometryChanged();
  if (!hold_) clamp_target();
  emit positionChanged();
}

void SmoothScroller::set_view_height(double value) {
  if (view_height_ == value) return;
  view_height_ = value;
  emit geometryChanged();
  if (!hold_) clamp_target();
  emit positionChanged();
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
  if (open) set_target(position_);  // stop where it stands
}

void SmoothScroller::clamp_target() {
  if (snap_ > 0) return;  // a value glide has no range
  set_target(at_least(at_most(target_, max_position()), 0));
}

void SmoothScroller::step() {
  double t = now();
  double dt = std::clamp((t - last_step_ms_) / 1000.0, 0.004, 0.05);
  last_step_ms_ = t;
  double goal = effective_target();
  set_position(position_ + (1 - std::pow(base_, 60 * dt)) * (goal - position_));
  if (snap_ > 0 && gliding_ && std::abs(goal - position_) <= snap_) {
    set_position(goal);
    gliding_ = false;
    update_active(true);
  }
}

void SmoothScroller::begin() {
  if (gliding_) return;
  gliding_ = true;
  update_active(false);
}

void SmoothScroller::scroll_to(double y) {
  double v = y;
  const double max = max_position();
  if (!std::isnan(max)) v = std::min(v, max);
  v = std::isnan(v) ? 0.0 : std::max(v, 0.0);
  set_position(v);
  set_target(v);
}

bool SmoothScroller::wheel(double delta, bool direct) {
  if (popup_open_) return true;
  if (hold_) return false;
  if (!(max_position() > 0)) return consume_idle_wheel_;
  if (direct) {
    double at = std::clamp(position_ - delta, 0.0, max_position());
    set_position(at);
    set_target(at);
  } else {
    set_target(std::clamp(target_ - 2 * delta, 0.0, max_position()));
  }
  return true;
}

void SmoothScroller::apply_pointer(double y) {
  double travel = track_length_ - thumb_length();
  if (!(max_position() > 0) || !(travel > 0)) return;
  double f = std::clamp((y - grab_offset_) / travel, 0.0, 1.0);
  set_target(f * max_position());
  set_position(f * max_position());
}

bool SmoothScroller::press(double y) {
  if (!(max_position() > 0) || !(track_length_ > thumb_length()) || hold_) return false;
  emit thumb_pressed();
  double top = thumb_top();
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
  double centre = top + height / 2 - view_height_ / 2;
  set_target(std::clamp(centre, 0.0, max_position()));
  if (!eased) set_position(target_);
}

}  // namespace ui::views::game
