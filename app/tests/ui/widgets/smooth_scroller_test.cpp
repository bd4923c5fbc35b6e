// The scroll model shared by the game view, the music playlist and the
// chooser lists, on a stepped clock: easing, wheel, thumb drag, centring, the
// hold after a group toggle and which rows a list builds.

#include "ui/widgets/smooth_scroller.hpp"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>

#include <cmath>
#include <utility>
#include <vector>

#include "widget_gallery.hpp"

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

// The instance settings overlay's frame: a 600-tall view, a track of 584.
TEST_F(Scroller, SettingsFrameRangeThumbAndJumps) {
  scroller_.set_view_height(600);
  scroller_.set_track_length(584);
  scroller_.set_content_height(600);  // the column prefers 500: the view's height counts
  EXPECT_EQ(scroller_.max_position(), 0);
  EXPECT_EQ(scroller_.thumb_length(), 584);
  EXPECT_EQ(scroller_.thumb_top(), 0);
  scroller_.set_content_height(1500);
  EXPECT_EQ(scroller_.max_position(), 900);
  EXPECT_NEAR(scroller_.thumb_length(), 233.6, 1e-9);
  EXPECT_NEAR(scroller_.track_length() - scroller_.thumb_length(), 350.4, 1e-9);

  struct Jump {
    double to, lands;
  };
  for (auto [to, lands] : {Jump{-20, 0}, {950, 900}, {std::nan(""), 0}, {450, 450}}) {
    scroller_.jump_to(to);
    EXPECT_EQ(scroller_.position(), lands) << to;
    EXPECT_EQ(scroller_.target(), lands) << to;
  }
  EXPECT_NEAR(scroller_.thumb_top(), 0.5 * 350.4, 1e-9);

  // Eased wheel steps of 40 move the target by 80 each, never past the end.
  scroller_.jump_to(700);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(scroller_.wheel(-40, false));
  EXPECT_EQ(scroller_.target(), 900);
  scroller_.set_popup_open(true);
  EXPECT_TRUE(scroller_.wheel(40, false));  // taken, and nothing moves
  EXPECT_EQ(scroller_.target(), scroller_.position());
}

TEST_F(Scroller, GlideClosesByFrameTime) {
  scroller_.set_content_height(100000);
  scroller_.set_view_height(500);
  struct Gap {
    double ms, closed;
  };
  for (auto [ms, closed] : {Gap{8, 0.080}, {300, 0.407}, {2, 0.041}}) {
    scroller_.jump_to(0);
    scroller_.set_target(1000);  // the glide measures from its start
    now_ += ms;
    scroller_.step();
    EXPECT_NEAR(scroller_.position() / 1000, closed, 0.0005) << ms;
  }
}

// The darkness slider's glide: base 0.55, ending exactly on the target.
TEST_F(Scroller, ValueGlideEndsExactlyOnItsTarget) {
  SmoothScroller darkness;
  darkness.set_manual(true);
  darkness.set_clock([this] { return now_; });
  darkness.setProperty("base", 0.55);
  darkness.setProperty("snap", 0.0005);
  darkness.set_position(0);
  darkness.begin();
  darkness.set_target(0.4);
  ASSERT_TRUE(darkness.active());
  int steps = 0;
  while (darkness.active() && steps < 100) {
    now_ += 8;
    darkness.step();
    if (++steps == 1) {
      EXPECT_NEAR(darkness.position(), 0.0998, 5e-5);
    }
  }
  EXPECT_EQ(steps, 24);
  EXPECT_EQ(darkness.position(), 0.4);

  darkness.set_position(0);
  darkness.set_target(1.0);  // a target out of any scroll range is kept
  darkness.begin();
  for (steps = 0; darkness.active() && steps < 100; ++steps) {
    now_ += 8;
    darkness.step();
  }
  EXPECT_EQ(steps, 27);
  EXPECT_EQ(darkness.position(), 1.0);

  darkness.begin();  // the same value again: the first step ends it
  now_ += 300;
  darkness.step();
  EXPECT_FALSE(darkness.active());
}

}  // namespace

