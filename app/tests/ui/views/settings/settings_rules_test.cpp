// The settings view's page column on a stepped clock: the glide, the wheel,
// page jumps, the page in view, the thumb; the number boxes' bounded step; and
// the order of a palette change.

#include "ui/views/settings/markup/settings_rules.hpp"

#include "ui/rows/step_rule.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "widget_gallery.hpp"

namespace {

using ui::rows::step_whole_number;
using ui::views::settings::SettingsScroller;

// Eight pages 24 px apart from the column's top padding; 700 px of viewport.
const QList<qreal> kTops = {24, 400, 900, 1300, 1700, 2100, 2500, 2800};

class PageColumn : public ::testing::Test {
 protected:
  void SetUp() override {
    scroller_.set_manual(true);
    scroller_.set_clock([this] { return now_; });
    scroller_.set_view_height(700);
    scroller_.set_track_length(684);
    scroller_.set_content_height(3000);
    scroller_.set_page_tops(kTops);
  }
  void tick(double ms) {
    now_ += ms;
    scroller_.step();
  }
  double now_ = 5000;
  SettingsScroller scroller_;
};

TEST_F(PageColumn, GlideClosesSixteenPercentPerFrameAndCapsLongPauses) {
  scroller_.set_target(1000);
  tick(1000.0 / 60);
  EXPECT_NEAR(scroller_.position(), 160, 1e-6);
  tick(200);  // counts as 50 ms
  EXPECT_NEAR(scroller_.position(), 160 + (1 - std::pow(0.84, 3)) * 840, 1e-6);
  for (int i = 0; i < 400 && scroller_.active(); ++i) tick(8);
  EXPECT_FALSE(scroller_.active());  // stops within half a pixel
  EXPECT_NEAR(scroller_.position(), 1000, 0.5);
}

TEST_F(PageColumn, WheelMovesTargetTwiceOrPositionOnceAndNothingUnderAPopup) {
  scroller_.jump_to(500);
  scroller_.wheel(30, false);  // accumulates on the target
  scroller_.wheel(30, false);
  EXPECT_EQ(scroller_.target(), 380);
  EXPECT_EQ(scroller_.position(), 500);
  scroller_.wheel(30, true);  // after recent input: the position itself
  EXPECT_EQ(scroller_.position(), 470);
  EXPECT_EQ(scroller_.target(), 470);

  scroller_.set_target(900);
  scroller_.set_popup_open(true);  // an opening popup stops the glide
  EXPECT_EQ(scroller_.target(), 470);
  scroller_.wheel(-30, false);
  EXPECT_EQ(scroller_.target(), 470);
}

TEST_F(PageColumn, SectionJumpsAndThePageInView) {
  scroller_.scroll_to_section(0);
  EXPECT_EQ(scroller_.target(), 8);  // 24 - 16, not 0
  scroller_.scroll_to_section(3);
  EXPECT_EQ(scroller_.target(), 1284);
  scroller_.scroll_to_section(7);
  EXPECT_EQ(scroller_.target(), 2300);  // clamped to the end
  scroller_.scroll_to_section(8);
  scroller_.scroll_to_section(-1);
  EXPECT_EQ(scroller_.target(), 2300);

  struct Case {
    double position;
    int section;
  } cases[] = {{0, 0}, {299, 0}, {300, 1}, {1200, 3}, {1199, 2}, {2298, 5}, {2299, 7}, {2300, 7}};
  for (const auto& c : cases) {
    scroller_.jump_to(c.position);
    EXPECT_EQ(scroller_.current_section(), c.section) << c.position;
  }
}

TEST_F(PageColumn, ShortContentCountsEveryPageNearTheTopAndHidesTheThumb) {
  scroller_.set_page_tops({24, 60, 90, 130, 400, 500, 600, 650});
  scroller_.set_content_height(600);
  EXPECT_EQ(scroller_.max_position(), 0);
  EXPECT_EQ(scroller_.current_section(), 2);  // the last top within 100 px
  EXPECT_FALSE(scroller_.at_end());
  EXPECT_EQ(scroller_.thumb_length(), 684);
  scroller_.wheel(-50, false);
  EXPECT_EQ(scroller_.target(), 0);
}

TEST_F(PageColumn, ThumbFollowsTheSharedModel) {
  EXPECT_NEAR(scroller_.thumb_length(), 684 * 700 / 3000.0, 1e-9);
  scroller_.jump_to(2300);
  EXPECT_NEAR(scroller_.thumb_top(), 684 - scroller_.thumb_length(), 1e-9);
  // A press outside the thumb centres it on the pointer.
  scroller_.jump_to(0);
  ASSERT_TRUE(scroller_.press(400));
  const double travel = 684 - scroller_.thumb_length();
  EXPECT_NEAR(scroller_.position(), (400 - scroller_.thumb_length() / 2) / travel * 2300, 1e-6);
  scroller_.release();
}

TEST(FirstScreen, CountsTheSectionsWhoseTopCanShow) {
  using ui::views::settings::row_floor;
  using ui::views::settings::SectionOutline;
  EXPECT_EQ(row_floor(false, false), 35);
  EXPECT_EQ(row_floor(true, false), 51);
  EXPECT_EQ(row_floor(false, true), 48);
  // Page 0: a bare card of two rows (top 60), a titled one (top 60 + 71 + 16 =
  // 147, its row 26 lower); page 1's first card 24 + 36 below its end (top 284).
  const std::vector<SectionOutline> column = {
      {.page = 0, .labelled = false, .rows = {35, 35}},
      {.page = 0, .labelled = true, .rows = {51}},
      {.page = 1, .labelled = false, .rows = {35}},
  };
  struct Case {
    double height;
    int sections;
  } cases[] = {{0, 0}, {60, 0}, {61, 1}, {147, 1}, {148, 2}, {284, 2}, {285, 3}, {5000, 3}};
  for (const auto& c : cases)
    EXPECT_EQ(ui::views::settings::sections_on_screen(column, c.height), c.sections) << c.height;
}

TEST(NumericStep, DigitsOnlyAndNeverBelowTheMinimum) {
  struct Case {
    const char* text;
    int delta;
    int minimum;
    const char* expected;  // nullptr: nothing changes
  } cases[] = {
      {"854", 1, 1, "855"},
      {"480", -1, 1, "479"},
      {"1", -1, 1, nullptr},
      {"0", -1, 0, nullptr},
      {"0", 1, 1, "1"},
      {"", 1, 0, nullptr},
      {"12a", 1, 0, nullptr},
      {"-3", 1, 0, nullptr},
      {" 5", 1, 0, nullptr},
      {"1.5", 1, 0, nullptr},
      {"007", 1, 0, "8"},
      {"99999999999999999999", 1, 0, nullptr},
      // The largest value the settings files hold: up stays, down steps.
      {"9223372036854775807", 1, 0, nullptr},
      {"9223372036854775806", 1, 0, "9223372036854775807"},
      {"9223372036854775807", -1, 0, "9223372036854775806"},
  };
  for (const auto& c : cases) {
    const auto next = step_whole_number(QString::fromLatin1(c.text), c.delta, c.minimum);
    if (c.expected == nullptr) {
      EXPECT_FALSE(next.has_value()) << c.text;
    } else {
      EXPECT_EQ(next.value_or(QString()), QString::fromLatin1(c.expected)) << c.text;
    }
  }
}

}  // namespace

