#pragma once
// Animation time that moves only when a test says so, in steps like frames, so
// that behaviours started on the way see time pass.

#include <QAnimationDriver>
#include <QCoreApplication>
#include <QVariantAnimation>

#include <algorithm>

namespace test_clock {

struct ClockOptions {
  qint64 step_ms = 10;
  // An endless animation keeps the driver running: Qt restarts a stopped
  // driver from the wall clock, which would make the next step jump.
  bool keep_running = false;
  // Events run once more after the last step, so that what the step started
  // has happened when `advance_by` returns.
  bool settle_after = false;
};

class ManualClock : public QAnimationDriver {
 public:
  using Options = ClockOptions;

  explicit ManualClock(Options options = {})
      : step_ms_(std::max<qint64>(options.step_ms, 1)), settle_after_(options.settle_after) {
    install();
    if (options.keep_running) {
      keep_running_.setDuration(1000);
      keep_running_.setStartValue(0.0);
      keep_running_.setEndValue(1.0);
      keep_running_.setLoopCount(-1);
      keep_running_.start();
    }
  }
  ~ManualClock() override { uninstall(); }

  void advance_by(qint64 ms) {
    // Animations start through queued calls, so events run first.
    QCoreApplication::processEvents();
    for (qint64 left = ms; left > 0; left -= step_ms_) {
      QCoreApplication::processEvents();
      now_ += std::min(step_ms_, left);
      advance();
    }
    if (settle_after_) QCoreApplication::processEvents();
  }
  // Counted from each start: the animation timer restarts the driver whenever
  // animations resume after all had finished.
  qint64 elapsed() const override { return now_ - started_at_; }
  void start() override {
    started_at_ = now_;
    QAnimationDriver::start();
  }

 private:
  qint64 step_ms_;
  bool settle_after_;
  qint64 now_ = 0;
  qint64 started_at_ = 0;
  QVariantAnimation keep_running_;
};

}  // namespace test_clock
