#pragma once
// The globals every view shares: navigation between the views, the dialog
// flags, the click counter, the option rows' help tooltip, the one drop-down
// popup, the game view's entrance flag, shared texts, the clock and the
// window drag.

#include <QPointer>
#include <QQuickItem>
#include <QTimer>

#include "global.hpp"

namespace ui::globals {

class NavigationState : public Global {
  Q_OBJECT
  PELMO_GLOBAL(NavigationState, Shell)
  PELMO_PROPERTY(NavigationState, bool, going_back, false)
  PELMO_PROPERTY(NavigationState, QString, current_view, QStringLiteral("game"))
  PELMO_PROPERTY(NavigationState, QString, previous_view, QString())
  PELMO_PROPERTY(NavigationState, QString, return_view, QString())
  PELMO_PROPERTY(NavigationState, QString, transition, QStringLiteral("idle"))
  PELMO_CALLBACK1(void, view_changed, QString)

 public:
  explicit NavigationState(UiGlobals& owner);

  Q_INVOKABLE void navigate(const QString& view);
  Q_INVOKABLE void go_back();
  // "enter", "shown" or "leave": the animation phase of `view`.
  Q_INVOKABLE QString view_phase(const QString& view) const;
};

class DialogFlags : public Global {
  Q_OBJECT
  PELMO_GLOBAL(DialogFlags, Shell)
  PELMO_PROPERTY(DialogFlags, bool, account_add_open, false)
  PELMO_PROPERTY(DialogFlags, bool, delete_account_open, false)
  PELMO_PROPERTY(DialogFlags, bool, instance_confirm_open, false)
  PELMO_PROPERTY(DialogFlags, bool, delete_content_open, false)
  PELMO_PROPERTY(DialogFlags, bool, launch_quit_prompt_open, false)
  PELMO_PROPERTY(DialogFlags, bool, create_instance_open, false)
  PELMO_PROPERTY(DialogFlags, bool, restart_required, false)
  // The four notices of a launch that cannot start; each notice's button
  // clears its own flag.
  PELMO_PROPERTY(DialogFlags, bool, no_account_notice_open, false)
  PELMO_PROPERTY(DialogFlags, bool, no_microsoft_account_notice_open, false)
  PELMO_PROPERTY(DialogFlags, bool, account_refresh_notice_open, false)
  PELMO_PROPERTY(DialogFlags, bool, no_java_notice_open, false)
  // The window was asked to close while the data moved: it closes once the
  // move arrived (SettingsBridge.storage_busy tells that one runs).
  PELMO_PROPERTY(DialogFlags, bool, close_after_move, false)

 public:
  using Global::Global;
  // The window manager (or the exit fade) asks to close the window: true when it
  // may close. While the data moves it never closes: the close waits for the
  // move (close_after_move). During a launch the first request opens the quit
  // prompt; a second one closes. Once the player confirmed the exit
  // (`exit_confirmed`) it always closes, even when the launch moved on and took
  // the prompt down.
  Q_INVOKABLE bool window_close_requested(bool exit_confirmed);
  // The title bar's close button: true when the window should hide; while the
  // data moves it waits as above, and during a launch it opens the quit prompt.
  Q_INVOKABLE bool close_button_pressed();
};

class InteractionCounter : public Global {
  Q_OBJECT
  PELMO_GLOBAL(InteractionCounter, Shell)
  PELMO_PROPERTY(InteractionCounter, int, clicks, 0)

 public:
  using Global::Global;
  // One more click; saturates at the largest int.
  Q_INVOKABLE void bump();
};

class PopupAnchor : public Global {
  Q_OBJECT
  PELMO_GLOBAL(PopupAnchor, Shell)
  PELMO_PROPERTY(PopupAnchor, int, owner_token, 0)
  PELMO_PROPERTY(PopupAnchor, qreal, width, 0.0)
  PELMO_PROPERTY(PopupAnchor, qreal, x, 0.0)
  PELMO_PROPERTY(PopupAnchor, qreal, y, 0.0)
  PELMO_PROPERTY(PopupAnchor, int, request_count, 0)
  PELMO_PROPERTY(PopupAnchor, bool, hovered, false)
  PELMO_PROPERTY(PopupAnchor, bool, visible, false)
  PELMO_PROPERTY(PopupAnchor, QString, text, QString())

 public:
  using Global::Global;
  Q_INVOKABLE void place(qreal x, qreal y, qreal width);
  // `owner` takes the tooltip with `token` (the next request), showing `text`
  // at the line it places. An owner that goes away or is hidden while it
  // holds the tooltip takes the tooltip with it.
  Q_INVOKABLE void take(QObject* owner, int token, const QString& text, qreal x, qreal y,
                        qreal width);
  // Whether `owner` took the tooltip last and holds it still.
  Q_INVOKABLE bool held_by(const QObject* owner) const;
  // While the tooltip is up, the window's tooltip asks its owner to keep it
  // on its line (the owner's refresh()): the page may scroll, and the text
  // be re-laid out, under a resting pointer. An owner that is hidden (itself
  // or by an ancestor) or covered by something drawn over it (a page or a
  // dialog that opened under a resting pointer) lets the tooltip go instead.
  Q_INVOKABLE void refresh_owner();
  // The window's tooltip itself, which never counts as covering its owner.
  Q_INVOKABLE void set_panel(QQuickItem* panel);

