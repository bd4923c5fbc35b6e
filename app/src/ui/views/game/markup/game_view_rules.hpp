#pragma once
// The game view's pure rules that its markup calls: row accents, the list's
// arc, the entrance stagger, the account popup's place, the overlay pages'
// open/close machine and the list's smooth scroller. Compiled into the QML
// module so the markup can create and call them.

#include <QtQml/qqml.h>
#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QTimer>

#include <functional>

namespace ui::views::game {

// The Theme colour role of a group key or loader id; any other key is "lavender".
QString accent_for(const QString& key);
// The horizontal shift that bends the list: -160 at the middle of a view H
// high, towards 0 at its edges; 0 without a height.
double curve_offset(double y, double view_height);
// Rows counted from the top of the list as seen when the entrance starts,
// capped at the rows that fit the view.
double stagger_index(double y, double scroll_at_intro, double view_height);
// A row's entrance waits 165 + 30 k ms, then runs 300 ms.
int stagger_delay(double index);
// The top of the account popup opened above a button whose top is `anchor_y`:
// one 26 px row per account and one to add an account, 4 px gaps, 16 px of
// padding, 4 px above the button.
double account_popup_y(double anchor_y, int accounts);

class GameViewRules : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  using QObject::QObject;
  Q_INVOKABLE static QString accent_for(const QString& key) { return game::accent_for(key); }
  Q_INVOKABLE static double curve_offset(double y, double h) { return game::curve_offset(y, h); }
  Q_INVOKABLE static double stagger_index(double y, double scroll, double h) {
    return game::stagger_index(y, scroll, h);
  }
  Q_INVOKABLE static int stagger_delay(double index) { return game::stagger_delay(index); }
  Q_INVOKABLE static double account_popup_y(double anchor_y, int accounts) {
    return game::account_popup_y(anchor_y, accounts);
  }
};

// The open/close machine of one overlay page: "closed", "starting" (16 ms),
// "shown", "leaving" (300 ms, then "closed"). `anim_state` is the state copied
// one 16 ms tick later, which the page's slide and fade follow, so a page
// opened and closed within that tick never moves. Variant "A" replays the
// opening when reopened while leaving; variant "B" returns to "shown" at once.
// A page whose condition already holds when it is created is shown at once.
class OverlayPanelState : public QObject, public QQmlParserStatus {
  Q_OBJECT
  QML_ELEMENT
  Q_INTERFACES(QQmlParserStatus)
  Q_PROPERTY(bool open READ open WRITE set_open NOTIFY openChanged)
  Q_PROPERTY(QString variant READ variant WRITE set_variant NOTIFY variantChanged)
  Q_PROPERTY(QString state READ state NOTIFY stateChanged)
  Q_PROPERTY(QString anim_state READ anim_state NOTIFY anim_stateChanged)
  // The host is drawn and takes input.
  Q_PROPERTY(bool present READ present NOTIFY stateChanged)
  // The panel slides in (offset 0) rather than out (offset H).
  Q_PROPERTY(bool arrived READ arrived NOTIFY anim_stateChanged)
  // The page is faded in and its backdrop dimmed.
  Q_PROPERTY(bool faded_in READ faded_in NOTIFY anim_stateChanged)
  Q_PROPERTY(bool leaving READ leaving NOTIFY anim_stateChanged)

 public:
  static constexpr int kSyncMs = 16;
  static constexpr int kStartMs = 16;
  static constexpr int kLeaveMs = 300;

  explicit OverlayPanelState(QObject* parent = nullptr);

  bool open() const { return open_; }
  void set_open(bool open);
  QString variant() const { return variant_; }
  void set_variant(const QString& variant);
  QString state() const { return state_; }
  QString anim_state() const { return anim_state_; }
  bool present() const { return state_ != QLatin1String("closed"); }
  bool arrived() const {
    return anim_state_ == QLatin1String("starting") || anim_state_ == QLatin1String("shown");
  }
  bool faded_in() const { return anim_state_ == QLatin1String("shown"); }
  bool leaving() const { return anim_state_ == QLatin1String("leaving"); }

  // The three timers' ticks; tests call them in place of the clock.
  Q_INVOKABLE void sync_elapsed();
  Q_INVOKABLE void start_elapsed();
  Q_INVOKABLE void leave_elapsed();
  // Tests run the machine by hand: no timer starts.
  void set_manual(bool manual) { manual_ = manual; }

  void classBegin() override {}
  void componentComplete() override;

 signals:
  void openChanged();
  void variantChanged();
  void stateChanged();
  void anim_stateChanged();

 private:
  void set_state(const QString& state);
  void start(QTimer& timer);

  bool open_ = false;
  bool complete_ = false;
  bool manual_ = false;
  QString variant_ = QStringLiteral("A");
  QString state_ = QStringLiteral("closed");
  QString anim_state_ = QStringLiteral("closed");
  QTimer sync_timer_;
  QTimer start_timer_;
  QTimer leave_timer_;
};

// The list's and the details page's scroll model: eases `position` towards
// `target` (16 % of the way per 1/60 s), takes the wheel directly or doubled
// and eased, and drives a thumb. Time comes from `now_ms`, ClockBridge's clock
// in the program, a stepped one in tests.
class SmoothScroller : public QObject {
  Q_OBJECT
  // The music panel has a scroller of its own under the plain name.
  QML_NAMED_ELEMENT(GameSmoothScroller)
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
  // Whether a wheel with nothing to scroll is taken (the details page) or passed on.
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

  // The clock (ms); ClockBridge.now_ms unless a test sets its own.
  void set_clock(std::function<double()> clock) { clock_ = std::move(clock); }
  // Tests step by hand: the 8 ms timer never starts.
  void set_manual(bool manual) { manual_ = manual; }

  // One easing step at the clock's time.
  Q_INVOKABLE void step();
  // A wheel of `delta` px (positive upwards); true when the event is taken.
  Q_INVOKABLE bool wheel(double delta, bool direct);
  // Thumb drag in track coordinates; a press returns whether it was taken.
  Q_INVOKABLE bool press(double y);
  Q_INVOKABLE void move(double y);
  Q_INVOKABLE void release();
  // Centres a row (top, height); nothing for a top below 0.
  Q_INVOKABLE void centre_on(double top, double height, bool eased);
  // The target back into range (the list does so when its hold ends).
  Q_INVOKABLE void clamp_target();
  // Jumps to `y` within the range (an unset range bounds nothing, NaN gives 0).
  Q_INVOKABLE void scroll_to(double y);
  // Starts a value glide from where it stands; nothing when one runs.
  Q_INVOKABLE void begin();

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
  double base_ = 0.84;
  double snap_ = 0;
  std::function<double()> clock_;
  QTimer timer_;
};

}  // namespace ui::views::game
