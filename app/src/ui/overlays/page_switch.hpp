#pragma once
// The two-phase page switch of the dialogs that change pages: a requested page
// replaces the page on show after the old one has left for 80 ms, then enters
// for 16 ms. The create-instance dialog also tells a direction ("in"/"out");
// the multiplayer dialog switches without one.

#include <QtQml/qqml.h>
#include <QObject>
#include <QString>

#include "overlay_machine.hpp"
#include "page_phase.hpp"

namespace ui::overlays {

// The switch itself, free of Qt objects.
struct PageSwitchCore {
  QString wanted;
  QString current;
  PagePhase phase = PagePhase::shown;
  QString direction = QStringLiteral("in");
  bool switching = false;
  // Bumped by every request that (re)starts the 80 ms.
  int switch_restarts = 0;

  void request(const QString& page, bool directed);
  void switch_elapsed();
  void enter_elapsed();
  bool entering() const { return phase == PagePhase::enter; }
  // "leave" while the page on show animates out, else the phase.
  PageState state() const { return page_state(switching, phase); }
};

// The create-instance rule: "in" towards the version chooser and back from the
// mod-loader chooser to the form, "out" otherwise.
QString create_page_direction(const QString& requested, const QString& current);

class PageSwitch : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString source READ source WRITE set_source NOTIFY sourceChanged)
  Q_PROPERTY(bool directed READ directed WRITE set_directed NOTIFY directedChanged)
  Q_PROPERTY(QString current_page READ current_page NOTIFY changed)
  Q_PROPERTY(QString phase READ phase NOTIFY changed)
  Q_PROPERTY(QString direction READ direction NOTIFY changed)
  Q_PROPERTY(bool leaving READ leaving NOTIFY changed)
  Q_PROPERTY(bool entering READ entering NOTIFY changed)
  Q_PROPERTY(QString state READ state NOTIFY changed)

 public:
  explicit PageSwitch(QObject* parent = nullptr);

  QString source() const { return core_.wanted; }
  void set_source(const QString& page);
  bool directed() const { return directed_; }
  void set_directed(bool directed);
  QString current_page() const { return core_.current; }
  QString phase() const { return QString::fromLatin1(to_name(core_.phase)); }
  QString direction() const { return core_.direction; }
  bool leaving() const { return core_.switching; }
  bool entering() const { return core_.entering(); }
  QString state() const { return QString::fromLatin1(to_name(core_.state())); }

  // Asks for `page` sliding towards `direction`, for the dialogs that choose
  // the direction themselves ("left"/"right"); the page on show keeps its own.
  Q_INVOKABLE void request(const QString& page, const QString& direction);
  Q_INVOKABLE void switch_elapsed();
  Q_INVOKABLE void enter_elapsed();

 signals:
  void sourceChanged();
  void directedChanged();
  void changed();

 private:
  void apply(const PageSwitchCore& before);

  PageSwitchCore core_;
  bool directed_ = false;
  StepTimer switch_timer_{80};
  StepTimer enter_timer_{16};
};

}  // namespace ui::overlays
