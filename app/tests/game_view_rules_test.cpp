// The game view's markup rules: the overlay pages' machine, the scroll model
// on a stepped clock, and the small formulas of rows and the account popup.

#include "ui/views/game/markup/game_view_rules.hpp"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cmath>

namespace {

using ui::views::game::OverlayPanelState;
using ui::views::game::SmoothScroller;

TEST(GameViewFormulas, AccentsArcStaggerAndPopup) {
  struct Accent {
    const char* key;
    const char* role;
  };
  for (auto [key, role] :
       {Accent{"starred", "yellow"}, Accent{"fabric", "yellow"}, Accent{"quilt", "mauve"},
        Accent{"neoforge", "peach"}, Accent{"forge", "blue"}, Accent{"vanilla", "green"},
        Accent{"Forge", "lavender"}, Accent{"all", "lavender"}})
    EXPECT_EQ(ui::views::game::accent_for(key), QString::fromLatin1(role)) << key;

  EXPECT_DOUBLE_EQ(ui::views::game::curve_offset(360, 720), -160);
  EXPECT_DOUBLE_EQ(ui::views::game::curve_offset(0, 720), -120);  // t = -0.5
  EXPECT_DOUBLE_EQ(ui::views::game::curve_offset(5000, 720), 0);
  EXPECT_DOUBLE_EQ(ui::views::game::curve_offset(100, 0), 0);

  EXPECT_DOUBLE_EQ(ui::views::game::stagger_index(132 + 58 * 3, 132, 720), 3);
  EXPECT_DOUBLE_EQ(ui::views::game::stagger_index(10000, 0, 580), 10);  // capped at the view
  EXPECT_DOUBLE_EQ(ui::views::game::stagger_index(0, 500, 580), 0);
  EXPECT_EQ(ui::views::game::stagger_delay(3), 255);
  EXPECT_EQ(ui::views::game::stagger_delay(2.5), 240);

  EXPECT_DOUBLE_EQ(ui::views::game::account_popup_y(600, 3), 600 - 136);
  EXPECT_DOUBLE_EQ(ui::views::game::account_popup_y(600, 2), 600 - 106);
  EXPECT_DOUBLE_EQ(ui::views::game::account_popup_y(600, 0), 600 - 46);
}

TEST(GameViewPanels, OpeningAndClosingWithinATickNeverSlides) {
  OverlayPanelState panel;
  panel.set_manual(true);
  panel.componentComplete();
  panel.set_open(true);
  EXPECT_EQ(panel.state(), QStringLiteral("starting"));
  EXPECT_TRUE(panel.present());
  EXPECT_FALSE(panel.arrived());  // the slide waits for the sync tick
  panel.set_open(false);
  EXPECT_EQ(panel.state(), QStringLiteral("leaving"));
  panel.sync_elapsed();
  EXPECT_FALSE(panel.arrived());
  EXPECT_FALSE(panel.faded_in());
  EXPECT_TRUE(panel.present());  // takes input until the leave timer
  panel.leave_elapsed();
  EXPECT_EQ(panel.state(), QStringLiteral("closed"));
  EXPECT_FALSE(panel.present());
}

TEST(GameViewPanels, ReopeningWhileLeavingByVariant) {
  struct Case {
    const char* variant;
    const char* after_reopen;
  };
  for (auto [variant, after] : {Case{"A", "starting"}, Case{"B", "shown"}}) {
    OverlayPanelState panel;
    panel.set_manual(true);
    panel.set_variant(QString::fromLatin1(variant));
    panel.componentComplete();
    panel.set_open(true);
    panel.start_elapsed();
    panel.sync_elapsed();
    EXPECT_TRUE(panel.faded_in()) << variant;
    panel.set_open(false);
    panel.sync_elapsed();
    EXPECT_TRUE(panel.leaving()) << variant;
    panel.set_open(true);
    EXPECT_EQ(panel.state(), QString::fromLatin1(after)) << variant;
    panel.start_elapsed();
    panel.leave_elapsed();  // a stale leave tick closes nothing
    EXPECT_EQ(panel.state(), QStringLiteral("shown")) << variant;
  }
}

TEST(GameViewPanels, APageOpenAtCreationShowsWithoutTransition) {
  OverlayPanelState panel;
  panel.set_open(true);  // bound before the component completes
  panel.componentComplete();
  EXPECT_EQ(panel.state(), QStringLiteral("shown"));
  EXPECT_EQ(panel.anim_state(), QStringLiteral("shown"));
  EXPECT_TRUE(panel.faded_in());
}

TEST(GameViewPanels, RealTimersCloseAfterTheLeaveTime) {
  int argc = 0;
  QCoreApplication app(argc, nullptr);
  OverlayPanelState panel;
  panel.componentComplete();
  panel.set_open(true);
  QElapsedTimer clock;
  clock.start();
  while (panel.state() != QStringLiteral("shown") && clock.elapsed() < 2000)
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
  panel.set_open(false);
  clock.restart();
  while (panel.present() && clock.elapsed() < 2000)
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
  EXPECT_FALSE(panel.present());
  EXPECT_GE(clock.elapsed(), OverlayPanelState::kLeaveMs - 5);
}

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
    scroller_.scroll_to(to);
    EXPECT_EQ(scroller_.position(), lands) << to;
    EXPECT_EQ(scroller_.target(), lands) << to;
  }
  EXPECT_NEAR(scroller_.thumb_top(), 0.5 * 350.4, 1e-9);

  // Eased wheel steps of 40 move the target by 80 each, never past the end.
  scroller_.scroll_to(700);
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
    scroller_.scroll_to(0);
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
