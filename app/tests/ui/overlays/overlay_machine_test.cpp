#include "ui/overlays/overlay_machine.hpp"

#include <gtest/gtest.h>

#include "widget_gallery.hpp"

#include <QAnimationDriver>

#include <string>
#include <vector>

namespace {

using ui::overlays::OverlayCore;
using ui::overlays::OverlayState;

// Events: 'o' open, 'c' close, 's' start timer fires, 'l' leave timer fires.
struct Case {
  std::string events;
  OverlayState end;
  int closed_effects;
  int start_restarts;
};

TEST(OverlayMachine, FollowsTheStateTable) {
  const std::vector<Case> cases = {
      {"", OverlayState::closed, 0, 0},
      {"o", OverlayState::starting, 0, 1},
      {"os", OverlayState::shown, 0, 1},
      {"oo", OverlayState::starting, 0, 1},  // the flag did not change
      {"oco", OverlayState::shown, 0, 1},    // back from leaving without a new start
      {"oc", OverlayState::leaving, 0, 1},   // starting, then closed: leaves
      {"osc", OverlayState::leaving, 0, 1},
      {"oscl", OverlayState::closed, 1, 1},
      {"osclo", OverlayState::starting, 1, 2},  // a new visit restarts the start timer
      {"oscol", OverlayState::shown, 0, 1},     // the leave timer of an old visit does nothing
      {"osclcl", OverlayState::closed, 1, 1},   // closing when closed changes nothing
      {"s", OverlayState::closed, 0, 0},
      {"l", OverlayState::closed, 0, 0},
      {"oslc", OverlayState::leaving, 0, 1},
  };
  for (const auto& c : cases) {
    OverlayCore core;
    bool open = false;
    int effects = 0;
    for (char e : c.events) {
      switch (e) {
        case 'o':
          if (!open) core.open_changed(open = true);
          break;
        case 'c':
          if (open) core.open_changed(open = false);
          break;
        case 's':
          core.start_elapsed();
          break;
        case 'l':
          effects += core.leave_elapsed() ? 1 : 0;
          break;
      }
    }
    EXPECT_EQ(core.state, c.end) << c.events;
    EXPECT_EQ(effects, c.closed_effects) << c.events;
    EXPECT_EQ(core.start_restarts, c.start_restarts) << c.events;
  }
}

TEST(OverlayMachine, QtSideReportsStateAndTheClosedSideEffect) {
  ui::overlays::OverlayMachine machine;
  int closed = 0;
  int changes = 0;
  QObject::connect(&machine, &ui::overlays::OverlayMachine::closed, [&] { ++closed; });
  QObject::connect(&machine, &ui::overlays::OverlayMachine::stateChanged, [&] { ++changes; });
  machine.set_open(true);
  EXPECT_EQ(machine.state(), QStringLiteral("starting"));
  EXPECT_TRUE(machine.visible());
  machine.start_elapsed();
  EXPECT_TRUE(machine.shown());
  machine.set_open(false);
  machine.leave_elapsed();
  EXPECT_EQ(machine.state(), QStringLiteral("closed"));
  EXPECT_FALSE(machine.visible());
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(changes, 4);
  // Closing at once runs no side effect.
  machine.set_open(true);
  machine.close_now();
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(machine.visible());
}

// The timers run on the animation clock: a test clock moves them.
TEST(OverlayMachine, TimersFollowTheAnimationClock) {
  widget_gallery::app();
  widget_gallery::ManualClock clock;
  ui::overlays::OverlayMachine machine;
  machine.set_leave_time(150);
  machine.set_open(true);
  clock.advance_by(10);
  EXPECT_EQ(machine.state(), QStringLiteral("starting"));
  clock.advance_by(10);
  EXPECT_EQ(machine.state(), QStringLiteral("shown"));
  machine.set_open(false);
  clock.advance_by(140);
  EXPECT_EQ(machine.state(), QStringLiteral("leaving"));
  clock.advance_by(20);
  EXPECT_EQ(machine.state(), QStringLiteral("closed"));
}

}  // namespace
