#pragma once
// The music panel's, the playlist popover's and the spectrum strip's rules:
// sizes, the seek drag on the progress bar, the popover's smooth scroll and
// thumb, the bars' geometry and colours. The markup binds to them.

#include <QtQml/qqml.h>
#include <QColor>
#include <QObject>
#include <QStringList>

namespace ui::overlays {

// Height of the playlist panel for `rows` rows below a card in a backdrop of
// `backdrop_height`: 64 when empty, else 26 per row + 28, at most 320 and the
// space left below the card.
double playlist_height(int rows, double backdrop_height);

// The spectrum strip: one bar per 10 px, 32 to 256 (32 without a width).
int spectrum_bar_count(double width, bool width_known = true);
double spectrum_bar_width(double width, bool width_known = true);
double spectrum_bar_x(double bar_width, int index);
double spectrum_bar_span(double bar_width);  // the slot less its gap
double spectrum_bar_height(double value);

// `a` and `b` mixed with `weight` the share of `a`; alpha takes part in the
// weighting, and the channels are rounded to whole bytes.
QColor mix_colours(const QColor& a, const QColor& b, double weight);

class MusicRules : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  using QObject::QObject;
  Q_INVOKABLE double playlist_height(int rows, double backdrop_height) const {
    return overlays::playlist_height(rows, backdrop_height);
  }
  Q_INVOKABLE int bar_count(double width, bool width_known) const {
    return spectrum_bar_count(width, width_known);
  }
  Q_INVOKABLE double bar_width(double width, bool width_known) const {
    return spectrum_bar_width(width, width_known);
  }
  Q_INVOKABLE double bar_x(double bar_width, int index) const {
    return spectrum_bar_x(bar_width, index);
  }
  Q_INVOKABLE double bar_span(double bar_width) const { return spectrum_bar_span(bar_width); }
  Q_INVOKABLE double bar_height(double value) const { return spectrum_bar_height(value); }
  Q_INVOKABLE QColor mix(const QColor& a, const QColor& b, double weight) const {
    return mix_colours(a, b, weight);
  }
};

// The progress bar's pointer: a press pauses a running playback and seeks, a
// move while pressed seeks, anything else ends the drag and resumes what the
// press paused. Each step returns the callbacks to raise, in order ("pause",
// "seek" with `fraction`, "play").
class SeekDrag : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(double fraction READ fraction NOTIFY changed)
  Q_PROPERTY(bool dragging READ dragging NOTIFY changed)
  Q_PROPERTY(bool paused_playback READ paused_playback NOTIFY changed)

 public:
  using QObject::QObject;
  double fraction() const { return fraction_; }
  bool dragging() const { return dragging_; }
  bool paused_playback() const { return paused_playback_; }

  Q_INVOKABLE QStringList press(bool left_button, double x, double width, bool playing,
                                double duration);
  Q_INVOKABLE QStringList move(double x, double width, double duration);
  Q_INVOKABLE QStringList end();

 signals:
  void changed();

 private:
  QStringList seek_to(double x, double width, double duration);
  double fraction_ = 0;
  bool dragging_ = false;
  bool paused_playback_ = false;
};

// A list that glides to where the wheel sends it and a scroll bar thumb that
// can be dragged. `tick` runs every 8 ms while `animating`, with the clock's
// milliseconds.
class SmoothScroller : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(double viewport_height READ viewport_height WRITE set_viewport_height NOTIFY changed)
  Q_PROPERTY(double content_height READ content_height WRITE set_content_height NOTIFY changed)
  Q_PROPERTY(double max_scroll READ max_scroll NOTIFY changed)
  Q_PROPERTY(double offset READ offset NOTIFY changed)
  Q_PROPERTY(double target READ target NOTIFY changed)
  Q_PROPERTY(bool animating READ animating NOTIFY changed)
  Q_PROPERTY(double last_tick_ms READ last_tick_ms WRITE set_last_tick_ms NOTIFY changed)
  Q_PROPERTY(double track READ track NOTIFY changed)
  Q_PROPERTY(double thumb_height READ thumb_height NOTIFY changed)
  Q_PROPERTY(double thumb_travel READ thumb_travel NOTIFY changed)
  Q_PROPERTY(double thumb_y READ thumb_y NOTIFY changed)
  Q_PROPERTY(bool dragging READ dragging NOTIFY changed)
  Q_PROPERTY(double grab_offset READ grab_offset NOTIFY changed)

 public:
  using QObject::QObject;
  double viewport_height() const { return viewport_; }
  double content_height() const { return content_; }
  void set_viewport_height(double value);
  void set_content_height(double value);
  double max_scroll() const;
  double offset() const { return offset_; }
  double target() const { return target_; }
  bool animating() const;
  double last_tick_ms() const { return last_tick_; }
  void set_last_tick_ms(double value);
  double track() const;
  double thumb_height() const;
  double thumb_travel() const { return track() - thumb_height(); }
  double thumb_y() const;
  bool dragging() const { return dragging_; }
  double grab_offset() const { return grab_offset_; }

  // A wheel turn of `dy`: ignored while a popup list is open or nothing
  // scrolls; direct with recent input, else a glide of twice the distance.
  Q_INVOKABLE void wheel(double dy, bool popup_open, bool recent_input);
  Q_INVOKABLE void tick(double now_ms);
  Q_INVOKABLE void set_scroll(double value);
  // A popup list opened: a running glide stops where it is.
  Q_INVOKABLE void stop_glide();
  // The scroll bar: true when the press started a drag.
  Q_INVOKABLE bool press(double y);
  Q_INVOKABLE void move(double y);
  Q_INVOKABLE void release();
  // Whether row `index` of a list of `row_height` rows meets the viewport
  // widened by `margin` on both sides; rows outside it are neither drawn nor hit.
  Q_INVOKABLE bool row_in_view(int index, double row_height, double margin) const;

 signals:
  void changed();

 private:
  void drag_to(double y);
  void clamp_target();
  double viewport_ = 0;
  double content_ = 0;
  double offset_ = 0;
  double target_ = 0;
  double last_tick_ = 0;
  bool dragging_ = false;
  double grab_offset_ = 0;
};

}  // namespace ui::overlays
