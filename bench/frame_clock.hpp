#pragma once
// Animation time that moves 16 ms per frame, so every frame of a benchmark has
// the same work whatever the machine's speed.

#include <QAnimationDriver>
#include <QCoreApplication>
#include <QQuickWindow>
#include <QVariantAnimation>

#include <chrono>
#include <functional>

class FrameClock : public QAnimationDriver {
 public:
  void next_frame() {
    now_ += 16;
    advance();
  }
  qint64 elapsed() const override { return now_ - started_at_; }
  void start() override {
    started_at_ = now_;
    QAnimationDriver::start();
  }
  // Keeps the driver running between measured stretches, so that an animation
  // starting in one begins on the next frame rather than after a restart.
  void keep_running() {
    keep_running_.setDuration(1000);
    keep_running_.setStartValue(0.0);
    keep_running_.setEndValue(1.0);
    keep_running_.setLoopCount(-1);
    keep_running_.start();
  }

 private:
  qint64 now_ = 0;
  qint64 started_at_ = 0;
  QVariantAnimation keep_running_;
};

// Mean time of `frames` frames of `window`: `step` runs, the animations advance
// 16 ms, the window renders.
inline double frame_time(FrameClock& clock, QQuickWindow* window, int frames,
                         const std::function<void(int)>& step) {
  using Clock = std::chrono::steady_clock;
  QCoreApplication::processEvents();
  window->grabWindow();
  const auto start = Clock::now();
  for (int i = 0; i < frames; ++i) {
    step(i);
    clock.next_frame();
    QCoreApplication::processEvents();
    window->grabWindow();
  }
  return std::chrono::duration<double>(Clock::now() - start).count() / frames;
}
