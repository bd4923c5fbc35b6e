#pragma once
// The one way a view, overlay or dialog stops taking input when it closes or
// stops being current. Hiding it (visible, opacity) is not enough: a hidden
// item keeps the keyboard focus, and one that fades out still takes clicks.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>

#include <QHash>
#include <QList>
#include <QRectF>

namespace ui::widgets {

// Moves the window's keyboard focus out of `within` (the item or anything
// inside it) to the nearest focus scope around it, clearing the focus marks
// on the way, so that enabling the item again never hands the keys back to a
// field inside it. Does nothing when the focus is elsewhere.
void release_focus(QQuickItem* within);

// The property an input gate sets on its target: a part that is shut whole
// while its gate is closed.
inline constexpr const char* kGatedProperty = "pelmo_input_gated";

// Enables its target (by default the item it is declared in) exactly while
// `open` holds. On closing it first gives the keyboard focus inside the
// target back to the enclosing scope, then disables the target, which also
// drops its pointer grabs. The target must not bind `enabled` itself. With
// `takes_focus` (an overlay over a view) opening also moves the keyboard focus
// into the target, unless something inside it has it already: the view
// underneath keeps no field that typing would reach. While such a gate is open,
// Tab and Shift+Tab from inside the target go round the target's own fields
// and never on to the view it covers. `focus_item`, an item inside the target
// (a dialog's own node for a screen reader), is where that focus lands. Such a
// gate that closes gives the focus back to the control that had it when the
// gate opened; while `covered` (closed only because another overlay lies
// over it) it keeps that control for its own closing.
// With `reaches_controls` (a dialog) Tab also stops at every control a
// reader can press inside the target (in the order it reads them), and Space
// or Enter on one that has no keys of its own presses it as a reader does.
class InputGate : public QObject, public QQmlParserStatus {
  Q_OBJECT
  QML_ELEMENT
  Q_INTERFACES(QQmlParserStatus)
  Q_PROPERTY(QQuickItem* target READ target WRITE set_target NOTIFY targetChanged)
  Q_PROPERTY(bool open READ open WRITE set_open NOTIFY openChanged)
  Q_PROPERTY(bool takes_focus READ takes_focus WRITE set_takes_focus NOTIFY takes_focusChanged)
  Q_PROPERTY(QQuickItem* focus_item READ focus_item WRITE set_focus_item NOTIFY focus_itemChanged)
  Q_PROPERTY(bool covered READ covered WRITE set_covered NOTIFY coveredChanged)
  Q_PROPERTY(bool reaches_controls READ reaches_controls WRITE set_reaches_controls NOTIFY
                 reaches_controlsChanged)

 public:
  explicit InputGate(QObject* parent = nullptr);

  QQuickItem* target() const { return target_; }
  void set_target(QQuickItem* target);
  bool open() const { return open_; }
  void set_open(bool open);
  bool takes_focus() const { return takes_focus_; }
  void set_takes_focus(bool takes);
  QQuickItem* focus_item() const { return focus_item_; }
  void set_focus_item(QQuickItem* item);
  bool covered() const { return covered_; }
  void set_covered(bool covered);
  bool reaches_controls() const { return reaches_controls_; }
  void set_reaches_controls(bool reaches);

  // The open gates that take the focus, the last opened last.
  static QList<InputGate*> open_focus_gates();

  void classBegin() override {}
  void componentComplete() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 signals:
  void targetChanged();
  void openChanged();
  void takes_focusChanged();
  void focus_itemChanged();
  void coveredChanged();
  void reaches_controlsChanged();

 private:
  void apply();
  void take_focus();
  void note_opener(QQuickItem* candidate);
  void give_focus_back();
  void watch_keys();
  bool move_focus(bool forward);
  bool move_among_controls(QQuickItem* from, bool forward);
  bool press_focused(const QKeyEvent* key);

