// The game view's markup rules: the overlay pages' machine and the small
// formulas of rows and the account popup.

#include "ui/views/game/markup/game_view_rules.hpp"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

namespace {

using ui::views::game::OverlayPanelState;

// Keys are matched by exact case: "forge" is blue, while "Forge" falls through to lavender, as
// "all" does.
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

  // The shift is strongest at mid-height. With t = (y - h/2) / h, the values fit -160 * (1 - t *
  // t): t = 0 gives -160 and t = -0.5 gives -120. Far outside the view the result is held at 0,
  // and a height of 0 gives 0 too.
  EXPECT_DOUBLE_EQ(ui::views::game::curve_offset(360, 720), -160);
  EXPECT_DOUBLE_EQ(ui::views::game::curve_offset(0, 720), -120);  // t = -0.5
  EXPECT_DOUBLE_EQ(ui::views::game::curve_offset(5000, 720), 0);
  EXPECT_DOUBLE_EQ(ui::views::game::curve_offset(100, 0), 0);

  // Rows are 58 px apart, so (306 - 132) / 58 = 3. The cap below is 580 / 58 = 10, and a row above
  // the start counts as 0.
  EXPECT_DOUBLE_EQ(ui::views::game::stagger_index(132 + 58 * 3, 132, 720), 3);
  EXPECT_DOUBLE_EQ(ui::views::game::stagger_index(10000, 0, 580), 10);  // capped at the view
  EXPECT_DOUBLE_EQ(ui::views::game::stagger_index(0, 500, 580), 0);
  // Fits 165 ms plus 30 ms per row: 165 + 90 = 255. Fractional indexes are not rounded first, so
  // 2.5 gives 240.
  EXPECT_EQ(ui::views::game::stagger_delay(3), 255);
  EXPECT_EQ(ui::views::game::stagger_delay(2.5), 240);

  // Fits 46 px plus 30 px per account: three accounts give 46 + 90 = 136.
  EXPECT_DOUBLE_EQ(ui::views::game::account_popup_y(600, 3), 600 - 136);
  EXPECT_DOUBLE_EQ(ui::views::game::account_popup_y(600, 2), 600 - 106);
  EXPECT_DOUBLE_EQ(ui::views::game::account_popup_y(600, 0), 600 - 46);
}

TEST(GameViewPanels, OpeningAndClosingWithinATickNeverSlides) {
  OverlayPanelState panel;
  // In manual mode the test plays the timers itself by calling the elapsed methods.
  panel.set_manual(true);
  // No QML engine creates this object, so the test has to report completion itself.
  panel.componentComplete();
  panel.set_open(true);
  EXPECT_EQ(panel.state(), QStringLiteral("starting"));
  EXPECT_TRUE(panel.present());
  EXPECT_FALSE(panel.arrived());  // the slide waits for the sync tick
  panel.set_open(false);
  EXPECT_EQ(panel.state(), QStringLiteral("leaving"));
  // This tick belongs to the opening that was cancelled; it must not bring the panel in.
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
  // Variant A goes through its opening again, while B returns to "shown" at once.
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
    // Takes A from "starting" to "shown"; B is there already and must stay.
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
  // Timers need an application object and a running event loop, unlike in the manual tests.
  QCoreApplication app(argc, nullptr);
  OverlayPanelState panel;
  panel.componentComplete();
  panel.set_open(true);
  QElapsedTimer clock;
  clock.start();
  // The two-second limit turns a timer that never fires into a failed check instead of a hang.
  while (panel.state() != QStringLiteral("shown") && clock.elapsed() < 2000)
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
  panel.set_open(false);
  // Restarted right at the close, so the measured time covers the leaving only.
  clock.restart();
  while (panel.present() && clock.elapsed() < 2000)
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
  EXPECT_FALSE(panel.present());
  // Allows the timer to fire up to 5 ms early.
  EXPECT_GE(clock.elapsed(), OverlayPanelState::kLeaveMs - 5);
}

}  // namespace
