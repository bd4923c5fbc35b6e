/*
 * Checks the arithmetic behind the widgets by calling plain functions with numbers and comparing
 * what they return, so no window, page or clock is involved. Most tests walk a table of cases that
 * mixes ordinary values with zero, negative and far too large ones, which pins the clamping as
 * well as the formula. The tests share no state and can run in any order. A function that may have
 * nothing to report returns an empty optional, and the tables keep that apart from false or 0.
 */
#include <gtest/gtest.h>

#include <climits>

#include "ui/widgets/focus_in_view.hpp"
#include "ui/widgets/widget_rules.hpp"

using namespace ui::widgets;

// Gap and thickness are percentages of the circle: both come off 100 and the rest is multiplied by
// 3.6, so 6 and 4 leave 90, or 324 degrees. The result stays within 0 to 360: 96 and 8 would leave
// -4 and give 0, and a gap of -10 still gives one full circle.
TEST(RingRules, SweepFollowsGapAndThickness) {
  struct Case {
    int gap, thickness;
    float sweep;
  };
  // The comparison is exact, so the 8/4 case computes 88 * 3.6 in double and narrows it once to
  // float instead of naming a decimal that might round differently.
  for (const auto& c :
       {Case{6, 4, 324.0f}, Case{8, 4, static_cast<float>(88.0 * 3.6)}, Case{12, 8, 288.0f},
        Case{50, 50, 0.0f}, Case{96, 8, 0.0f}, Case{0, 0, 360.0f}, Case{-10, 0, 360.0f}}) {
    SCOPED_TRACE(testing::Message() << c.gap << "/" << c.thickness);
    EXPECT_EQ(ring_sweep(c.gap, c.thickness), c.sweep);
  }
  // Ties the computed case above to a written number; a float cannot hold 316.8 exactly, hence the
  // tolerance.
  EXPECT_NEAR(ring_sweep(8, 4), 316.8f, 1e-4);
}

// The expected points lie on a circle of radius 20 around (24, 24), with y growing downwards: 90
// degrees is the rightmost point (44, 24), 180 the lowest (24, 44).
TEST(RingRules, ArcEndsClockwiseFromTwelveOClock) {
  auto quarter = ring_arc_end(90.0f);
  EXPECT_NEAR(quarter.x, 44.0, 1e-9);
  EXPECT_NEAR(quarter.y, 24.0, 1e-9);
  auto half = ring_arc_end(180.0f);
  EXPECT_NEAR(half.x, 24.0, 1e-9);
  EXPECT_NEAR(half.y, 44.0, 1e-9);
}

// The angle is the time's remainder by 1900 as a share of 360. A full turn reads 0, not 360, and
// after 1000 turns the extra 475 ms still give a clean 90.
TEST(RingRules, SpinTurnsOnceEvery1900Ms) {
  EXPECT_DOUBLE_EQ(ring_spin(0), 0.0);
  EXPECT_DOUBLE_EQ(ring_spin(950), 180.0);
  EXPECT_DOUBLE_EQ(ring_spin(1900), 0.0);
  EXPECT_DOUBLE_EQ(ring_spin(1900.0 * 1000 + 475), 90.0);
}

// The positions span 170 for a width of 100, from -60 to 110; halfway through the phase the eased
// share is also one half, so -60 + 85 = 25.
TEST(LoadingBarRules, SweepRunsFromLeftOfTheBarToRightOfIt) {
  EXPECT_DOUBLE_EQ(bar_sweep_x(0.0, 100), -60.0);
  EXPECT_DOUBLE_EQ(bar_sweep_x(0.5, 100), 25.0);
  EXPECT_DOUBLE_EQ(bar_sweep_x(1.0, 100), 110.0);
  // Smoothstep: slow at both ends, fastest in the middle.
  EXPECT_LT(bar_sweep_x(0.1, 100) - bar_sweep_x(0.0, 100),
            bar_sweep_x(0.55, 100) - bar_sweep_x(0.45, 100));
}

