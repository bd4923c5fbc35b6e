#pragma once
// The one way a view, overlay or dialog stops taking input when it closes or
// stops being current. Hiding it (visible, opacity) is not enough: a hidden
// item keeps the keyboard focus, and one that fades out still takes clicks.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>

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
  QPointer<QQuickWindow> watched_;
  bool open_ = false;
  bool takes_focus_ = false;
  bool reaches_controls_ = false;
  bool complete_ = false;
  bool covered_ = false;
};

// Whether Tab stops at `item` inside a dialog: a shown, enabled item that
// takes the keys by itself (a field) or a control a reader can press (a
// button, check box, list row...) that takes input now and can be seen.
[[nodiscard]] bool is_tab_stop(const QQuickItem* item);

}  // namespace ui::widgets
