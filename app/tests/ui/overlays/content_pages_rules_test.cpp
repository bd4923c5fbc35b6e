// The rules behind the content pages: the labels of the search ids, a tile's
// click zones, the detail chips' gaps and colours, the filter chips' fills, the
// pager's page arithmetic and the content pages' use of the scroll model.

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <limits>

#include "ui/overlays/content_rows.hpp"
#include "ui/text/catalogue.hpp"
#include "ui/text/content_labels.hpp"
#include "ui/widgets/smooth_scroller.hpp"
#include "widget_gallery.hpp"

namespace {

using namespace ui::overlays;
namespace text = ui::text;

// Ids are compared exactly, and one that matches nothing falls back rather than failing:
// placeholders to the modpack wording, groups to "Category", filter values to the id itself. So
// "Mods" with a capital gets the modpack placeholder.
TEST(ContentLabels, PlaceholdersGroupsAndValues) {
  struct Case {
    const char* kind;
    const char* expected;
  };
  for (const auto& c :
       {Case{"mods", "Search mods..."}, Case{"resourcepacks", "Search resource packs..."},
        Case{"packs", "Search modpacks..."}, Case{"", "Search modpacks..."},
        Case{"Mods", "Search modpacks..."}}) {
    EXPECT_EQ(text::search_placeholder(c.kind), c.expected) << c.kind;
  }
  EXPECT_EQ(text::filter_group_label("loader"), "Loader");
  EXPECT_EQ(text::filter_group_label("version"), "Version");
  EXPECT_EQ(text::filter_group_label("Loader"), "Category");  // case-sensitive
  EXPECT_EQ(text::filter_group_label(""), "Category");

  // The label hangs on kind, platform and value together, because the two platforms name the same
  // category differently: "mc-food" on one and "food" on the other both read "Food".
  struct Value {
    const char* kind;
    const char* platform;
    const char* value;
    const char* expected;
  };
  // Favorites resolves even with an empty kind and platform, so it is not looked up among the
  // categories of one platform.
  for (const auto& c : {
           Value{"resourcepacks", "curseforge", "favorites", "Favorites"},
           Value{"", "", "favorites", "Favorites"},
           Value{"packs", "modrinth", "neoforge", "NeoForge"},
           Value{"mods", "modrinth", "liteloader", "LiteLoader"},
           Value{"mods", "modrinth", "food", "Food"},
           Value{"mods", "curseforge", "mc-food", "Food"},
           Value{"mods", "curseforge", "food", "food"},      // no such row: the id
           Value{"modpacks", "curseforge", "tech", "tech"},  // modpacks are "packs"
           Value{"packs", "curseforge", "tech", "Technology"},
           Value{"packs", "curseforge", "small-light", "Lightweight"},
           Value{"resourcepacks", "modrinth", "theme-based", "Themed"},
           Value{"resourcepacks", "modrinth", "16x", "16x"},
           Value{"mods", "modrinth", "", ""},
       }) {
    EXPECT_EQ(text::filter_value_label(c.kind, c.platform, c.value), c.expected)
        << c.kind << " " << c.platform << " " << c.value;
  }
  // Pins the size of the category table; adding or dropping a category means changing this number
  // too.
  EXPECT_EQ(text::category_count(), 102);
}

// The three labels with two translations each, and the loader names, in a
// language that translates them.
TEST(ContentLabels, SharedLabelsKeepTheirOwnTranslations) {
  // Qt looks translations up through the application object, so it has to exist before a catalogue
  // is installed.
  widget_gallery::app();
  QQmlEngine engine;
  ASSERT_TRUE(text::install_catalogue(&engine, "zh_CN"));
  // These six lines form three pairs. The two labels of a pair share their English wording but not
  // their Chinese one, so a lookup keyed on the English text alone would give both the same
  // translation.
  EXPECT_EQ(text::category_label("packs", "curseforge", "small-light"), "轻量整合包");
  EXPECT_EQ(text::category_label("packs", "modrinth", "lightweight"), "轻量");
  EXPECT_EQ(text::category_label("mods", "curseforge", "adventure-rpg"), "冒险与RPG");
  EXPECT_EQ(text::category_label("packs", "curseforge", "adventure-and-rpg"), "冒险RPG");
  EXPECT_EQ(text::category_label("resourcepacks", "modrinth", "vanilla-plus"), "原版加强");
  EXPECT_EQ(text::category_label("packs", "curseforge", "vanilla-plus"), "原版增强");
  EXPECT_EQ(text::filter_value_label("mods", "modrinth", "neoforge"), "NeoForge");
  EXPECT_EQ(text::search_placeholder("mods"), "搜索模组...");
  ASSERT_TRUE(text::install_catalogue(&engine, "de_DE"));
  EXPECT_EQ(text::filter_value_label("mods", "modrinth", "favorites"), "Favoriten");
  // The blank after the bracket belongs to the source text. Qt returns the source unchanged when
  // the key does not match exactly, so trimming it would lose the translation.
  EXPECT_EQ(QCoreApplication::translate("CommonTexts", "[Disabled] "), "[Deaktiviert] ");
  // An empty language name brings the English texts back, which also keeps German from leaking
  // into cases that run later in this process.
  ASSERT_TRUE(text::install_catalogue(&engine, ""));
  EXPECT_EQ(text::filter_value_label("mods", "modrinth", "favorites"), "Favorites");
}

// A 300 x 75 mod tile (icon column 72) and a 300 x 64 world tile (64).
TEST(ContentRows, ClickZonesAtTheirBounds) {
  // The values are width, height, icon column, hovered, world tile and the kind of actions. "file"
  // gives folder and remove icons, "favorite" gives heart and link, and an empty kind gives no
  // icons.
  const RowTile mod{300, 75, 72, true, false, "file"};
  const RowTile online{300, 75, 72, true, false, "favorite"};
  const RowTile bare{300, 75, 72, true, false, ""};
  const RowTile world{300, 64, 64, true, true, "file"};
  const RowTile away{300, 64, 64, false, true, "file"};   // a click without hover
  const RowTile narrow{80, 75, 72, true, false, "file"};  // narrower than C + 16
  struct Case {
    const char* name;
    const RowTile* tile;
    double x, y;
    RowClick expected;
  };
  // click_limit while hovered: max(300 - 72 - 16, 0) + 64 = 276 (worlds: 276 too).
  for (const auto& c : {
           // The icon strip starts at x = 300 - 18 = 282. The top icon covers y 12 to 26 and the
           // bottom one 75 - 26 = 49 to 75 - 12 = 63, bounds included. Between click_limit and the
           // strip, x 277 to 281, a click hits nothing.
           Case{"top at y 12", &mod, 282, 12, RowClick::folder},
           Case{"top at y 26", &mod, 299, 26, RowClick::folder},
           Case{"between the icons", &mod, 282, 27, RowClick::none},
           Case{"left of the column", &mod, 281, 12, RowClick::none},
           Case{"bottom at y h-26", &mod, 282, 49, RowClick::remove},
           Case{"bottom at y h-12", &mod, 282, 63, RowClick::remove},
           Case{"below the bottom icon", &mod, 282, 64, RowClick::none},
           Case{"at click_limit", &mod, 276, 40, RowClick::card},
           Case{"right of click_limit", &mod, 277, 40, RowClick::none},
           Case{"heart", &online, 290, 20, RowClick::favorite},
           Case{"link", &online, 290, 55, RowClick::link},
           Case{"no actions: the strip is no icon", &bare, 290, 20, RowClick::none},
           Case{"no actions: the card", &bare, 270, 20, RowClick::card},
           Case{"play square, top left", &world, 20, 23, RowClick::play},
           Case{"play square, bottom right", &world, 38, 41, RowClick::play},
           Case{"beside the play square", &world, 39, 30, RowClick::card},
           Case{"above the play square", &world, 30, 22, RowClick::card},
           Case{"world trash", &world, 290, 45, RowClick::remove},
           Case{"not hovered: the card reaches w - 8", &away, 292, 45, RowClick::card},
           Case{"not hovered: no zones", &away, 293, 45, RowClick::none},
           Case{"not hovered: no play", &away, 30, 30, RowClick::card},
           Case{"narrow tile: card", &narrow, 64, 40, RowClick::card},
           Case{"narrow tile: right of the card", &narrow, 65, 40, RowClick::none},
       }) {
    // One call settles the zone for a point, so each row tests the bounds together with the
    // precedence: on a hovered world tile the play square wins over the card around it.
    EXPECT_EQ(row_click(*c.tile, c.x, c.y), c.expected) << c.name;
  }
  // 80 - 72 - 16 is -8, which is clamped to 0 so that a narrow tile never gets a negative card
  // width.
  EXPECT_EQ(card_width(80, 72, 16), 0);
  EXPECT_EQ(card_width(300, 64, 0), 236);
  // Without hover there are no icons to keep clear of, so the card reaches 292 instead of 276.
  EXPECT_EQ(click_limit(away), 300 - 8);
}

// Gaps, fill and text colour are each worked out from the chip's kind. The text colour does not
// follow from the fill: "plain" and "something-else" both have no fill but differ in their text.
TEST(ContentRows, ChipGapsFillsAndPages) {
  struct Chip {
    const char* kind;
    double left, right;
    // Fill and text are names of colour roles, not colour values; an empty fill means the chip is
    // not filled.
    const char* fill;
    const char* text;
  };
  for (const auto& c : {
           Chip{"version", 0, 4, "", "foreground"},
           Chip{"loader-fabric", 0, 4, "yellow", "on_accent"},
           Chip{"loader-forge", 0, 4, "blue", "on_accent"},
           Chip{"loader-neoforge", 0, 4, "peach", "on_accent"},
           Chip{"loader-quilt", 0, 4, "mauve", "on_accent"},
           Chip{"command-enabled", 4, 0, "yellow", "on_accent"},
           Chip{"last-played", 4, 0, "", "foreground"},
           Chip{"game-mode-survival", 0, 0, "green", "on_accent"},
           Chip{"game-mode-spectator", 0, 0, "blue", "on_accent"},
           Chip{"plain", 0, 0, "", "foreground"},
           Chip{"something-else", 0, 0, "", "on_accent"},
       }) {
    EXPECT_EQ(chip_left_margin(c.kind), c.left) << c.kind;
    EXPECT_EQ(chip_right_margin(c.kind), c.right) << c.kind;
    ContentRules rules;
    EXPECT_EQ(rules.chip_fill(c.kind), c.fill) << c.kind;
    EXPECT_EQ(rules.chip_text_colour(c.kind), c.text) << c.kind;
  }
  ContentRules rules;
  EXPECT_TRUE(rules.chip_outlined("version"));
  EXPECT_EQ(rules.chip_text_faded("version"), 10);
  EXPECT_EQ(rules.chip_text_faded("plain"), 30);
  // The cheats chip has a fixed wording and ignores the strings passed in, while the version chip
  // shows the one it is given.
  EXPECT_EQ(rules.chip_label("command-enabled", "x", "y", ""), "Cheats");
  EXPECT_EQ(rules.chip_label("version", "", "1.20.1", ""), "1.20.1");

  // The flags rank from left to right. The first gives the accent colour of the value whatever the
  // others say; without it the second gives surface2, then the third surface1, and with none set
  // there is no fill.
  EXPECT_EQ(filter_chip_fill("favorites", true, false, false), "yellow");
  EXPECT_EQ(filter_chip_fill("minecraft-version", true, true, true), "green");
  EXPECT_EQ(filter_chip_fill("adventure", true, false, false), "lavender");
  EXPECT_EQ(filter_chip_fill("fabric", false, true, true), "surface2");
  EXPECT_EQ(filter_chip_fill("fabric", false, false, true), "surface1");
  EXPECT_EQ(filter_chip_fill("fabric", false, false, false), "");

  // The step saturates at both ends of int, since signed overflow would be undefined behaviour.
  EXPECT_EQ(page_step(7, 1), 8);
  EXPECT_EQ(page_step(std::numeric_limits<int>::max(), 1), std::numeric_limits<int>::max());
  EXPECT_EQ(page_step(std::numeric_limits<int>::min(), -1), std::numeric_limits<int>::min());
}

// The content pages' scroll model: a 600 px page with a track of 584.
class PageScroll : public ::testing::Test {
 protected:
  void SetUp() override {
    // In manual mode the test drives the glide itself through step(), so no real timer decides the
    // result.
    scroller_.set_manual(true);
    // Time is read from now_, in milliseconds, and passes only when a case adds to it.
    scroller_.set_clock([this] { return now_; });
    scroller_.setProperty("consume_idle_wheel", true);  // the page always takes the wheel
    scroller_.set_view_height(600);
    scroller_.set_track_length(600 - 16);
    // With a view of 600 the largest offset is 3000 - 600 = 2400, the end that the cases below
    // clamp to.
    scroller_.set_content_height(3000);
  }
  // Declared before the scroller, so it outlives the clock callback that reads it.
  double now_ = 5000;
  ui::widgets::SmoothScroller scroller_;
};

// The blocks build on each other: each starts from the offset and content height the one before
// left behind, so their order matters.
TEST_F(PageScroll, WheelRulesAndTimeSteps) {
  // The first argument is the pixel delta, the second the angle delta. One notch of 120 becomes 40
  // px, but a pixel delta other than 0 is taken as it is.
  EXPECT_EQ(scroller_.wheel_pixels(0, -120), -40);
  EXPECT_EQ(scroller_.wheel_pixels(-7, -120), -7);

  // Eased: the target moves by -2 dy, clamped; the offset glides there.
  EXPECT_TRUE(scroller_.wheel(-40, false));
  EXPECT_EQ(scroller_.target(), 80);
  EXPECT_EQ(scroller_.position(), 0);
  now_ += 1;  // a step shorter than 4 ms counts as 4 ms
  scroller_.step();
  // A step covers the share 1 - 0.84^(60 t) of the way, with t in seconds. For 4 ms that is about
  // 4.1 % of 80, so roughly 3.3 px.
  EXPECT_NEAR(scroller_.position(), 80 * (1 - std::pow(0.84, 60 * 0.004)), 1e-9);
  EXPECT_TRUE(scroller_.wheel(-5000, false));
  // 80 + 2 * 5000 would be 10080; the target stops at the end of the content.
  EXPECT_EQ(scroller_.target(), 2400);
  // Recent input: the offset moves by -dy at once, without a glide.
  scroller_.jump_to(100);
  EXPECT_TRUE(scroller_.wheel(-30, true));
  EXPECT_EQ(scroller_.position(), 130);
  EXPECT_EQ(scroller_.target(), 130);
  EXPECT_FALSE(scroller_.active());

  // A popup freezes a running glide and swallows the wheel.
  scroller_.set_target(1000);
  scroller_.set_popup_open(true);
  // Freezing means the target is pulled back to where the offset stands, so nothing is left to
  // glide when the popup closes.
  EXPECT_EQ(scroller_.target(), scroller_.position());
  EXPECT_TRUE(scroller_.wheel(-40, false));
  EXPECT_EQ(scroller_.target(), scroller_.position());
  scroller_.set_popup_open(false);

  // Shrinking the content pulls the target back to the new end.
  scroller_.jump_to(2400);
  scroller_.set_content_height(1000);
  // The new end is 1000 - 600 = 400, well before the old target of 2400.
  EXPECT_EQ(scroller_.target(), 400);

  // Nothing to scroll: the wheel is taken and changes nothing; no thumb press.
  scroller_.set_content_height(500);
  scroller_.jump_to(0);
  // The true comes from consume_idle_wheel, set in SetUp: the wheel counts as handled even though
  // 500 px of content fit into 600.
  EXPECT_TRUE(scroller_.wheel(-40, false));
  EXPECT_EQ(scroller_.target(), 0);
  EXPECT_FALSE(scroller_.press(100));
}

TEST_F(PageScroll, ThumbNeverShorterThan32AndTrackPressCentres) {
  scroller_.set_content_height(600 * 100);
  // In proportion the thumb would be 584 * 600 / 60000 = 5.84 px, too short to grab, so the
  // minimum applies.
  EXPECT_EQ(scroller_.thumb_length(), 32);
  // A press on the track below the thumb centres the thumb on the pointer.
  ASSERT_TRUE(scroller_.press(300));
  EXPECT_NEAR(scroller_.thumb_top(), 300 - 16, 1e-9);
  // The press above has already started a drag, so this moves the thumb without another press, and
  // release() ends it.
  scroller_.move(10000);  // beyond the end: clamped
  EXPECT_EQ(scroller_.position(), scroller_.max_position());
  scroller_.release();
  EXPECT_FALSE(scroller_.dragging());
}

}  // namespace