  QPointer<QQuickItem> target_;
  QPointer<QQuickItem> focus_item_;
  QPointer<QQuickItem> opener_;
  // The opener of the gate whose target held `opener_` (a dialog that
  // closes as this one opens): where the focus goes once `opener_` is gone.
  QPointer<QQuickItem> opener_behind_;
  QPointer<QQuickWindow> watched_;
  bool open_ = false;
  bool takes_focus_ = false;
  bool reaches_controls_ = false;
  bool complete_ = false;
  bool covered_ = false;
};

// The keys of a whole window around its gates: Tab and Shift+Tab go through
// every control on show in `target` (the bar and the views) in the order a
// reader reads them and come round, or round the topmost open gate that
// takes the focus (a dialog, a page) when one is up; Space or Enter presses
// the control Tab reached as a reader does; the arrows (and Home, End) move
// among the controls of a group that asks for it (an item above them with
// `arrow_group: true`: a grid of cards, a radio group, a list). The focus is
// never left on nothing while the window shows: when it falls on no control
// (what held it went, or a view changed under it) it goes to the control that
// opened the view or page on show, else to the `default_focus` its markup
// names, else its first control. `ring_item` is the control the launcher's
// focus ring marks: the one that holds the keys when the last input was a
// key, unless it draws a ring of its own (`draws_focus_ring`) or lies in a
// part that marks its own controls (`draws_focus_rings`, a dialog).
class KeyNavigator : public QObject, public QQmlParserStatus {
  Q_OBJECT
  QML_ELEMENT
  Q_INTERFACES(QQmlParserStatus)
  Q_PROPERTY(QQuickItem* target READ target WRITE set_target NOTIFY targetChanged)
  Q_PROPERTY(QQuickItem* view READ view WRITE set_view NOTIFY viewChanged)
  Q_PROPERTY(bool enabled READ enabled WRITE set_enabled NOTIFY enabledChanged)
  Q_PROPERTY(bool keys_shown READ keys_shown NOTIFY keys_shownChanged)
  Q_PROPERTY(QQuickItem* ring_item READ ring_item NOTIFY ring_itemChanged)

 public:
  explicit KeyNavigator(QObject* parent = nullptr);

  QQuickItem* target() const { return target_; }
  void set_target(QQuickItem* target);
  QQuickItem* view() const { return view_; }
  void set_view(QQuickItem* view);
  // While false (a part with keys of its own is up: the palette) the
  // navigator leaves every key alone.
  bool enabled() const { return enabled_; }
  void set_enabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    emit enabledChanged();
  }
  bool keys_shown() const { return keys_shown_; }
  QQuickItem* ring_item() const { return ring_item_; }

  // Where the keys go when they are on nothing: see above.
  Q_INVOKABLE QQuickItem* landing() const { return landing_now(false); }

  void classBegin() override {}
  void componentComplete() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 signals:
  void targetChanged();
  void viewChanged();
  void enabledChanged();
  void keys_shownChanged();
  void ring_itemChanged();

 private:
  void watch_window();
  void focus_moved();
  bool lost() const;
  // Null while `patient` and the view names a `default_focus` that cannot
  // take the keys yet (its part still loading or coming in).
  QQuickItem* landing_now(bool patient) const;
  void land_later(int turns);
  void set_keys_shown(bool shown);
  void update_ring();
  QQuickItem* area() const;
  bool tab(bool forward);
  bool arrow(int key);
  bool press(const QKeyEvent* key);

  QPointer<QQuickItem> target_;
  QPointer<QQuickItem> view_;
  QPointer<QQuickWindow> window_;
  QPointer<QQuickItem> ring_item_;
  QHash<QQuickItem*, QPointer<QQuickItem>> openers_;
  QList<QMetaObject::Connection> focus_watch_;
  bool enabled_ = true;
  bool keys_shown_ = false;
  bool complete_ = false;
  bool landing_queued_ = false;
  // Turns waited for a view's `default_focus` that does not take the keys yet.
  int landing_waits_ = 0;
};

// For markup that moves the keys itself (the command palette as it closes):
// `hand_over` names the control the focus was taken from, so that a dialog
// that opens in the same turn gives the focus back there when it closes, and
// so does a view that opens then.
class FocusHandover : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  explicit FocusHandover(QObject* parent = nullptr) : QObject(parent) {}
  Q_INVOKABLE void hand_over(QQuickItem* item) const;
  // The control a gate that closed in this turn took the focus from; null
  // when none did.
  Q_INVOKABLE QQuickItem* last_released() const;
};

// The box the arrow `key` (or Home, End) leads to from `boxes[from]`: the
// nearest one that lies that way, the same row or column first; Home and
// End lead to the first and the last. -1 when none lies that way.
[[nodiscard]] qsizetype arrow_step(const QList<QRectF>& boxes, qsizetype from, int key);

// The controls Tab reaches in `within`, in the order a reader reads them.
[[nodiscard]] QList<QQuickItem*> tab_stops(QQuickItem* within);

// Whether Tab stops at `item` inside a dialog: a shown, enabled item that
// takes the keys by itself (a field) or a control a reader can press (a
// button, check box, list row...) that takes input now and can be seen, or
// that lies scrolled out of sight in a page that scrolls the focus into view.
[[nodiscard]] bool is_tab_stop(const QQuickItem* item);

}  // namespace ui::widgets
