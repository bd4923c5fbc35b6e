#pragma once
// The scroll model of the lists that scroll themselves rather than through
// the toolkit's flickable: the game view's instance list and details page,
// the music playlist and the chooser lists. It eases `position` towards
// `target` (16 % of the way per 1/60 s), takes the wheel directly or doubled
// and eased, and drives a draggable thumb. Time comes from ClockBridge.now_ms
// in the program and from a stepped clock in tests.

#include <QtQml/qqml.h>
#include <QObject>
#include <QTimer>

#include <functional>
#include <optional>

namespace ui::widgets {

class SmoothScroller : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(double position READ position WRITE set_position NOTIFY positionChanged)
  Q_PROPERTY(double target READ target WRITE set_target NOTIFY targetChanged)
  Q_PROPERTY(
      double content_height READ content_height WRITE set_content_height NOTIFY geometryChanged)
  Q_PROPERTY(double view_height READ view_height WRITE set_view_height NOTIFY geometryChanged)
  Q_PROPERTY(double track_length READ track_length WRITE set_track_length NOTIFY geometryChanged)
  Q_PROPERTY(double max_position READ max_position NOTIFY geometryChanged)
  Q_PROPERTY(double thumb_length READ thumb_length NOTIFY geometryChanged)
  Q_PROPERTY(double thumb_top READ thumb_top NOTIFY positionChanged)
  Q_PROPERTY(bool active READ active NOTIFY activeChanged)
  // The list's hold after a group toggle: no clamping, no wheel, no drag.
  Q_PROPERTY(bool hold READ hold WRITE set_hold NOTIFY holdChanged)
  // A popup is open: wheel events are swallowed and easing stops.
  Q_PROPERTY(bool popup_open READ popup_open WRITE set_popup_open NOTIFY popup_openChanged)
  // Whether a wheel with nothing to scroll is taken or passed on.
  Q_PROPERTY(bool consume_idle_wheel MEMBER consume_idle_wheel_)
  Q_PROPERTY(bool dragging READ dragging NOTIFY draggingChanged)
  // The share of the distance left after 1/60 s (0.84: 16 % closed per frame).
  Q_PROPERTY(double base MEMBER base_ NOTIFY baseChanged)
  // 0: a scroll glide, running while more than 0.5 px away. Above 0: a value
  // glide (no range clamping) that `begin` starts and that ends exactly on the
  // target at the step that comes within `snap` of it.
  Q_PROPERTY(double snap MEMBER snap_ NOTIFY snapChanged)

 public:
  explicit SmoothScroller(QObject* parent = nullptr);

  double position() const { return position_; }
  void set_position(double value);
  double target() const { return target_; }
  void set_target(double value);
  double content_height() const { return content_height_; }
  void set_content_height(double value);
  double view_height() const { return view_height_; }
  void set_view_height(double value);
  double track_length() const { return track_length_; }
  void set_track_length(double value);
  double max_position() const;
  double thumb_length() const;
  double thumb_top() const;
  bool active() const;
  bool hold() const { return hold_; }
  void set_hold(bool hold);
  bool popup_open() const { return popup_open_; }
  void set_popup_open(bool open);
  bool dragging() const { return dragging_; }
  double grab_offset() const { return grab_offset_; }

  // The clock (ms); ClockBridge.now_ms unless a test sets its own.
  void set_clock(std::function<double()> clock) { clock_ = std::move(clock); }
  // Tests step by hand: the 8 ms timer never starts.
  void set_manual(bool manual) { manual_ = manual; }

  // One easing step at the clock's time.
  Q_INVOKABLE void step();
  // A wheel of `delta` px (positive upwards); true when the event is taken.
  Q_INVOKABLE bool wheel(double delta, bool direct);
  // The pixels a wheel event scrolls: its pixel delta when the device gives
  // one, else 40 px per 120 units of angle (one notch).
  Q_INVOKABLE double wheel_pixels(double pixel_delta, double angle_delta) const;
  // A wheel on a strip that scrolls sideways: taken when the horizontal part
  // is the larger one, or when a plain wheel comes with `modifier` (Control
  // or Shift); a touchpad (`precise`) moves it directly, a wheel doubled and
  // eased. Returns whether the event is taken (else the page scrolls).
  Q_INVOKABLE bool sideways_wheel(double dx, double dy, bool precise, bool modifier);
  // Puts position and target at `value` within the range, without easing
  // (NaN gives 0).
  Q_INVOKABLE void jump_to(double value);
  // Starts a value glide from where it stands; nothing when one runs.
  Q_INVOKABLE void begin();
  // Thumb drag in track coordinates; a press returns whether it was taken.
  Q_INVOKABLE bool press(double y);
  Q_INVOKABLE void move(double y);
  Q_INVOKABLE void release();
  // Centres a row (top, height); nothing for a top below 0.
  Q_INVOKABLE void centre_on(double top, double height, bool eased);
  // Brings a row (top, height) into view with `margin` px around it, eased;
  // nothing when it is in view where the glide ends.
  Q_INVOKABLE void ensure_visible(double top, double height, double margin);
  // The target back into range (the list does so when its hold ends).
  Q_INVOKABLE void clamp_target();
  // Whether row `index` of a list of `row_height` rows meets the view widened
  // by `margin` on both sides; lists leave the other rows unbuilt.
  Q_INVOKABLE bool row_in_view(int index, double row_height, double margin) const;

 signals:
  void positionChanged();
  void targetChanged();
  void geometryChanged();
  void activeChanged();
  void holdChanged();
  void popup_openChanged();
  void draggingChanged();
  void baseChanged();
  void snapChanged();
  // A thumb press was taken (the markup bumps InteractionCounter).
  void thumb_pressed();

 private:
  double effective_target() const;
  double now() const;
  void update_active(bool was_active);
  void apply_pointer(double y);

  double position_ = 0;
  double target_ = 0;
  double content_height_ = 0;
  double view_height_ = 0;
  double track_length_ = 0;
  double last_step_ms_ = 0;
  double grab_offset_ = 0;
  bool hold_ = false;
  bool popup_open_ = false;
  bool dragging_ = false;
  bool consume_idle_wheel_ = false;
  bool manual_ = false;
  bool gliding_ = false;  // a value glide runs
  // The place `ensure_visible` was asked to show: it is shown again whenever
  // the content's height or the view's changes (content that had not grown
  // to it yet, or a range that shrank for a moment and clamped the glide
  // away), until the player scrolls or another place is asked for.
  struct Reveal {
    double top, height, margin;
  };
  std::optional<Reveal> reveal_;
  void reveal_again();
  double base_ = 0.84;
  double snap_ = 0;
  std::function<double()> clock_;
  QTimer timer_;
};

}  // namespace ui::widgets
