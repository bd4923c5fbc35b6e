// The account view's pure markup rules: heat-map colours with exact alpha
// bytes, the band colour mix, and which wheel events a sideways strip takes.

#include <gtest/gtest.h>

#include "ui/widgets/account_view_rules.hpp"
#include "ui/widgets/smooth_scroller.hpp"

namespace {

namespace w = ui::widgets;

TEST(AccountViewRules, ActivityColoursSetTheAlpha) {
  const QColor overlay0 = QColor::fromRgba(0x806C7086);  // alphas must be replaced, not scaled
  const QColor green = QColor::fromRgba(0xC0A6E3A1);
  struct Case {
    int level;
    QRgb expected;
  };
  for (auto [level, expected] :
       {Case{-3, 0x336C7086}, Case{0, 0x336C7086}, Case{1, 0x40A6E3A1}, Case{2, 0x73A6E3A1},
        Case{3, 0xB3A6E3A1}, Case{4, 0xC0A6E3A1}, Case{9, 0xC0A6E3A1}}) {
    EXPECT_EQ(w::activity_color(level, overlay0, green).rgba(), expected) << level;
  }
}

TEST(AccountViewRules, MixWeighsEveryChannelAndAlpha) {
  const QColor a = QColor::fromRgba(0xFF1E1E2E);
  const QColor b = QColor::fromRgba(0x00B4BEFE);
  EXPECT_EQ(w::mix_colors(a, b, 1).rgba(), a.rgba());
  EXPECT_EQ(w::mix_colors(a, b, 0).rgba(), b.rgba());
  // 82 % of a: red 0.82 × 30 + 0.18 × 180 = 57, blue 37.72 + 45.72, alpha 209.1.
  EXPECT_EQ(w::mix_colors(a, b, 0.82).rgba(), qRgba(57, 59, 83, 209));
}

TEST(AccountViewRules, StripWheelTable) {
  struct Case {
    double dx, dy;
    bool shift, control, precise, takes;
    double delta;
  };
  const Case cases[] = {
      {0, -40, false, false, false, false, 0},  // vertical: the sheet scrolls
      {0, -40, true, false, false, true, -40},  // with Shift the strip takes it
      {0, -40, false, true, false, true, -40},  // or with Control
      {0, -40, true, false, true, false, 0},    // never from a touchpad
      {-30, 10, false, false, false, true, -30}, {-30, 10, false, false, true, true, -30},
      {5, 5, true, false, true, false, 0},  // a tie is not sideways
      {5, 5, true, false, false, true, 5},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(w::strip_takes_wheel(c.dx, c.dy, c.shift, c.control, c.precise), c.takes)
        << c.dx << "," << c.dy;
    if (c.takes) {
      EXPECT_EQ(w::strip_wheel_delta(c.dx, c.dy, c.precise), c.delta);
    }
  }
  // A precise sideways move is taken at once, a wheel doubled and eased; with
  // nothing to scroll the event is still taken.
  w::SmoothScroller strip;
  strip.set_manual(true);
  strip.set_clock([] { return 0.0; });
  strip.setProperty("consume_idle_wheel", true);
  strip.set_view_height(300);
  strip.set_content_height(1000);
  EXPECT_TRUE(strip.wheel(-30, true));
  EXPECT_EQ(strip.position(), 30);
  EXPECT_TRUE(strip.wheel(-40, false));
  EXPECT_EQ(strip.target(), 110);
  strip.set_content_height(200);
  EXPECT_TRUE(strip.wheel(-40, false));
  EXPECT_EQ(strip.target(), 0);
}

}  // namespace
