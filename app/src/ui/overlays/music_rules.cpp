#include "music_rules.hpp"

#include <algorithm>
#include <cmath>

namespace ui::overlays {

double playlist_height(int rows, double backdrop_height) {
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
    paused_playback_ = false;
    actions << QStringLiteral("play");
  }
  emit changed();
  return actions;
}

// --- SmoothScroller

void SmoothScroller::set_viewport_height(double value) {
  if (viewport_ == value) return;
  viewport_ = value;
  clamp_target();
  emit changed();
}

void SmoothScroller::set_content_height(double value) {
  if (content_ == value) return;
  content_ = value;
  clamp_target();
  emit changed();
}

void SmoothScroller::set_last_tick_ms(double value) {
  if (last_tick_ == value) return;
  last_tick_ = value;
  emit changed();
}

bool SmoothScroller::row_in_view(int index, double row_height, double margin) const {
  const double top = row_height * index;
  return top < offset_ + viewport_ + margin && top + row_height > std::max(offset_ - margin, 0.0);
}

double SmoothScroller::max_scroll() const {
  return std::max(content_ - viewport_, 0.0);
}

bool SmoothScroller::animating() const {
  return std::abs(target_ - offset_) > 0.5;
}

double SmoothScroller::track() const {
  return std::max(viewport_ - 16.0, 0.0);
}

double SmoothScroller::thumb_height() const {
  if (max_scroll() <= 0) return track();
  return std::max(viewport_ * track() / std::max(content_, viewport_), 32.0);
}

double SmoothScroller::thumb_y() const {
  const double travel = thumb_travel();
  if (travel <= 0) return 0;
  const double max = max_scroll();
  return (max > 0 ? std::clamp(offset_ / max, 0.0, 1.0) : 0.0) * travel;
}

// When the list shrinks the glide carries it back into range.
void SmoothScroller::clamp_target() {
  target_ = std::clamp(target_, 0.0, max_scroll());
}

void SmoothScroller::wheel(double dy, bool popup_open, bool recent_input) {
  if (popup_open || max_scroll() <= 0) return;
  if (recent_input) {
    set_scroll(offset_ - dy);
    return;
  }
  target_ = std::clamp(target_ - 2.0 * dy, 0.0, max_scroll());
  emit changed();
}

void SmoothScroller::tick(double now_ms) {
  if (!animating()) return;
  const double dt = std::clamp((now_ms - last_tick_) / 1000.0, 0.004, 0.05);
  offset_ += (target_ - offset_) * (1.0 - std::pow(0.84, 60.0 * dt));
  last_tick_ = now_ms;
  emit changed();
}

void SmoothScroller::set_scroll(double value) {
  offset_ = std::clamp(value, 0.0, max_scroll());
  target_ = offset_;
  emit changed();
}

void SmoothScroller::stop_glide() {
  target_ = offset_;
  emit changed();
}

bool SmoothScroller::press(double y) {
  if (!(max_scroll() > 0 && thumb_height() < track())) return false;
  const double top = thumb_y();
  grab_offset_ = (y >= top && y <= top + thumb_height()) ? y - top : thumb_height() / 2.0;
  dragging_ = true;
  drag_to(y);
  return true;
}

void SmoothScroller::move(double y) {
  if (dragging_) drag_to(y);
}

void SmoothScroller::release() {
  if (!dragging_) return;
  dragging_ = false;
  emit changed();
}

void SmoothScroller::drag_to(double y) {
  if (!(max_scroll() > 0 && thumb_height() < track())) return;
  const double ratio = std::clamp((y - grab_offset_) / (track() - thumb_height()), 0.0, 1.0);
  set_scroll(max_scroll() * ratio);
}

}  // namespace ui::overlays