// A value above the maximum fills the width and no more, and a maximum of 0 gives 0 instead of
// dividing by it. Values below zero are not clamped: -5 of 100 over 276 gives -13.8.
TEST(LoadingBarRules, ProgressWidth) {
  struct Case {
    double value, maximum, width, expected;
  };
  for (const auto& c :
       {Case{0, 0, 276, 0}, Case{5, 0, 276, 0}, Case{50, 100, 276, 138}, Case{150, 100, 276, 276},
        Case{-5, 100, 276, -13.8}, Case{5, -3, 276, -3}}) {
    SCOPED_TRACE(testing::Message() << c.value << "/" << c.maximum);
    EXPECT_NEAR(bar_progress_width(c.value, c.maximum, c.width), c.expected, 1e-9);
  }
}

TEST(TooltipRules, OnlyATruncatedDescriptionUnderThePointerTakesTheTooltip) {
  struct Case {
    bool pointer_on;
    double natural, shown;
    int count;
    bool owns;
    // Empty when the step has no say, as for a row that is left without owning the tooltip.
    std::optional<bool> hovered;
    std::optional<int> token;
  };
  // A new request gets the count plus one as its token, so 3 gives 4, while INT_MAX stays where it
  // is because adding one would overflow.
  for (const auto& c : {
           Case{true, 200.5, 200, 3, false, false, std::nullopt},  // within half a unit: fits
           Case{true, 200.6, 200, 3, false, true, 4},
           Case{false, 300, 200, 3, true, false, std::nullopt},          // the owner is left
           Case{false, 300, 200, 3, false, std::nullopt, std::nullopt},  // another row is left
           Case{true, 100, 200, 3, false, false, std::nullopt},
           Case{true, 300, 200, INT_MAX, true, true, INT_MAX},
       }) {
    SCOPED_TRACE(testing::Message()
                 << c.pointer_on << " " << c.natural << " " << c.count << " " << c.owns);
    auto step = tooltip_step(c.pointer_on, c.natural, c.shown, c.count, c.owns);
    // Comparing whole optionals tells an empty one from one that holds false.
    EXPECT_EQ(step.hovered, c.hovered);
    EXPECT_EQ(step.token, c.token);
  }
  EXPECT_TRUE(tooltip_timer_runs(true, false));
  EXPECT_TRUE(tooltip_timer_runs(false, true));
  EXPECT_FALSE(tooltip_timer_runs(false, false));
}

TEST(TooltipRules, TheBoxTakesItsTextsWidthWithinBoundsAndMovesInwards) {
  struct Case {
    const char* what;
    double line_x, line_width, text_width, window;
    double x, width;
  };
  // The width is the text's, rounded up, plus 24: 180.2 becomes 181 + 24 = 205. It is never below
  // the line's width, nor above the window less 8 on each side. The position follows from the
  // final width: 790 would overrun 840, so the box moves to 840 - 8 - 224 = 608.
  for (const auto& c : {
           Case{"a short text over a wide line keeps the line", 100, 400, 50, 1280, 100, 400},
           Case{"a chip takes its text's width", 300, 40, 180.2, 1280, 300, 205},
           Case{"a long text stops at the bound", 300, 40, 2000, 1280, 300, kTooltipWidest},
           Case{"a line wider than the bound is the bound", 10, 600, 2000, 1280, 10, 600},
           Case{"at the right edge it moves in", 790, 44, 200, 840, 840 - 8 - 224, 224},
           Case{"never past the left margin", 2, 20, 10, 840, 8, 34},
           Case{"never wider than the window", 0, 1000, 3000, 600, 8, 584},
           Case{"a window too small leaves the margin", 0, 10, 100, 10, 8, 0},
       }) {
    SCOPED_TRACE(c.what);
    const auto box = tooltip_box(c.line_x, c.line_width, c.text_width, c.window);
    EXPECT_DOUBLE_EQ(box.x, c.x);
    EXPECT_DOUBLE_EQ(box.width, c.width);
  }
}