namespace {

TEST_F(Scroller, EnsureVisibleKeepsAMarginAndStaysInRange) {
  struct Case {
    double position, top, height, target;
  };
  // View 500 high over 2000: 8 px above a row above the view, 8 px below one
  // below it; nothing for a row in view; never past either end.
  for (const auto& c : std::vector<Case>{{600, 400, 40, 392},
                                         {600, 1080, 40, 628},
                                         {600, 700, 40, 600},
                                         {600, 0, 63, 0},
                                         {0, 1960, 40, 1500}}) {
    scroller_.jump_to(c.position);
    scroller_.ensure_visible(c.top, c.height, 8);
    EXPECT_DOUBLE_EQ(scroller_.target(), c.target) << c.top;
  }
}

// A place asked for before the content has grown to it is shown once the
// content has; the player's own scroll, or a jump, ends that.
TEST_F(Scroller, APlacePastTheContentsEndIsShownOnceTheContentGrows) {
  for (int ended_by = 0; ended_by < 3; ++ended_by) {
    SCOPED_TRACE(ended_by);
    scroller_.set_content_height(2000);
    scroller_.jump_to(1400);
    scroller_.ensure_visible(1900, 200, 16);  // ends at 2100, past the content's 2000
    EXPECT_DOUBLE_EQ(scroller_.target(), 1500);
    if (ended_by == 1) scroller_.wheel(40, false);
    if (ended_by == 2) scroller_.jump_to(0);
    const double before = scroller_.target();
    scroller_.set_content_height(2300);
    EXPECT_DOUBLE_EQ(scroller_.target(), ended_by == 0 ? 1900 + 200 - 500 + 16 : before);
    scroller_.set_content_height(2600);  // shown already: nothing more
    EXPECT_DOUBLE_EQ(scroller_.target(), ended_by == 0 ? 1616 : before);
  }
}

// A place shown while the content's range shrinks for a moment (its layout
// settling on a slow machine) has the glide clamped away from it; once the
// range is back, so is the place. A place in view where the list stands, but
// not where its glide is heading, is shown too.
TEST_F(Scroller, AShownPlaceComesBackAfterTheRangeShrankForAMoment) {
  scroller_.set_content_height(600);  // 100 px of range over the view's 500
  scroller_.ensure_visible(480, 100, 16);
  EXPECT_DOUBLE_EQ(scroller_.target(), 96);
  scroller_.set_content_height(500);
  EXPECT_DOUBLE_EQ(scroller_.target(), 0);
  scroller_.set_content_height(600);
  EXPECT_DOUBLE_EQ(scroller_.target(), 96);

  scroller_.jump_to(96);
  scroller_.set_target(0);  // gliding to the top, still at 96
  scroller_.ensure_visible(480, 100, 16);
  EXPECT_DOUBLE_EQ(scroller_.target(), 96);
}

TEST_F(Scroller, JumpsClampAndPointerCasesDoNothingWithoutRange) {
  for (const auto& [asked, at] : std::vector<std::pair<double, double>>{
           {-1, 0}, {700, 700}, {1600, 1500}, {std::nan(""), 0}}) {
    scroller_.jump_to(asked);
    EXPECT_DOUBLE_EQ(scroller_.position(), at) << asked;
    EXPECT_DOUBLE_EQ(scroller_.target(), at) << asked;
  }
  // Nothing to scroll: no drag, the wheel taken only when asked to, the thumb the whole track.
  scroller_.set_content_height(300);
  EXPECT_FALSE(scroller_.press(10));
  EXPECT_FALSE(scroller_.dragging());
  EXPECT_FALSE(scroller_.wheel(-50, false));
  scroller_.setProperty("consume_idle_wheel", true);
  EXPECT_TRUE(scroller_.wheel(-50, false));
  EXPECT_DOUBLE_EQ(scroller_.position(), 0);
  EXPECT_DOUBLE_EQ(scroller_.thumb_length(), 314);
  // A long list keeps a thumb of 32 px at least.
  scroller_.set_content_height(100000);
  EXPECT_DOUBLE_EQ(scroller_.thumb_length(), 32);
}

}  // namespace

