#pragma once
// The first-run wizard's rules that its markup creates and calls: the step
// list and the page switch (an 80 ms wait while the old page leaves, then one
// 16 ms tick in "enter"), the Next label, the slide every step shares, the
// language grid, the account card's service label and the instance buttons'
// states. Compiled into the QML module so the markup can use them. The two
// waits are timed by the markup's animation-clock timers, which call
// `switch_elapsed` and `settle_elapsed`; tests call them by hand.

#include <QtQml/qqml.h>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include "ui/globals/theme_roles.hpp"
#include "ui/overlays/page_phase.hpp"

namespace ui::views::setup {

inline constexpr int kSwitchDelayMs = 80;
inline constexpr int kSettleDelayMs = 16;

// "language", "storage", "palette", "add-account", "java-settings",
// "launch-options", "import-instances"; without "storage" once it is configured.
QStringList setup_steps(bool storage_configured);

// The Next button's source text on step `index` of `steps` (translated by the
// markup in the context "SetupView").
QString next_label(int index, const QStringList& steps);

// Where a step's content stands: +80 entering and -80 leaving when moving
// forward ("left"), the reverse otherwise, 0 once shown.
double slide_offset(overlays::PageState phase, const QString& direction);
// A step leaves in 80 ms and enters in 250 ms.
int slide_duration(overlays::PageState phase);

// The language grid in a column `width` wide: columns of at least 100 px, and
// of at least `widest` (the widest entry's name with its margins) so that no
// name is cut, with 8 px gaps (never fewer than one), rows 42 high and 8 apart
// below a 16 px top.
struct LanguageGrid {
  int columns = 1;
  int rows = 0;
  double entry_width = 0;
  double height = 0;
};
LanguageGrid language_grid(double width, int count, double widest = 0);
// The top-left corner of entry `index`.
double language_entry_x(int index, const LanguageGrid& grid);
double language_entry_y(int index, const LanguageGrid& grid);
// How far the rows of the grid move down, from the row that `fold` (where the
// card's first view ends, from the grid's top) would cut: that row then
// starts at the fold, so the first view ends between rows. 0 when the fold
// lies in a gap, above the first row or below the last.
double language_fold_gap(double fold, const LanguageGrid& grid);

// The account card's service label (source text, context "SetupView") and its
// colour role ("green", "yellow", "red"), by the account kind.
QString service_label(const QString& kind);
QString service_colour(const QString& kind);
const globals::RoleTable& service_colour_roles();

// One instance button of the import step: its label (a source text in the
// context "SetupView", or the created version id as it is), whether it is
// busy (dimmed, not clickable) and whether it failed (red, clickable to try
// again).
struct CreateButton {
  QString label;
  bool translated = true;  // false: the label is a version id shown as it is
  bool busy = false;
  bool failed = false;
};
CreateButton create_button(bool creating, bool failed, const QString& created_version,
                           bool snapshot);

// Whether the vendor ships Java runtimes for an operating system and processor,
// named as QSysInfo names them ("linux", "winnt", "darwin"; "x86_64", "arm64",
// "i386", ...; "aarch64" too): x86-64 everywhere, 64-bit Arm everywhere but Linux.
bool mojang_java_available(const QString& kernel, const QString& cpu);

class SetupRules : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  using QObject::QObject;
  // `phase` as the step page names it: "leave", "enter", "shown", or "" before
  // the page has a wizard, which rests like "shown".
  Q_INVOKABLE static double slide_offset(const QString& phase, const QString& direction);
  Q_INVOKABLE static int slide_duration(const QString& phase);
  // {columns, rows, entry_width, height}
  Q_INVOKABLE static QVariantMap language_grid(double width, int count, double widest);
  Q_INVOKABLE static double language_entry_x(int index, double width, int count, double widest);
  Q_INVOKABLE static double language_entry_y(int index, double width, int count, double widest);
  Q_INVOKABLE static double language_fold_gap(double fold, double width, int count, double widest);
  Q_INVOKABLE static QString service_label(const QString& kind) {
    return setup::service_label(kind);
  }
  Q_INVOKABLE static QString service_colour(const QString& kind) {
    return setup::service_colour(kind);
  }
  // {label, translated, busy, failed}
  Q_INVOKABLE static QVariantMap create_button(bool creating, bool failed,
                                               const QString& created_version, bool snapshot);
};