 private:
  void let_go(int token);
  QPointer<QObject> owner_;
  QPointer<QQuickItem> panel_;
  int owner_taken_ = 0;  // the token `owner_` took the tooltip with
  QMetaObject::Connection owner_gone_;
  QMetaObject::Connection owner_hidden_;
};

// The one popup list of the window. `options` rows are {icon, value, label};
// `accounts` rows are {avatar, value (the account id), label (its name),
// detail (its kind)}. A choice writes the three result members and closes
// the popup.
class DropdownPopupState : public Global {
  Q_OBJECT
  PELMO_GLOBAL(DropdownPopupState, Shell)
  PELMO_PROPERTY(DropdownPopupState, bool, open, false)
  PELMO_PROPERTY(DropdownPopupState, QString, owner_id, QString())
  PELMO_LIST(PopupOptionRow, options)
  PELMO_PROPERTY(DropdownPopupState, QString, value, QString())
  PELMO_PROPERTY(DropdownPopupState, qreal, anchor_x, 0.0)
  PELMO_PROPERTY(DropdownPopupState, qreal, anchor_y, 0.0)
  PELMO_PROPERTY(DropdownPopupState, bool, account_mode, false)
  PELMO_PROPERTY(DropdownPopupState, bool, show_add_account, false)
  PELMO_LIST(DropdownExtraRow, accounts)
  PELMO_PROPERTY(DropdownPopupState, qreal, width, 240.0)
  PELMO_PROPERTY(DropdownPopupState, bool, opens_upward, false)
  PELMO_PROPERTY(DropdownPopupState, QString, result_value, QString())
  PELMO_PROPERTY(DropdownPopupState, QString, result_owner, QString())
  PELMO_PROPERTY(DropdownPopupState, int, result_serial, 0)

 public:
  using Global::Global;
  // A row was chosen: records it for the owner, advances the serial
  // (saturating) and closes the popup.
  Q_INVOKABLE void choose(const QString& value);
};

class EntryAnimationState : public Global {
  Q_OBJECT
  PELMO_GLOBAL(EntryAnimationState, Shell)
  PELMO_PROPERTY(EntryAnimationState, bool, entered, false)

 public:
  explicit EntryAnimationState(UiGlobals& owner);

  // A game view was made: its 50 ms intro runs from now, and `intro_passed`
  // then tells the ticket returned here. A view made later starts its own,
  // and the earlier one's is never told.
  Q_INVOKABLE int begin_intro();

 signals:
  void intro_passed(int ticket);

 private:
  // On the wall clock: the animation clock starts only with the event loop,
  // after the view is made, and moves in 16 ms ticks, which stretched the
  // intro by up to a third; the entrance's animations then began a tick
  // later still.
  QTimer intro_;
  int intro_ticket_ = 0;
};

class CommonTexts : public Global {
  Q_OBJECT
  PELMO_GLOBAL(CommonTexts, Shell)
  PELMO_PROPERTY(CommonTexts, QString, disabled_prefix, QString())

 public:
  explicit CommonTexts(UiGlobals& owner);
  void retranslate() override;
};

class ClockBridge : public Global {
  Q_OBJECT
  PELMO_GLOBAL(ClockBridge, Shell)
  PELMO_CALLBACK0(double, now_ms)
  PELMO_CALLBACK0(bool, recent_input)

 public:
  using Global::Global;
};

class WindowChromeBridge : public Global {
  Q_OBJECT
  PELMO_GLOBAL(WindowChromeBridge, Shell)
  PELMO_CALLBACK0(void, drag_requested)

 public:
  using Global::Global;
};

// What the launcher has to tell the player about the data it keeps: a file it
// could not use and kept aside, a save that failed and is retried. One notice
// shows at a time (`text`); OK dismisses it and the next one shows. A notice
// has a key (its subject, such as "settings-save"): posting a key again
// replaces its text in place, withdrawing it takes it away (a save that
// succeeded on a retry). Texts are made again in a new language.
class DataNotices : public Global {
  Q_OBJECT
  PELMO_GLOBAL(DataNotices, Shell)
  PELMO_PROPERTY(DataNotices, QString, text, QString())
  PELMO_PROPERTY(DataNotices, int, count, 0)

 public:
  using Global::Global;
  using Text = std::function<QString()>;
  // Shows `text()` under `key`, after the notices already waiting; a notice
  // with the same key is replaced where it stands.
  void post(const QString& key, Text text);
  // Takes the notice under `key` away, shown or waiting.
  void withdraw(const QString& key);
  bool has(const QString& key) const;
  // The player read the shown notice: the next one shows.
  Q_INVOKABLE void dismiss();
  void retranslate() override;

 private:
  void refresh();
  struct Entry {
    QString key;
    Text text;
  };
  std::vector<Entry> entries_;
};

// `value` + 1 without passing the largest int (2147483647 stays).
int saturating_increment(int value);

}  // namespace ui::globals