namespace {

// The palette switches and cards: the theme hears that the change is the
// user's before the settings do, and a card's id is stored in between.
TEST(PaletteRules, ThePickComesFirstThenTheIdThenTheSettings) {
  widget_gallery::app();
  auto& globals = ui::globals::UiGlobals::require();
  auto& theme = globals.theme();
  auto& settings = globals.settings_bridge();
  settings.set_palette_follow_system(false);
  settings.set_palette(QStringLiteral("Mocha"));
  std::vector<std::pair<bool, QString>> seen;
  settings.on_settings_changed(
      [&] { seen.emplace_back(theme.palette_picked(), settings.palette()); });

  theme.set_palette_picked(false);
  ui::views::settings::palette_chosen(theme, settings, QStringLiteral("Frappe"));
  theme.set_palette_picked(false);
  ui::views::settings::palette_chosen(theme, settings, QStringLiteral("Frappe"));  // again: raised
  theme.set_palette_picked(false);
  ui::views::settings::palette_changed(theme, settings);
  const std::vector<std::pair<bool, QString>> expected = {
      {true, "Frappe"}, {true, "Frappe"}, {true, "Frappe"}};
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(theme.palette_name(), "Frappe");

  settings.on_settings_changed(nullptr);
  widget_gallery::reset_window_globals();
}

}  // namespace