TEST_F(Scroller, GalleryStripGlidesAndRoutesTheWheelSideways) {
  // The gallery: strip 600 wide (V), tiles 1600 wide (C), track V - 16.
  scroller_.set_view_height(600);
  scroller_.set_content_height(1600);
  scroller_.set_track_length(584);
  const std::pair<double, double> glides[] = {{8, 0.0803}, {50, 0.407}, {120, 0.407}, {2, 0.041}};
  for (const auto& [ms, share] : glides) {
    scroller_.jump_to(0);
    scroller_.set_target(1000);
    now_ += ms;
    scroller_.step();
    EXPECT_NEAR(scroller_.position() / 1000, share, 5e-4) << ms << " ms";
  }

  struct Wheel {
    double dx, dy;
    bool precise, modifier, taken;
    double target;  // after the event, from 100
  };
  const Wheel wheels[] = {
      {0, -40, false, false, false, 100},    // a plain vertical wheel scrolls the page
      {0, -40, false, true, true, 180},      // with Control or Shift it scrolls the strip, doubled
      {-40, 0, false, false, true, 180},     // a horizontal wheel, doubled
      {0, -40, true, true, false, 100},      // a touchpad's vertical move stays with the page
      {-30, 10, true, false, true, 130},     // a touchpad's horizontal move, directly
      {-2000, 0, false, false, true, 1000},  // clamped at once to the end
  };
  for (const auto& w : wheels) {
    scroller_.jump_to(100);
    EXPECT_EQ(scroller_.sideways_wheel(w.dx, w.dy, w.precise, w.modifier), w.taken)
        << w.dx << "," << w.dy;
    EXPECT_DOUBLE_EQ(scroller_.target(), w.target) << w.dx << "," << w.dy;
  }
  // Nothing to scroll: a sideways wheel is still taken and moves nothing.
  scroller_.set_content_height(500);
  scroller_.jump_to(0);
  EXPECT_TRUE(scroller_.sideways_wheel(-40, 0, false, false));
  EXPECT_DOUBLE_EQ(scroller_.target(), 0);

  // A press on the track outside the thumb centres the thumb there, at once.
  scroller_.set_content_height(1600);
  scroller_.jump_to(0);
  const double thumb = scroller_.thumb_length();
  EXPECT_NEAR(thumb, 584.0 * 600 / 1600, 1e-9);
  ASSERT_TRUE(scroller_.press(400));
  EXPECT_DOUBLE_EQ(scroller_.grab_offset(), thumb / 2);
  EXPECT_NEAR(scroller_.position(), (400 - thumb / 2) / (584 - thumb) * 1000, 1e-9);
  EXPECT_EQ(scroller_.position(), scroller_.target());
  scroller_.release();
}

namespace {

// With its own 8 ms timer, as the views run it: a change of range that moves
// the goal starts the glide by itself, and the wheel right after it moves.
TEST(ScrollerOnItsTimer, ARangeChangeStartsTheGlideAndTheWheelStillMoves) {
  widget_gallery::app();
  SmoothScroller scroller;
  QElapsedTimer clock;
  clock.start();
  scroller.set_clock([&] { return static_cast<double>(clock.elapsed()); });
  scroller.set_view_height(500);
  scroller.set_content_height(2000);
  scroller.jump_to(1500);
  ASSERT_FALSE(scroller.active());

  // A shorter page (the next step of a wizard): the end moved to 500.
  scroller.set_content_height(1000);
  EXPECT_TRUE(scroller.active());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !scroller.active(); }, 10000));
  EXPECT_NEAR(scroller.position(), 500, 0.5);

  // Shrinking again, then a wheel while that glide runs: both land.
  scroller.set_content_height(900);
  EXPECT_TRUE(scroller.wheel(40, false));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !scroller.active(); }, 10000));
  EXPECT_NEAR(scroller.position(), 320, 0.5);
  EXPECT_EQ(scroller.target(), 320);
}

}  // namespace
