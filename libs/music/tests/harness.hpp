#pragma once
// A worker on its own thread over a fresh player, with an output that tests
// drive by hand.

#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <span>
#include <thread>
#include <vector>

#include "music/player.hpp"

namespace music_test {

using namespace music::player;

struct Harness {
  std::shared_ptr<PlayerShared> shared;
  std::thread worker;

  explicit Harness(double rate = 48000, std::uint64_t channels = 2)
      : shared(std::make_shared<PlayerShared>(rate, channels)) {}
  void start() {
    worker = std::thread([s = shared] { run_worker(s); });
  }
  ~Harness() { stop(); }
  void stop() {
    close_channel(*shared);
    if (worker.joinable()) worker.join();
  }

  template <class F>
  auto locked(F&& f) {
    std::lock_guard lock(shared->lock);
    return f(shared->state);
  }

  // Waits (up to 20 s) until `done` holds on the locked state.
  bool wait_for(const std::function<bool(PlayerState&)>& done,
                std::chrono::milliseconds limit = std::chrono::seconds(20)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
      if (locked(done)) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
  }

  // Plays `frames` of output through render_output, as the output thread
  // would, waiting for the worker when the ring runs short.
  std::vector<float> play(std::size_t frames, std::size_t period = 480) {
    std::vector<float> all;
    std::vector<float> buffer(period * 2);
    auto now = Clock::now();
    while (all.size() < frames * 2) {
      // The end of a track leaves less than a buffer; it plays out anyway.
      wait_for([&](PlayerState& s) { return s.ring.size() >= buffer.size() || !s.playing; },
               std::chrono::milliseconds(100));
      render_output(*shared, buffer, 2, now);
      now += std::chrono::milliseconds(10);
      all.insert(all.end(), buffer.begin(), buffer.end());
    }
    all.resize(frames * 2);
    return all;
  }

  // Plays on, a tenth of a second at a time, until `done` holds (up to 20 s).
  bool play_until(const std::function<bool(PlayerState&)>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
      if (locked(done)) return true;
      // Between tracks nothing plays: give the worker time to load.
      if (!locked([](PlayerState& s) { return s.playing; })) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        continue;
      }
      play(4800);
    }
    return locked(done);
  }
};

}  // namespace music_test
namespace music_test {

// Frequency of a sine by its rising zero crossings (interpolated) on channel
// `channel` of interleaved stereo.
inline double frequency(std::span<const float> stereo, int channel, double rate) {
  double first = -1, last = -1;
  int crossings = 0;
  for (std::size_t i = 2 + channel; i < stereo.size(); i += 2) {
    const float a = stereo[i - 2], b = stereo[i];
    if (a < 0 && b >= 0) {
      const double t = (static_cast<double>((i - 2) / 2) + a / (a - b)) / rate;
      if (first < 0) first = t;
      last = t;
      ++crossings;
    }
  }
  return crossings > 1 ? (crossings - 1) / (last - first) : 0;
}

inline float peak(std::span<const float> samples) {
  float p = 0;
  for (float s : samples) p = std::max(p, std::fabs(s));
  return p;
}

}  // namespace music_test
