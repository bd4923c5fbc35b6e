/*
 * Turns played audio into a smoothed spectrum in decibels, then into bar heights from 0 to 1. feed
 * mixes interleaved output down to a mono history and, at limited intervals, windows and
 * transforms its newest part; map_bars is a separate step that reads such levels and carries only
 * a running peak between calls. The plan, window and buffers all depend on one transform size, so
 * resize replaces them together.
 */
#include "music/analyser.hpp"

#include <kiss_fft.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <numbers>

namespace music::analyser {

namespace {
constexpr std::size_t kInitialSize = 2048;
constexpr auto kSpectrumInterval = std::chrono::nanoseconds(16'000'000);
constexpr float kSmoothing = 0.8f;
}  // namespace

// Dividing by n rather than n - 1 gives the periodic form: the weight is about 0 at the start and
// 1 at n / 2 (0.42 + 0.5 + 0.08).
std::vector<float> blackman_window(std::size_t n) {
  std::vector<float> w(n);
  const float two_pi = 2.0f * std::numbers::pi_v<float>;
  for (std::size_t i = 0; i < n; ++i) {
    const float x = static_cast<float>(i) / static_cast<float>(n);
    w[i] = 0.42f - 0.5f * std::cos(two_pi * x) + 0.08f * std::cos(2.0f * two_pi * x);
  }
  return w;
}

// Eight samples per count, rounded up to a power of two from 256 to 16384: 50 asks for 400 and
// gets 512.
std::optional<std::size_t> analysis_size_for(int count) {
  if (count <= 0) return std::nullopt;
  const auto wanted = std::max<std::size_t>(256, 8 * static_cast<std::size_t>(count));
  return std::min<std::size_t>(std::bit_ceil(wanted), 16384);
}

Analyser::Analyser() {
  resize(kInitialSize);
}
Analyser::~Analyser() = default;
Analyser::Analyser(Analyser&&) noexcept = default;
Analyser& Analyser::operator=(Analyser&&) noexcept = default;

void Analyser::resize(std::size_t n) {
  transform_size = n;
  analysis_window = blackman_window(n);
  transform = std::shared_ptr<void>(kiss_fft_alloc(static_cast<int>(n), 0, nullptr, nullptr),
                                    [](void* plan) { kiss_fft_free(plan); });
  scratch.assign(n, {});
  spectrum.assign(n, {});
  // The averages restart from zero because bin k stands for another frequency at another size.
  smoothed.assign(n / 2, 0.0f);
  levels.assign(n / 2, 0.0f);
}

void Analyser::feed(std::span<const float> out, std::size_t channels, std::size_t analysis_size,
                    std::chrono::steady_clock::time_point now) {
  const std::size_t c = std::max<std::size_t>(channels, 1);
  for (std::size_t i = 0; i + c <= out.size(); i += c) {
    float sum = 0;
    for (std::size_t k = 0; k < c; ++k) sum += out[i + k];
    history.push_back(sum / static_cast<float>(c));
  }
  // Twice the analysis size covers the rounded-up transform: for 600, 1200 samples are kept and
  // 1024 used. Trimming comes before the interval check, so calls that skip the spectrum still
  // update a bounded history.
  const std::size_t keep = 2 * analysis_size;
  if (history.size() > keep) {
    history.erase(history.begin(),
                  history.begin() + static_cast<std::ptrdiff_t>(history.size() - keep));
  }
  if (spectrum_time && now - *spectrum_time < kSpectrumInterval) return;
  spectrum_time = now;
  const std::size_t n =
      std::clamp<std::size_t>(std::bit_ceil(std::max<std::size_t>(analysis_size, 32)), 32, 32768);
  if (n != transform_size) resize(n);
  const std::size_t length = history.size();
  const std::size_t from = length >= n ? length - n : 0;
  for (std::size_t i = 0; i < n; ++i) {
    const float sample = from + i < length ? history[from + i] : 0.0f;
    scratch[i] = {sample * analysis_window[i], 0.0f};
  }
  kiss_fft(static_cast<kiss_fft_cfg>(transform.get()),
           reinterpret_cast<const kiss_fft_cpx*>(scratch.data()),
           reinterpret_cast<kiss_fft_cpx*>(spectrum.data()));
  const float inverse = 1.0f / static_cast<float>(n);
  for (std::size_t k = 0; k < n / 2; ++k) {
    const float re = spectrum[k].real(), im = spectrum[k].imag();
    float m = std::sqrt(re * re + im * im) * inverse;
    // The floor keeps log10 off zero, so silence gives a very low but finite level.
    m = std::max(m, std::numeric_limits<float>::min());
    smoothed[k] = kSmoothing * smoothed[k] + (1.0f - kSmoothing) * m;
    levels[k] = 20.0f * std::log10(smoothed[k]);
  }
}

void map_bars(std::span<const float> levels, double output_rate, BarState& state,
              std::vector<float>& bars) {
  bars.clear();
  const std::size_t count = state.bar_count;
  const std::size_t length = levels.size();
  if (count == 0 || output_rate <= 0 || length == 0) return;
  const double half = output_rate * 0.5;
  const double size = static_cast<double>(length);
  // The bars span 200 to 4000 Hz, expressed as level indices: 1024 levels at 48000 Hz give lo 9
  // and hi 171. lo stays at least 1 because it divides hi and starts the geometric steps.
  const auto hi = static_cast<std::size_t>(std::max(std::round(4000.0 / half * size), 1.0));
  const auto lo_raw = static_cast<std::size_t>(std::max(std::round(200.0 / half * size), 0.0));
  const std::size_t lo = std::max<std::size_t>(std::min(hi - 1, lo_raw), 1);
  const double ratio = static_cast<double>(hi) / static_cast<double>(lo);
  constexpr float inf = std::numeric_limits<float>::infinity();
  float peak = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const double f = static_cast<double>(lo) *
                     std::pow(ratio, static_cast<double>(i) / static_cast<double>(count));
    const auto k0 = std::min(static_cast<std::size_t>(std::floor(f)), hi);
    const auto k1 = std::min(k0 + 1, hi);
    // At low output rates hi can lie past the last level; such a bin counts as silence and the
    // finite neighbour is used alone.
    const float a = k0 < length ? levels[k0] : -inf;
    const float b = k1 < length ? levels[k1] : -inf;
    float v;
    if (std::isfinite(a) && std::isfinite(b)) {
      v = a + (b - a) * static_cast<float>(f - std::floor(f));
    } else if (!std::isfinite(b)) {
      v = a;
    } else {
      v = b;
    }
    const float bar = v > -70.0f ? (v + 70.0f) / 70.0f : 0.0f;
    peak = std::max(peak, bar);
    bars.push_back(bar);
  }
  // The scale rises to a new peak at once but falls 3% per call: from 0.8 with a peak of 0.6 it
  // becomes 0.776. The 0.05 minimum keeps near silence from being stretched to full height.
  float p = state.bar_peak * 0.97f;
  if (std::isnan(p) || peak > p) p = peak;
  p = std::max(p, 0.05f);
  state.bar_peak = p;
  for (float& bar : bars) bar = std::min(bar / p, 1.0f);
}

}  // namespace music::analyser
