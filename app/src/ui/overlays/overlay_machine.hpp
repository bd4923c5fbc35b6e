#pragma once
// The open/close machine every window overlay shares: "closed", "starting"
// (16 ms in the hidden pose), "shown", "leaving" (the overlay's leave time).
// Its two timers are pause animations, so the animation clock that drives the
// overlay's animations drives its steps too (a test clock moves both).

#include <QtQml/qqml.h>
#include <QAbstractAnimation>
#include <QObject>
#include <QString>

namespace ui::overlays {

// A one-shot timer on the animation clock: `finished` fires `duration` ms
// after `start()`. Not a QPauseAnimation: Qt times a lone pause with a
// wall-clock timer, apart from the animation driver.
class StepTimer : public QAbstractAnimation {
 public:
  explicit StepTimer(int duration) : duration_(duration) {}
  int duration() const override { return duration_; }
  void set_duration(int ms) { duration_ = ms; }

 protected:
  void updateCurrentTime(int) override {}

 private:
  int duration_;
};

enum class OverlayState { closed, starting, shown, leaving };

const char* to_name(OverlayState state);

// The machine itself, free of Qt: each event returns whether the leave timer
// fired into "closed" (the overlay's side effect runs then).
struct OverlayCore {
  OverlayState state = OverlayState::closed;
  // The start timer restarts on every entry into "starting".
  int start_restarts = 0;

  void open_changed(bool open);
  void start_elapsed();
  [[nodiscard]] bool leave_elapsed();
  // Construction with the flag already up: shown at once, without animation.
  void open_at_start();
  // Gone at once, without the leave phase.
  void close_now();
};

class OverlayMachine : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool open READ open WRITE set_open NOTIFY openChanged)
  Q_PROPERTY(QString state READ state NOTIFY stateChanged)
  Q_PROPERTY(bool shown READ shown NOTIFY stateChanged)
  Q_PROPERTY(bool visible READ visible NOTIFY stateChanged)
  Q_PROPERTY(int leave_time READ leave_time WRITE set_leave_time NOTIFY leave_timeChanged)
  Q_PROPERTY(int start_restarts READ start_restarts NOTIFY start_restartsChanged)

 public:
  explicit OverlayMachine(QObject* parent = nullptr);

  bool open() const { return open_; }
  void set_open(bool open);
  QString state() const { return QString::fromLatin1(to_name(core_.state)); }
  bool shown() const { return core_.state == OverlayState::shown; }
  bool visible() const { return core_.state != OverlayState::closed; }
  int leave_time() const { return leave_time_; }
  void set_leave_time(int ms);
  int start_restarts() const { return core_.start_restarts; }

  Q_INVOKABLE void start_elapsed();
  Q_INVOKABLE void leave_elapsed();
  Q_INVOKABLE void open_at_start();
  Q_INVOKABLE void close_now();

 signals:
  void openChanged();
  void stateChanged();
  void leave_timeChanged();
  void start_restartsChanged();
  // The leave timer returned the overlay to "closed".
  void closed();

 private:
  void update(OverlayCore before);

  OverlayCore core_;
  bool open_ = false;
  int leave_time_ = 300;
  StepTimer start_timer_;
  StepTimer leave_timer_;
};

}  // namespace ui::overlays
