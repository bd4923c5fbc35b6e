#pragma once
// The swap between a room's invite code and its "Copied!" confirmation: the
// alternative on show fades out for 80 ms, then the other one is made and
// settles for 16 ms. Unlike a page switch, a flag that flips back within the
// 80 ms does not call the fade off: the same alternative enters again.

#include <QtQml/qqml.h>
#include <QObject>
#include <QQmlParserStatus>
#include <QString>

#include "overlay_machine.hpp"
#include "page_phase.hpp"

namespace ui::overlays {

// The rule itself, free of Qt objects.
struct CodeSwapCore {
  bool wanted = false;
  bool displayed = false;
  bool leaving = false;
  PagePhase phase = PagePhase::shown;
  // Bumped by every change that (re)starts the 80 ms.
  int swap_restarts = 0;

  // Where a page starts: the flag as it stands, shown at once.
  void reset(bool flag);
  void flag_changed(bool flag);
  void swap_elapsed();
  void settle_elapsed();
  bool entering() const { return phase == PagePhase::enter; }
  // "leave" while the alternative on show fades out, else the phase.
  PageState state() const { return page_state(leaving, phase); }
};

class CodeSwap : public QObject, public QQmlParserStatus {
  Q_OBJECT
  Q_INTERFACES(QQmlParserStatus)
  QML_ELEMENT
  // The flag to follow; its value when the element is made is shown at once.
  Q_PROPERTY(bool flag READ flag WRITE set_flag NOTIFY flagChanged)
  Q_PROPERTY(bool displayed READ displayed NOTIFY changed)
  Q_PROPERTY(bool leaving READ leaving NOTIFY changed)
  Q_PROPERTY(QString phase READ phase NOTIFY changed)
  Q_PROPERTY(QString state READ state NOTIFY changed)

 public:
  explicit CodeSwap(QObject* parent = nullptr);

  bool flag() const { return core_.wanted; }
  void set_flag(bool flag);
  bool displayed() const { return core_.displayed; }
  bool leaving() const { return core_.leaving; }
  QString phase() const { return QString::fromLatin1(to_name(core_.phase)); }
  QString state() const { return QString::fromLatin1(to_name(core_.state())); }

  void classBegin() override {}
  void componentComplete() override;

 signals:
  void flagChanged();
  void changed();

 private:
  void swap_elapsed();
  void settle_elapsed();
  void apply(const CodeSwapCore& before);

  CodeSwapCore core_;
  bool complete_ = false;
  StepTimer swap_timer_{80};
  StepTimer settle_timer_{16};
};

}  // namespace ui::overlays