// The wizard's step state: which step the user is on and which page exists.
class SetupSteps : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool storage_configured READ storage_configured WRITE set_storage_configured NOTIFY
                 stepsChanged)
  Q_PROPERTY(QStringList steps READ steps NOTIFY stepsChanged)
  Q_PROPERTY(int step_index READ step_index NOTIFY step_indexChanged)
  Q_PROPERTY(QString current_step READ current_step NOTIFY current_stepChanged)
  Q_PROPERTY(QString step_phase READ step_phase_name NOTIFY step_phaseChanged)
  Q_PROPERTY(bool closing READ closing NOTIFY closingChanged)
  Q_PROPERTY(QString step_direction READ step_direction NOTIFY step_directionChanged)
  Q_PROPERTY(bool switch_pending READ switch_pending NOTIFY switch_pendingChanged)
  Q_PROPERTY(bool enter_pending READ enter_pending NOTIFY enter_pendingChanged)
  Q_PROPERTY(QString next_label READ next_label NOTIFY next_labelChanged)
  Q_PROPERTY(bool first READ first NOTIFY step_indexChanged)
  Q_PROPERTY(bool last READ last NOTIFY next_labelChanged)

 public:
  explicit SetupSteps(QObject* parent = nullptr);

  bool storage_configured() const { return storage_configured_; }
  void set_storage_configured(bool configured);
  QStringList steps() const { return steps_; }
  int step_index() const { return step_index_; }
  QString current_step() const { return current_step_; }
  overlays::PagePhase step_phase() const { return step_phase_; }
  QString step_phase_name() const { return QString::fromLatin1(to_name(step_phase_)); }
  bool closing() const { return closing_; }
  QString step_direction() const { return step_direction_; }
  bool switch_pending() const { return switch_pending_; }
  // The "enter" tick is running.
  bool enter_pending() const { return step_phase_ == overlays::PagePhase::enter; }
  QString next_label() const { return setup::next_label(step_index_, steps_); }
  bool first() const { return step_index_ == 0; }
  bool last() const { return step_index_ >= steps_.size() - 1; }

  // The page the wizard opens on: the first step at once, without a transition.
  Q_INVOKABLE void start();
  // Moves to step `index`; out of range or the same index does nothing. True
  // when the page is about to change.
  Q_INVOKABLE bool go_to_step(int index, bool forward);
  Q_INVOKABLE bool go_back() { return go_to_step(step_index_ - 1, false); }
  // False on the last step once its page is shown: that press is Finish.
  // While the switch to it is pending the press is ignored (true).
  Q_INVOKABLE bool go_next();
  // The 80 ms after the last change have passed: the page switches.
  Q_INVOKABLE void switch_elapsed();
  // The 16 ms "enter" tick has passed.
  Q_INVOKABLE void settle_elapsed();

 signals:
  void stepsChanged();
  void step_indexChanged();
  void current_stepChanged();
  void step_phaseChanged();
  void closingChanged();
  void step_directionChanged();
  void switch_pendingChanged();
  void enter_pendingChanged();
  void next_labelChanged();
  // The switch timer starts again from zero (a change within 80 ms).
  void switch_restarted();
  // Leaving the account step: a running sign-in stops.
  void leaving_account_step();

 private:
  void set_index(int index);
  void set_current(const QString& step);
  void set_phase(overlays::PagePhase phase);
  void set_closing(bool closing);
  void set_switch_pending(bool pending);

  bool storage_configured_ = false;
  QStringList steps_;
  int step_index_ = 0;
  QString current_step_;
  overlays::PagePhase step_phase_ = overlays::PagePhase::shown;
  bool closing_ = false;
  QString step_direction_ = QStringLiteral("left");
  bool switch_pending_ = false;
};

}  // namespace ui::views::setup
