/*
 * Checks the layout, colour and drag rules as plain calls with fixed inputs, with no widget or
 * player behind them. The first three tests need no order. The seek drag test shares one object,
 * so each press, move and end depends on the calls before it.
 */
#include "ui/overlays/music_rules.hpp"

#include <gtest/gtest.h>

namespace {

using namespace ui::overlays;

TEST(MusicRules, PlaylistHeight) {
  // From 1 to 11 rows the height is 26 per row plus 28, so 11 rows give 314; 12 would give 340 but
  // stop at 320. An empty list gets 64, more than one row.
  struct Case {
    int rows;
    double window_height;
    double height;
  } cases[] = {{0, 600, 64},   {1, 600, 54},   {11, 600, 314}, {12, 600, 320},
               {40, 600, 320}, {40, 400, 187}, {1, 400, 54}};
  for (const auto& c : cases) {
    EXPECT_EQ(playlist_height(c.rows, c.window_height - 44), c.height)
        << c.rows << " " << c.window_height;
  }
}

TEST(MusicRules, SpectrumBars) {
  // One bar per 10 px, held between 32 and 256.
  struct Case {
    double width;
    int count;
  } cases[] = {{200, 32}, {319, 32}, {320, 32}, {1000, 100}, {2560, 256}, {4000, 256}};
  for (const auto& c : cases) {
    EXPECT_EQ(spectrum_bar_count(c.width), c.count) << c.width;
    EXPECT_DOUBLE_EQ(spectrum_bar_width(c.width) * c.count, c.width);
  }
  EXPECT_EQ(spectrum_bar_count(1000, false), 32);
  EXPECT_DOUBLE_EQ(spectrum_bar_width(200), 6.25);
  EXPECT_DOUBLE_EQ(spectrum_bar_span(6.25), 5.25);  // a 1 px gap below 8 px
  EXPECT_DOUBLE_EQ(spectrum_bar_span(15.625), 12.625);
  // 3 * 6.25 is 18.75, and the bar starts at the whole pixel below.
  EXPECT_DOUBLE_EQ(spectrum_bar_x(6.25, 3), 18);
  EXPECT_DOUBLE_EQ(spectrum_bar_height(0), 1);
  EXPECT_DOUBLE_EQ(spectrum_bar_height(0.5), 28);
  EXPECT_DOUBLE_EQ(spectrum_bar_height(2), 112);  // not capped
}

TEST(MusicRules, ColourMixWeighsAlpha) {
  EXPECT_EQ(mix_colours(QColor(0, 0, 0), QColor(255, 255, 255), 0.25).rgba(),
            qRgba(191, 191, 191, 255));
  // Alpha shifts the colour weights: 0x66 is 0.4, so red's share rises from 0.25 to about 0.571,
  // giving 146 and 109. Alpha itself mixes plainly: 0.25 + 0.75 * 0.4 = 0.55, or 140.
  EXPECT_EQ(mix_colours(QColor(255, 0, 0), QColor(0, 0, 255, 0x66), 0.25).rgba(),
            qRgba(146, 0, 109, 140));
  EXPECT_EQ(mix_colours(QColor(10, 20, 30), QColor(200, 100, 0), 1).rgba(), qRgba(10, 20, 30, 255));
  EXPECT_EQ(mix_colours(QColor(10, 20, 30), QColor(200, 100, 0), 0).rgba(),
            qRgba(200, 100, 0, 255));
}

TEST(SeekDragRules, PausesSeeksAndResumes) {
  SeekDrag drag;
  // A press during playback pauses and seeks; moves seek; release resumes.
  EXPECT_EQ(drag.press(true, 50, 200, true, 100), (QStringList{"pause", "seek"}));
  EXPECT_DOUBLE_EQ(drag.fraction(), 0.25);
  // Positions outside the width still seek, clamped to the nearest end.
  EXPECT_EQ(drag.move(-10, 200, 100), QStringList{"seek"});
  EXPECT_DOUBLE_EQ(drag.fraction(), 0);
  EXPECT_EQ(drag.move(250, 200, 100), QStringList{"seek"});
  EXPECT_DOUBLE_EQ(drag.fraction(), 1);
  EXPECT_EQ(drag.end(), QStringList{"play"});
  EXPECT_FALSE(drag.dragging());
  EXPECT_EQ(drag.move(20, 200, 100), QStringList{});  // no drag: nothing
  // Paused: seeks without resuming.
  EXPECT_EQ(drag.press(true, 100, 200, false, 100), QStringList{"seek"});
  EXPECT_EQ(drag.end(), QStringList{});
  // No duration: no seek, but the pause and the resume still happen.
  EXPECT_EQ(drag.press(true, 100, 200, true, 0), QStringList{"pause"});
  EXPECT_EQ(drag.end(), QStringList{"play"});
  // Other buttons do nothing.
  EXPECT_EQ(drag.press(false, 100, 200, true, 100), QStringList{});
  EXPECT_FALSE(drag.dragging());
}

}  // namespace
