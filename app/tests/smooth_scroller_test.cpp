// The scroll model shared by the game view, the music playlist and the
// chooser lists, on a stepped clock: easing, wheel, thumb drag, centring, the
// hold after a group toggle and which rows a list builds.

#include "ui/widgets/smooth_scroller.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using ui::widgets::SmoothScroller;

class Scroller : public ::testing::Test {
 protected:
  void SetUp() override {
    scroller_.set_manual(true);
    scroller_.set_clock([this] { return now_; });
    scroller_.set_view_height(500);
    scroller_.set_track_length(314);
    scroller_.set_content_height(2000);
  }
  double now_ = 1000;
  SmoothScroller scroller_;
};

TEST_F(Scroller, EasesByTheClockNotByTheTimer) {
  scroller_.set_target(1000);
  ASSERT_TRUE(scroller_.active());
  now_ += 1000.0 / 60;
  scroller_.step();
  EXPECT_NEAR(scroller_.position(), 160, 1e-6);  // 16 % of the way in 1/60 s
  now_ += 60000;                                 // a long pause counts as 0.05 s
  scroller_.step();
  EXPECT_NEAR(scroller_.position(), 160 + (1 - std::pow(0.84, 3)) * 840, 1e-6);

  // Easing stops when a popup opens.
  scroller_.set_popup_open(true);
  EXPECT_EQ(scroller_.target(), scroller_.position());
  EXPECT_FALSE(scroller_.active());
  EXPECT_TRUE(scroller_.wheel(30, true));  // swallowed, nothing moves
  EXPECT_EQ(scroller_.target(), scroller_.position());
}

TEST_F(Scroller, WheelDirectOrDoubledAndPassedOnWithNothingToScroll) {
  scroller_.set_position(300);
  scroller_.set_target(300);
  EXPECT_TRUE(scroller_.wheel(30, true));
  EXPECT_EQ(scroller_.position(), 270);
  EXPECT_EQ(scroller_.target(), 270);
  EXPECT_TRUE(scroller_.wheel(30, false));
  EXPECT_EQ(scroller_.position(), 270);
  EXPECT_EQ(scroller_.target(), 210);

  scroller_.set_hold(true);
  EXPECT_FALSE(scroller_.wheel(30, false));  // refused while a group folds
  EXPECT_FALSE(scroller_.press(10));
  scroller_.set_hold(false);

  scroller_.set_content_height(400);
  EXPECT_EQ(scroller_.max_position(), 0);
  EXPECT_EQ(scroller_.target(), 0);         // clamped with the range
  EXPECT_FALSE(scroller_.wheel(30, true));  // the list passes it on
  EXPECT_FALSE(scroller_.press(10));
  EXPECT_EQ(scroller_.thumb_length(), 314);
}

TEST_F(Scroller, ThumbLengthDragAndCentring) {
  scroller_.set_content_height(10000);
  EXPECT_EQ(scroller_.thumb_length(), 32);  // at least 32
  // A press below the thumb puts its centre under the pointer.
  EXPECT_TRUE(scroller_.press(157));
  EXPECT_NEAR(scroller_.position(), (157.0 - 16) / (314 - 32) * 9500, 1e-6);
  EXPECT_EQ(scroller_.target(), scroller_.position());
  scroller_.move(1000);
  EXPECT_EQ(scroller_.position(), 9500);
  scroller_.release();
  scroller_.move(0);
  EXPECT_EQ(scroller_.position(), 9500);

  scroller_.centre_on(1000, 58, false);
  EXPECT_EQ(scroller_.position(), 1000 + 29 - 250);
  scroller_.centre_on(-1, 0, false);  // no selected row
  EXPECT_EQ(scroller_.position(), 779);
  scroller_.centre_on(0, 58, true);
  EXPECT_EQ(scroller_.target(), 0);
  EXPECT_EQ(scroller_.position(), 779);
}

TEST_F(Scroller, TheHoldKeepsAnOutOfRangeTargetUntilClamped) {
  scroller_.set_position(1500);
  scroller_.set_target(1500);
  scroller_.set_hold(true);
  scroller_.set_content_height(1000);  // a folded group shrank the list
  EXPECT_EQ(scroller_.target(), 1500);
  scroller_.clamp_target();
  EXPECT_EQ(scroller_.target(), 500);
}

TEST_F(Scroller, GlidesWithoutSnappingAndFollowsTheRange) {
  scroller_.set_target(90);
  for (int i = 0; scroller_.active() && i < 1000; ++i) {
    now_ += 8;
    scroller_.step();
  }
  EXPECT_NEAR(scroller_.position(), 90, 0.5);
  EXPECT_NE(scroller_.position(), 90);  // stops within half a pixel, never snaps
  scroller_.set_target(1500);
  scroller_.set_content_height(500 + 50);  // the list shrinks: the target follows
  EXPECT_EQ(scroller_.target(), 50);
  scroller_.jump_to(-20);
  EXPECT_EQ(scroller_.position(), 0);
  EXPECT_EQ(scroller_.target(), 0);
}

TEST_F(Scroller, APressOnTheThumbKeepsItsGrabPointAndAFullThumbDoesNotDrag) {
  double travel = 314 - scroller_.thumb_length();
  scroller_.jump_to(1500);
  ASSERT_EQ(scroller_.thumb_top(), travel);
  EXPECT_TRUE(scroller_.press(travel + 10));
  EXPECT_EQ(scroller_.grab_offset(), 10);
  EXPECT_EQ(scroller_.position(), 1500);
  scroller_.release();
  EXPECT_FALSE(scroller_.dragging());

  scroller_.set_content_height(500);
  EXPECT_FALSE(scroller_.press(10));
  EXPECT_EQ(scroller_.thumb_top(), 0);
}

// The chooser lists build only the rows near the view.
TEST_F(Scroller, RowsWithinTheMarginAreInView) {
  scroller_.set_view_height(300);
  scroller_.set_content_height(100 * 54.0);
  // At the top: rows up to 300 + 108 px; row 7 (378..432) is in, row 8 is not.
  struct Case {
    double position;
    int row;
    bool in_view;
  };
  for (auto c :
       {Case{0, 0, true}, Case{0, 7, true}, Case{0, 8, false},
        // Scrolled to 1000: from 892 to 1408.
        Case{1000, 15, false}, Case{1000, 16, true}, Case{1000, 26, true}, Case{1000, 27, false}}) {
    scroller_.jump_to(c.position);
    EXPECT_EQ(scroller_.row_in_view(c.row, 54, 108), c.in_view) << c.position << " " << c.row;
  }
}

}  // namespace
