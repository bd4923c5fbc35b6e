#pragma once
// The spectrum: a windowed FFT of what the output just played (audio thread)
// and its mapping to the visualiser's bars (UI thread).

#include <chrono>
#include <complex>
#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace music::analyser {

// Periodic Blackman window of size n.
std::vector<float> blackman_window(std::size_t n);

// The transform size the UI asks for when it shows `count` bars: the smallest
// power of two >= 256 and >= 8 x count, at most 16384. Nothing for count <= 0.
std::optional<std::size_t> analysis_size_for(int count);

// Analyser fields of the player state; guarded by the player lock.
struct Analyser {
  Analyser();
  ~Analyser();
  Analyser(Analyser&&) noexcept;
  Analyser& operator=(Analyser&&) noexcept;

  std::vector<float> history;  // mono, newest last, at most 2 x analysis size
  std::vector<float> analysis_window;
  std::shared_ptr<void> transform;  // the FFT plan of transform_size
  std::size_t transform_size = 0;
  std::vector<std::complex<float>> scratch;
  std::vector<std::complex<float>> spectrum;
  std::vector<float> smoothed;
  std::vector<float> levels;  // dB
  std::optional<std::chrono::steady_clock::time_point> spectrum_time;

  // Sets up the transform of size n (window, plan, zeroed smoothing).
  void resize(std::size_t n);
  // One step after an output buffer: appends its mono mix to the history and,
  // at most every 16 ms, recomputes the smoothed spectrum.
  void feed(std::span<const float> out, std::size_t channels, std::size_t analysis_size,
            std::chrono::steady_clock::time_point now);
};

// The UI side: state kept between refreshes.
struct BarState {
  unsigned bar_count = 0;
  float bar_peak = 0;
};

// Maps the levels to `state.bar_count` bars between 200 Hz and 4 kHz,
// normalised against the decaying peak. Empty without bars, rate or levels.
void map_bars(std::span<const float> levels, double output_rate, BarState& state,
              std::vector<float>& bars);

}  // namespace music::analyser
