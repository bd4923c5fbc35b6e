#include "ui/overlays/music_rules.hpp"

#include <gtest/gtest.h>

namespace {

using namespace ui::overlays;

TEST(MusicRules, PlaylistHeight) {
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
  EXPECT_DOUBLE_EQ(spectrum_bar_x(6.25, 3), 18);
  EXPECT_DOUBLE_EQ(spectrum_bar_height(0), 1);
  EXPECT_DOUBLE_EQ(spectrum_bar_height(0.5), 28);
  EXPECT_DOUBLE_EQ(spectrum_bar_height(2), 112);  // not capped
}

TEST(MusicRules, ColourMixWeighsAlpha) {
  EXPECT_EQ(mix_colours(QColor(0, 0, 0), QColor(255, 255, 255), 0.25).rgba(),
            qRgba(191, 191, 191, 255));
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

SmoothScroller& twenty_rows(SmoothScroller& s) {
  s.set_viewport_height(304);             // a 320 px popover
  s.set_content_height(4 + 26 * 20 + 8);  // 532: 228 to scroll
  return s;
}

TEST(SmoothScrollerRules, WheelGlidesOrJumps) {
  SmoothScroller s;
  twenty_rows(s);
  EXPECT_DOUBLE_EQ(s.max_scroll(), 228);
  s.wheel(-30, false, true);  // recent input: at once
  EXPECT_DOUBLE_EQ(s.offset(), 30);
  EXPECT_DOUBLE_EQ(s.target(), 30);
  s.wheel(-30, false, false);  // a glide of twice the delta
  EXPECT_DOUBLE_EQ(s.target(), 90);
  EXPECT_TRUE(s.animating());
  s.set_last_tick_ms(1000);
  s.tick(1016);  // dt 16 ms: 1 - 0.84^0.96 of the way
  EXPECT_NEAR(s.offset(), 30 + 60 * (1 - std::pow(0.84, 0.96)), 1e-9);
  s.tick(1016);  // dt clamps to 4 ms
  s.tick(5000);  // and to 50 ms
  for (double t = 5008; s.animating(); t += 8) s.tick(t);
  EXPECT_NEAR(s.offset(), 90, 0.5);
  EXPECT_NE(s.offset(), 90);  // not snapped
  // A popup list: the wheel is swallowed, a glide stops.
  s.wheel(-30, true, false);
  EXPECT_DOUBLE_EQ(s.target(), 90);
  s.wheel(-300, false, false);
  EXPECT_DOUBLE_EQ(s.target(), 228);
  s.stop_glide();
  EXPECT_FALSE(s.animating());
  // The list shrinks: the target comes back into range.
  s.set_content_height(304 + 50);
  EXPECT_DOUBLE_EQ(s.target(), 50);
  // Nothing to scroll: the wheel does nothing.
  s.set_content_height(304);
  s.set_scroll(0);
  s.wheel(-30, false, true);
  EXPECT_DOUBLE_EQ(s.offset(), 0);
}

TEST(SmoothScrollerRules, Thumb) {
  SmoothScroller s;
  twenty_rows(s);
  EXPECT_DOUBLE_EQ(s.track(), 288);
  EXPECT_NEAR(s.thumb_height(), 304.0 * 288 / 532, 1e-9);
  const double travel = s.thumb_travel();
  // A press outside the thumb centres it on the pointer.
  EXPECT_TRUE(s.press(200));
  EXPECT_DOUBLE_EQ(s.grab_offset(), s.thumb_height() / 2);
  EXPECT_NEAR(s.offset(), 228 * std::clamp((200 - s.thumb_height() / 2) / travel, 0.0, 1.0), 1e-9);
  s.move(1000);
  EXPECT_DOUBLE_EQ(s.offset(), 228);
  EXPECT_DOUBLE_EQ(s.thumb_y(), travel);
  s.release();
  // A press on the thumb keeps the grab point.
  EXPECT_TRUE(s.press(travel + 10));
  EXPECT_DOUBLE_EQ(s.grab_offset(), 10);
  EXPECT_DOUBLE_EQ(s.offset(), 228);
  s.release();
  EXPECT_FALSE(s.dragging());
  // A thumb filling the track: nothing to drag.
  SmoothScroller full;
  full.set_viewport_height(100);
  full.set_content_height(100);
  EXPECT_FALSE(full.press(10));
  EXPECT_DOUBLE_EQ(full.thumb_height(), 84);
  EXPECT_DOUBLE_EQ(full.thumb_y(), 0);
}

}  // namespace
