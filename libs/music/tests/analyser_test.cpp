#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "music/analyser.hpp"

namespace {

using namespace music::analyser;
using Clock = std::chrono::steady_clock;

TEST(Analyser, SizeForBars) {
  struct Case {
    int count;
    std::optional<std::size_t> size;
  } cases[] = {{0, std::nullopt}, {-3, std::nullopt}, {1, 256},    {32, 256},    {48, 512},
               {64, 512},         {100, 1024},        {256, 2048}, {5000, 16384}};
  for (const auto& c : cases) EXPECT_EQ(analysis_size_for(c.count), c.size) << c.count;
}

TEST(Analyser, BlackmanWindowIsPeriodic) {
  const auto w = blackman_window(4);
  ASSERT_EQ(w.size(), 4u);
  EXPECT_NEAR(w[0], 0.0f, 1e-6);
  EXPECT_NEAR(w[2], 1.0f, 1e-6);
  EXPECT_NEAR(w[1], 0.34f, 1e-6);
}

// A sine on bin 43 of a 2048-point transform at 48 kHz (1007.8125 Hz),
// amplitude 0.5: the Blackman window's gain of 0.42 puts the smoothed level at
// 20 log10(0.5 x 0.42 / 2) = -19.58 dB.
TEST(Analyser, ToneLandsOnItsBinAtItsLevel) {
  Analyser analyser;
  const double hz = 1007.8125;
  std::vector<float> buffer(768 * 2);  // 16 ms of stereo
  auto now = Clock::now();
  std::size_t frame = 0;
  for (int round = 0; round < 120; ++round) {
    for (std::size_t i = 0; i < 768; ++i, ++frame) {
      const auto v =
          static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * hz * frame / 48000.0));
      buffer[2 * i] = buffer[2 * i + 1] = v;
    }
    analyser.feed(buffer, 2, 2048, now);
    now += std::chrono::milliseconds(16);
  }
  ASSERT_EQ(analyser.levels.size(), 1024u);
  EXPECT_EQ(
      std::max_element(analyser.levels.begin(), analyser.levels.end()) - analyser.levels.begin(),
      43);
  EXPECT_NEAR(analyser.levels[43], -19.58, 0.1);
  EXPECT_EQ(analyser.history.size(), 4096u);
}

TEST(Analyser, UpdatesAtMostEvery16msAndFollowsTheRequestedSize) {
  Analyser analyser;
  std::vector<float> buffer(64, 0.25f);
  const auto t0 = Clock::now();
  analyser.feed(buffer, 2, 512, t0);
  EXPECT_EQ(analyser.transform_size, 512u);
  EXPECT_EQ(analyser.levels.size(), 256u);
  const auto first = analyser.levels[0];
  analyser.feed(buffer, 2, 512, t0 + std::chrono::milliseconds(15));
  EXPECT_EQ(analyser.levels[0], first);
  analyser.feed(buffer, 2, 512, t0 + std::chrono::milliseconds(16));
  EXPECT_NE(analyser.levels[0], first);
  analyser.feed(buffer, 2, 8, t0 + std::chrono::seconds(1));
  EXPECT_EQ(analyser.transform_size, 32u);
}

// 48 bars of a 512-point spectrum at 48 kHz span bins 2 to 43; silence gives
// flat bars and the peak decays by 3 % a refresh, never below 0.05.
TEST(Bars, MapsTheBandAndDecaysThePeak) {
  std::vector<float> levels(256, -400.0f);
  levels[2] = 0.0f;                  // 187.5 Hz: the first bar
  levels[40] = levels[41] = -35.0f;  // the last bar reads bins 40 and 41
  BarState state{.bar_count = 48};
  std::vector<float> bars;
  map_bars(levels, 48000, state, bars);
  ASSERT_EQ(bars.size(), 48u);
  EXPECT_FLOAT_EQ(bars[0], 1.0f);
  EXPECT_FLOAT_EQ(state.bar_peak, 1.0f);
  // f = 2 x 21.5^(47/48) = 40.3, between two bins at -35 dB: half height.
  EXPECT_FLOAT_EQ(bars[47], 0.5f);
  for (std::size_t i = 1; i < 47; ++i) EXPECT_LT(bars[i], 1.0f);

  std::vector<float> silence(256, -300.0f);
  map_bars(silence, 48000, state, bars);
  EXPECT_EQ(bars, std::vector<float>(48, 0.0f));
  EXPECT_FLOAT_EQ(state.bar_peak, 0.97f);
  for (int i = 0; i < 200; ++i) map_bars(silence, 48000, state, bars);
  EXPECT_FLOAT_EQ(state.bar_peak, 0.05f);

  BarState none;
  map_bars(levels, 48000, none, bars);
  EXPECT_TRUE(bars.empty());
  map_bars(levels, 0, state, bars);
  EXPECT_TRUE(bars.empty());
}

}  // namespace