TEST(SliderRules, PercentInStepsOfFive) {
  struct Case {
    double x;
    int percent;
  };
  // Three units make one percent, rounded to the nearest five: 7.5 is 2.5 percent and goes up to
  // 5, while 7.4 falls to 0. The huge values must be limited before they become an int, since
  // converting a double out of range is undefined. Naming Case in the first entry sets the type of
  // the braces after it.
  for (auto [x, percent] : {Case{7.4, 0},
                            {7.5, 5},
                            {150, 50},
                            {298, 100},
                            {-30, 0},
                            {400, 100},
                            {1e300, 100},
                            {-1e300, 0}})
    EXPECT_EQ(slider_percent_step5(x), percent) << x;
}

TEST(SliderRules, KeysLandOnStepsAndStopAtTheEnds) {
  using enum ui::widgets::SliderKey;
  struct Case {
    int value;
    ui::widgets::SliderKey key;
    int after;
  };
  // Off the steps, the result is the full move brought back to the nearest step on the way: 42 +
  // 10 = 52 gives 50, and 42 - 10 = 32 gives 35. A value outside the range is brought to its end
  // first, so -20 steps up to 5.
  for (auto [value, key, after] : {Case{40, StepUp, 45},
                                   {40, StepDown, 35},
                                   {40, PageUp, 50},
                                   {40, PageDown, 30},
                                   {40, Lowest, 0},
                                   {40, Highest, 100},
                                   // Off the steps (stored before): onto the next one.
                                   {42, StepUp, 45},
                                   {42, StepDown, 40},
                                   {42, PageUp, 50},
                                   {42, PageDown, 35},
                                   // At and past the ends.
                                   {100, StepUp, 100},
                                   {95, PageUp, 100},
                                   {0, StepDown, 0},
                                   {5, PageDown, 0},
                                   {130, StepUp, 100},
                                   {-20, StepUp, 5}}) {
    // The arguments after the key are the step, the page and the two ends of the range.
    EXPECT_EQ(slider_key_value(value, key, 5, 10, 0, 100), after)
        << value << " key " << static_cast<int>(key);
  }
}

TEST(TextFieldRules, ByteOffsetsMoveToCharacterBoundaries) {
  // The literal is split because a hex escape takes in every hex digit that follows, and a, b and
  // c are hex digits.
  const std::string_view text =
      "\xC3\xA9"
      "abc";  // "éabc"
  struct Case {
    long long offset;
    std::size_t at;
  };
  // The first character fills bytes 0 and 1, so offset 1 moves forward to 2. Offsets outside the
  // text go to 0 or to its length, 5.
  for (auto [offset, at] : {Case{-5, 0}, {0, 0}, {1, 2}, {2, 2}, {4, 4}, {5, 5}, {99, 5}})
    EXPECT_EQ(utf8_boundary(text, offset), at) << offset;
  EXPECT_EQ(utf8_boundary("\xF0\x9F\x99\x82x", 1), 4u);  // inside a four-byte character
}

// Where a page scrolls so that a field taking the focus is in sight: a 400 px
// viewport scrolled to 300 of at most 1000, 16 px clear of its edges.
TEST(FocusInViewRules, RevealPosition) {
  // Top and bottom are measured from the viewport's upper edge, and an empty position means no
  // scrolling. A field ending at 540 passes the lower limit 400 - 16 = 384 by 156, so 300 becomes
  // 456. Results outside the scroll range are cut to it: 300 - 1000 - 16 gives 0.
  struct Case {
    const char* what;
    double top, bottom;
    std::optional<double> position;
  } cases[] = {
      {"in sight", 100, 140, std::nullopt},
      {"just in sight", 16, 384, std::nullopt},
      {"below", 500, 540, 300 + 540 - 384},
      {"above", -200, -160, 300 - 200 - 16},
      {"taller than the view: its top", 100, 900, 300 + 100 - 16},
      {"far above the start", -1000, -960, 0},
      {"far below the end", 2000, 2040, 1000},
  };
  for (const auto& c : cases)
    EXPECT_EQ(reveal_position(c.top, c.bottom, 300, 400, 1000, 16), c.position) << c.what;
  // Already at the end it can go no further: nothing to do.
  EXPECT_EQ(reveal_position(500, 540, 1000, 400, 1000, 16), std::nullopt);
}
