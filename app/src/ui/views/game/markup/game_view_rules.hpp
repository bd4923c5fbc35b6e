#pragma once
// The game view's pure rules that its markup calls: row accents, the list's
// arc, the entrance stagger, the account popup's place and the overlay pages'
// open/close machine. Compiled into the QML module so the markup can create
// and call them.

#include <QtQml/qqml.h>
#include <QAbstractItemModel>
#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QTimer>
#include <QVariantMap>

#include <vector>

#include "ui/globals/theme_roles.hpp"
#include "ui/overlays/overlay_machine.hpp"

namespace ui::views::game {

// The Theme colour role of a group key or loader id; any other key is "lavender".
QString accent_for(const QString& key);
const globals::RoleTable& accent_roles();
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

// A row of the instance list as the keys move over it: where it lies, whether
// it is shown (not folded away with its group) and whether it is the chosen
// instance.
struct ListStop {
  QString key;
  double y = 0;
  double height = 0;
  bool shown = true;
  bool selected = false;
};
// The row a key moves the focus to from row `from` of the list: Up and Down
// the shown row before or after it, Home and End the first and the last, Page
// Up and Page Down the farthest shown row less than `page` px away (at least
// one row). -1 for any other key, for a move past either end and for an empty
// list; from no row (-1) every move key goes to the first shown row.
int list_step(const std::vector<ListStop>& rows, int from, int key, double page);
// The one row of the list that Tab reaches: `preferred` while it is shown,
// else the chosen instance, else the first shown row; -1 for none.
int list_tab_stop(const std::vector<ListStop>& rows, const QString& preferred);
// The rows of a list model with `row_key`, `y`, `height`, `visible` and
// `selected` roles, each known by its `row_key`.
std::vector<ListStop> list_stops(const QAbstractItemModel* rows);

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
  // The row `key` moves to from the row `from` of `rows`: its `key`, `y` and
  // `height`; empty when the key does not move.
  Q_INVOKABLE static QVariantMap list_key_target(const QAbstractItemModel* rows,
                                                 const QString& from, int key, double page);
  // The key of the row that Tab reaches in `rows`; empty for none.
  Q_INVOKABLE static QString list_tab_row(const QAbstractItemModel* rows, const QString& preferred);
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
  // How long "leaving" lasts before "closed" (the screenshot viewer's is longer).
  Q_PROPERTY(int leave_ms READ leave_ms WRITE set_leave_ms NOTIFY leave_msChanged)
  Q_PROPERTY(QString state READ state_name NOTIFY stateChanged)
  Q_PROPERTY(QString anim_state READ anim_state_name NOTIFY anim_stateChanged)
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
  int leave_ms() const { return leave_timer_.interval(); }
  void set_leave_ms(int ms);
  overlays::OverlayState state() const { return state_; }
  overlays::OverlayState anim_state() const { return anim_state_; }
  QString state_name() const { return QString::fromLatin1(to_name(state_)); }
  QString anim_state_name() const { return QString::fromLatin1(to_name(anim_state_)); }
  bool present() const { return state_ != overlays::OverlayState::closed; }
  bool arrived() const {
    return anim_state_ == overlays::OverlayState::starting ||
           anim_state_ == overlays::OverlayState::shown;
  }
  bool faded_in() const { return anim_state_ == overlays::OverlayState::shown; }
  bool leaving() const { return anim_state_ == overlays::OverlayState::leaving; }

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
  void leave_msChanged();
  void stateChanged();
  void anim_stateChanged();

 private:
  void set_state(overlays::OverlayState state);
  void start(QTimer& timer);

  bool open_ = false;
  bool complete_ = false;
  bool manual_ = false;
  QString variant_ = QStringLiteral("A");
  overlays::OverlayState state_ = overlays::OverlayState::closed;
  overlays::OverlayState anim_state_ = overlays::OverlayState::closed;
  QTimer sync_timer_;
  QTimer start_timer_;
  QTimer leave_timer_;
};

}  // namespace ui::views::game
