// The wizard's step state and rules: the step lists, the Next labels, the page
// switch with its 80 ms wait and 16 ms settle, the slide, the language grid,
// the service label and the instance buttons' states.

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <cmath>

#include "ui/views/setup/markup/setup_rules.hpp"
#include "ui/widgets/smooth_scroller.hpp"

namespace {

using namespace ui::views::setup;
using ui::overlays::PagePhase;
using ui::overlays::PageState;

// A label names the step after the one at its index, so index 1 of the seven-step list, "storage",
// reads "Next (Color scheme)" for the palette behind it. The first label is a fixed greeting and
// the last is "Finish".
TEST(SetupRules, NextLabelsForSixAndSevenSteps) {
  struct Case {
    bool configured;
    QStringList labels;
  };
  const Case cases[] = {
      {false,
       {"Let's get started!", "Next (Color scheme)", "Next (Add account)", "Next (Java settings)",
        "Next (Launch options)", "Next (Import instances)", "Finish"}},
      {true,
       {"Let's get started!", "Next (Add account)", "Next (Java settings)", "Next (Launch options)",
        "Next (Import instances)", "Finish"}},
  };
  for (const auto& c : cases) {
    const QStringList steps = setup_steps(c.configured);
    ASSERT_EQ(steps.size(), c.labels.size());
    for (int i = 0; i < steps.size(); ++i) {
      EXPECT_EQ(next_label(i, steps), c.labels[i]) << c.configured << " " << i;
    }
    // An index past the end, here 10 of seven steps or 9 of six, still reads "Finish" and does not
    // index out of the list.
    EXPECT_EQ(next_label(steps.size() + 3, steps), "Finish");
  }
  // With the storage configured its step is left out, so "palette" moves up to index 1 and each
  // later step sits one index lower.
  EXPECT_EQ(setup_steps(true).mid(0, 2), QStringList({"language", "palette"}));
  // A step id the labels do not know gives the bare "Next".
  EXPECT_EQ(next_label(1, {"language", "storage", "other", "import-instances"}), "Next");
}

// The answer depends on the pair: "arm64" is taken on winnt and darwin but not on linux, where
// only "x86_64" passes. A kernel outside the three usual ones can still pass, as freebsd does with
// "x86_64".
TEST(SetupRules, VendorJavaByPlatform) {
  struct Case {
    const char* kernel;
    const char* cpu;
    bool available;
  };
  const Case cases[] = {
      {"linux", "x86_64", true}, {"linux", "arm64", false},   {"linux", "aarch64", false},
      {"linux", "i386", false},  {"linux", "arm", false},     {"winnt", "x86_64", true},
      {"winnt", "arm64", true},  {"darwin", "arm64", true},   {"darwin", "aarch64", true},
      {"winnt", "i386", false},  {"freebsd", "x86_64", true}, {"linux", "", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(mojang_java_available(c.kernel, c.cpu), c.available) << c.kernel << " " << c.cpu;
  }
}

// Drives the step state without waiting in real time: the tests call switch_elapsed() where the
// wait ends and settle_elapsed() where the settle ends. Each test gets a fresh object, started on
// "language" with the seven-step list.
class Steps : public ::testing::Test {
 protected:
  void SetUp() override { steps_.start(); }
  SetupSteps steps_;
};

TEST_F(Steps, TwoNextsWithinTheWaitSkipThePageBetween) {
  ASSERT_EQ(steps_.current_step(), "language");
  QSignalSpy created(&steps_, &SetupSteps::current_stepChanged);
  QSignalSpy restarted(&steps_, &SetupSteps::switch_restarted);
  EXPECT_TRUE(steps_.go_next());
  EXPECT_TRUE(steps_.closing());
  // The label follows the step being headed for, while current_step() keeps the page on screen
  // until switch_elapsed().
  EXPECT_EQ(steps_.next_label(), "Next (Color scheme)");  // at once, before the switch
  EXPECT_TRUE(steps_.go_next());
  EXPECT_EQ(restarted.count(), 2);  // the second press starts the wait again
  EXPECT_EQ(steps_.current_step(), "language");
  // One elapsed wait serves both presses: the target index has gone from 0 to 2, so the switch
  // goes straight to "palette".
  steps_.switch_elapsed();
  EXPECT_EQ(steps_.current_step(), "palette");
  EXPECT_EQ(created.count(), 1);  // "storage" never existed
  EXPECT_EQ(steps_.step_phase(), PagePhase::enter);
  EXPECT_EQ(steps_.step_phase_name(), "enter");  // as the markup reads it
  EXPECT_FALSE(steps_.closing());
  // The new page is created at its enter offset and stays pending until settle_elapsed(), which is
  // what lets it go on to "shown".
  EXPECT_TRUE(steps_.enter_pending());
  steps_.settle_elapsed();
  EXPECT_EQ(steps_.step_phase(), PagePhase::shown);
  EXPECT_FALSE(steps_.enter_pending());
}

// Back within the wait brings the target to the page still on screen. The switch then has nothing
// to replace, so it ends in "shown" directly, with no enter phase and no settle to wait for.
TEST_F(Steps, NextThenBackOnlyEndsTheLeave) {
  steps_.go_next();
  EXPECT_TRUE(steps_.go_back());
  EXPECT_EQ(steps_.step_direction(), "right");
  steps_.switch_elapsed();
  EXPECT_EQ(steps_.current_step(), "language");
  EXPECT_FALSE(steps_.closing());
  EXPECT_EQ(steps_.step_phase(), PagePhase::shown);
  EXPECT_FALSE(steps_.enter_pending());
}

TEST_F(Steps, BackIsInertFirstAndNextIsFinishLast) {
  EXPECT_TRUE(steps_.first());
  EXPECT_FALSE(steps_.go_back());
  EXPECT_FALSE(steps_.closing());
  // Six presses cover indices 0 to 6. Both waits are ended in every round so that the last page is
  // really shown, which the refusal of the next press depends on.
  for (int i = 0; i < 6; ++i) {
    EXPECT_TRUE(steps_.go_next());
    steps_.switch_elapsed();
    steps_.settle_elapsed();
  }
  EXPECT_EQ(steps_.current_step(), "import-instances");
  EXPECT_TRUE(steps_.last());
  EXPECT_FALSE(steps_.go_next());  // Finish: the view handles it
  // Indices 7 and -1 lie just outside the seven steps and are refused, not clamped to the nearest
  // one.
  EXPECT_FALSE(steps_.go_to_step(7, true));
  EXPECT_FALSE(steps_.go_to_step(-1, false));
}

TEST_F(Steps, AQuickSecondNextOntoTheLastStepIsNotFinish) {
  steps_.go_to_step(5, true);
  steps_.switch_elapsed();
  steps_.settle_elapsed();
  ASSERT_EQ(steps_.next_label(), "Next (Import instances)");
  EXPECT_TRUE(steps_.go_next());
  EXPECT_EQ(steps_.next_label(), "Finish");
  // The double click's second press: the import page is not shown yet.
  EXPECT_TRUE(steps_.go_next());
  // The second press is accepted, yet the index stays at 6, the last one. It returns true so that
  // the caller does not take it for Finish.
  EXPECT_EQ(steps_.step_index(), 6);
  steps_.switch_elapsed();
  EXPECT_EQ(steps_.current_step(), "import-instances");
  EXPECT_FALSE(steps_.go_next());  // now it is Finish
}

TEST_F(Steps, LeavingTheAccountStepStopsTheSignIn) {
  QSignalSpy leaving(&steps_, &SetupSteps::leaving_account_step);
  steps_.go_to_step(3, true);
  steps_.switch_elapsed();
  ASSERT_EQ(steps_.current_step(), "add-account");
  EXPECT_EQ(leaving.count(), 0);
  steps_.go_back();
  // The signal comes with the press itself, before switch_elapsed(), so the sign-in does not run
  // on through the wait.
  EXPECT_EQ(leaving.count(), 1);
  steps_.switch_elapsed();
  steps_.go_next();
  steps_.switch_elapsed();
  steps_.go_next();
  // Coming back to the account step raised nothing; the second count is from the press that leaves
  // it again. No settle was ended here, so steps can be changed during the enter phase too.
  EXPECT_EQ(leaving.count(), 2);
}

TEST_F(Steps, DroppingStorageShortensTheList) {
  steps_.set_storage_configured(true);
  EXPECT_EQ(steps_.steps().size(), 6);
  steps_.go_next();
  steps_.switch_elapsed();
  EXPECT_EQ(steps_.current_step(), "palette");
}

// A "left" move runs through one line of offsets: the new page comes from 80 to 0, and the old one
// goes from 0 to -80. "right" mirrors this, and an empty direction enters as "right" does. Leaving
// takes 80 ms, as long as the wait before the switch.
TEST(SetupRules, SlideTable) {
  struct Case {
    PageState phase;
    const char* direction;
    double offset;
    int duration;
  };
  const Case cases[] = {
      {PageState::enter, "left", 80, 250}, {PageState::enter, "right", -80, 250},
      {PageState::enter, "", -80, 250},    {PageState::leave, "left", -80, 80},
      {PageState::leave, "right", 80, 80}, {PageState::shown, "left", 0, 250},
  };
  for (const auto& c : cases) {
    const char* name = to_name(c.phase);
    EXPECT_EQ(slide_offset(c.phase, c.direction), c.offset) << name << " " << c.direction;
    EXPECT_EQ(slide_duration(c.phase), c.duration) << name;
    // The markup passes the phase by its name.
    EXPECT_EQ(SetupRules::slide_offset(name, c.direction), c.offset) << name << " " << c.direction;
    EXPECT_EQ(SetupRules::slide_duration(name), c.duration) << name;
  }
  // A step page without its wizard passes "": it rests where a shown one does.
  EXPECT_EQ(SetupRules::slide_offset("", "left"), 0);
  EXPECT_EQ(SetupRules::slide_duration(""), 250);
}

// Columns are the whole part of (width + 8) / (entry + 8), at least 1, where entry is the larger
// of 100 and the widest name. For 1022 that is 1030 / 108, so 9 columns; their 8 gaps take 64 and
// the entries share the rest. Twelve entries need 2 rows: 2 * 42 + 8 + 16 = 108 high. Columns are
// not capped by the number of entries, as 2000 with 18 shows.
TEST(SetupRules, LanguageGrid) {
  struct Case {
    double width;
    double widest;
    int columns;
    int rows;
    double entry_width;
    double height;
  };
  const Case cases[] = {
      {1022, 0, 9, 2, (1022 - 64) / 9.0, 108},
      {2000, 0, 18, 1, (2000 - 136) / 18.0, 58},
      {207, 0, 1, 12, 207, 12 * 42 + 11 * 8 + 16},  // (207 + 8) / 108 < 2
      {208, 0, 2, 6, 100, 6 * 42 + 5 * 8 + 16},
      {60, 0, 1, 12, 60, 12 * 42 + 11 * 8 + 16},  // narrower than a button
      // A name wider than 100 px widens the columns: (1022 + 8) / (140 + 8).
      {1022, 140, 6, 2, (1022 - 40) / 6.0, 108},
      {1022, 90, 9, 2, (1022 - 64) / 9.0, 108},  // never below 100
      {120, 140, 1, 12, 120, 12 * 42 + 11 * 8 + 16},
  };
  for (const auto& c : cases) {
    const auto grid = language_grid(c.width, 12, c.widest);
    EXPECT_EQ(grid.columns, c.columns) << c.width;
    EXPECT_EQ(grid.rows, c.rows) << c.width;
    EXPECT_DOUBLE_EQ(grid.entry_width, c.entry_width) << c.width;
    EXPECT_DOUBLE_EQ(grid.height, c.height) << c.width;
  }
  const auto grid = language_grid(1022, 12);
  // Entry 10 of a 9-column grid is in row 1, column 1, and its y is 16 + 42 + 8 = 66. Entry 8 is
  // the last of row 0, so it keeps the top offset of 16.
  EXPECT_DOUBLE_EQ(language_entry_x(10, grid), 1 * (grid.entry_width + 8));
  EXPECT_EQ(language_entry_y(10, grid), 66);
  EXPECT_EQ(language_entry_y(8, grid), 16);
}

// Rows 16 to 58, 66 to 108 and 116 to 158 of a three-row grid: a fold inside
// one moves it and those below to start at the fold.
TEST(SetupRules, LanguageRowsMoveBelowTheFoldThatWouldCutThem) {
  const auto grid = language_grid(582, 12);
  ASSERT_EQ(grid.rows, 3);
  const std::pair<double, double> cases[] = {
      {0, 0},  {16, 0},   {17, 1},   {57.5, 41.5}, {58, 0},  {62, 0},
      {66, 0}, {100, 34}, {130, 14}, {158, 0},     {300, 0}, {-20, 0},
  };
  // The gap is the fold minus the top of the row it cuts: 57.5 - 16 = 41.5, and 130 - 116 = 14. A
  // fold exactly on a row's edge, between rows or outside the grid cuts nothing and gives 0.
  for (const auto& [fold, gap] : cases)
    EXPECT_DOUBLE_EQ(language_fold_gap(fold, grid), gap) << fold;
}

// Kinds are matched exactly, case included. Whatever is not "Microsoft" or "Yggdrasil", the empty
// kind too, falls back to the offline label and red.
TEST(SetupRules, ServiceLabelByKind) {
  struct Case {
    const char* kind;
    const char* label;
    const char* colour;
  };
  const Case cases[] = {
      {"Microsoft", "Microsoft (Official account)", "green"},
      {"Yggdrasil", "Yggdrasil (External login)", "yellow"},
      {"Offline", "No auth service (Offline account)", "red"},
      {"microsoft", "No auth service (Offline account)", "red"},
      {"", "No auth service (Offline account)", "red"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(service_label(c.kind), c.label) << c.kind;
    EXPECT_EQ(service_colour(c.kind), c.colour) << c.kind;
  }
}

// The label is chosen in a fixed order: a failure first, then creating, then the version, and last
// the latest release or snapshot. Busy follows creating alone, so a failed button can still be
// busy.
TEST(SetupRules, InstanceButtonStates) {
  struct Case {
    bool creating;
    bool failed;
    const char* version;
    bool snapshot;
    const char* label;
    bool busy;
  };
  const Case cases[] = {
      {false, false, "", false, "Create instance with latest release", false},
      {false, false, "", true, "Create instance with latest snapshot", false},
      {true, false, "", false, "Creating...", true},
      {false, false, "1.21.4", false, "1.21.4", false},
      {true, false, "1.21.4", false, "Creating...", true},
      {false, true, "", false, "An error occurred", false},  // a click tries again
      {true, true, "1.21.4", true, "An error occurred", true},
  };
  for (const auto& c : cases) {
    const auto button = create_button(c.creating, c.failed, c.version, c.snapshot);
    EXPECT_EQ(button.label, c.label);
    EXPECT_EQ(button.busy, c.busy) << c.label;
    EXPECT_EQ(button.failed, c.failed) << c.label;
    // Only a label that is the version itself goes untranslated; with a version set but
    // "Creating..." shown, the text is still a translated one.
    EXPECT_EQ(button.translated, QString(c.version) != c.label) << c.label;
  }
}

// The wizard's card at a view 688 high: a viewport of 512 over a track of 496.
TEST(SetupScroll, ThumbTable) {
  struct Case {
    double content;
    double offset;
    double thumb_length;
    double thumb_top;
  };
  const Case cases[] = {
      {512, 0, 496, 0},       // nothing to scroll: the whole track
      {1024, 0, 248, 0},      // half in view
      {1024, 256, 248, 124},  // half-way down
      {1024, 512, 248, 248},  // at the end
      {20000, 0, 32, 0},      // never shorter than 32
      {20000, 20000 - 512, 32, 496 - 32},
  };
  for (const auto& c : cases) {
    ui::widgets::SmoothScroller scroller;
    scroller.set_manual(true);
    scroller.set_clock([] { return 0.0; });
    scroller.set_view_height(688 - 176);
    scroller.set_track_length(688 - 192);
    scroller.set_content_height(c.content);
    scroller.jump_to(c.offset);
    EXPECT_DOUBLE_EQ(scroller.thumb_length(), c.thumb_length) << c.content;
    EXPECT_DOUBLE_EQ(scroller.thumb_top(), c.thumb_top) << c.content << " " << c.offset;
  }
}

TEST(SetupScroll, GlideTable) {
  // Each step closes 1 - 0.84^(60 dt) of the distance, dt within 4 and 50 ms.
  struct Case {
    // The time before it is limited: 1 ms counts as 4, giving the exponent 60 * 0.004 = 0.24, and
    // 500 ms counts as 50, giving 3. A single late frame therefore moves about 40.7 of the 100 and
    // does not jump to the target.
    double elapsed_ms;
    double position;
  };
  const Case cases[] = {
      {1000.0 / 60, 100 * (1 - 0.84)},
      {1, 100 * (1 - std::pow(0.84, 0.24))},
      {500, 100 * (1 - std::pow(0.84, 3))},
  };
  for (const auto& c : cases) {
    double now = 1000;
    ui::widgets::SmoothScroller scroller;
    scroller.set_manual(true);
    // The clock reads `now` by reference, so raising it below is what makes time pass between
    // set_target() and step().
    scroller.set_clock([&] { return now; });
    scroller.set_view_height(512);
    scroller.set_content_height(2000);
    scroller.set_target(100);
    now += c.elapsed_ms;
    scroller.step();
    EXPECT_NEAR(scroller.position(), c.position, 1e-9) << c.elapsed_ms;
  }
}

}  // namespace
