/*
 * Checks the built-in icon table row by row against lists written out here, then the lookups by
 * name. The names, the kinds of path, the view boxes and the stroke widths are kept apart and
 * joined by name in the first test, so a new icon goes into the name list at its place and into
 * the other sets only where it differs from the default. The later tests look at the text of the
 * paths, at names the table does not hold and at how strokes scale. No state passes between the
 * tests, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "ui/widgets/icon_table.hpp"

using namespace ui::widgets;

namespace {

// The order counts: the first test compares row i of the table with entry i here, so a name in the
// wrong place also fails the rows it shifts. The list is sorted by character, a prefix before its
// longer forms, as in expand, expand-2, extension-puzzle.
const std::vector<std::string> kNames = {"about",
                                         "accessibility",
                                         "add",
                                         "add-circle",
                                         "aperture-outline",
                                         "apps-outline",
                                         "arrow-back-outline",
                                         "arrow-down-tray",
                                         "badge-check",
                                         "ban",
                                         "bell",
                                         "branch",
                                         "build",
                                         "chatbox-ellipses-outline",
                                         "checkmark-outline",
                                         "chevron-back",
                                         "chevron-down",
                                         "chevron-forward",
                                         "chevron-up",
                                         "circle-up",
                                         "cloud-download",
                                         "cloud-offline-outline",
                                         "code-slash-outline",
                                         "contrast",
                                         "copy-outline",
                                         "corner-down-left",
                                         "create-outline",
                                         "curseforge",
                                         "document-text",
                                         "download",
                                         "earth",
                                         "enter",
                                         "expand",
                                         "expand-2",
                                         "extension-puzzle",
                                         "eye-off",
                                         "file-tray-full-outline",
                                         "finger-print",
                                         "flag",
                                         "folder",
                                         "font",
                                         "gamepad",
                                         "github",
                                         "globe",
                                         "heart",
                                         "heart-outline",
                                         "house",
                                         "image",
                                         "images-outline",
                                         "issue",
                                         "java",
                                         "language",
                                         "link",
                                         "list",
                                         "lock",
                                         "logo-microsoft",
                                         "minecraft",
                                         "minus",
                                         "modrinth",
                                         "moon",
                                         "musical-notes",
                                         "package",
                                         "palette",
                                         "pause",
                                         "pause-circle-outline",
                                         "person-circle-outline",
                                         "play",
                                         "play-circle-outline",
                                         "play-skip-back",
                                         "play-skip-forward",
                                         "refresh",
                                         "repeat",
                                         "resize",
                                         "save",
                                         "search",
                                         "server",
                                         "settings",
                                         "share-social-outline",
                                         "shuffle",
                                         "speedometer",
                                         "star",
                                         "star-outline",
                                         "swap-horizontal-outline",
                                         "tag",
                                         "time",
                                         "trash",
                                         "user-add",
                                         "warning",
                                         "xmark"};

// Icons with a fill path and no stroke path. A name in neither this set nor kBoth is expected to
// be stroke only, so a new filled icon must be entered in one of the two.
const std::set<std::string> kFillOnly = {
    "curseforge",   "download", "expand-2", "eye-off",
    "finger-print", "flag",     "font",     "github",
    "heart",        "issue",    "java",     "logo-microsoft",
    "minecraft",    "minus",    "modrinth", "person-circle-outline",
    "play",         "search",   "star",     "xmark"};
// Icons that carry a fill and a stroke. A name must not stand in both sets: kFillOnly alone
// decides that no stroke is expected.
const std::set<std::string> kBoth = {"about",
                                     "build",
                                     "chatbox-ellipses-outline",
                                     "contrast",
                                     "create-outline",
                                     "earth",
                                     "gamepad",
                                     "palette",
                                     "play-circle-outline",
                                     "speedometer",
                                     "tag",
                                     "warning"};

// The box size in which an icon's path coordinates are given. Names without an entry fall through
// to 512: bell gives 24, search 640, heart 512.
int expected_viewbox(const std::string& n) {
  static const std::set<std::string> v24 = {
      "arrow-down-tray", "badge-check", "bell",  "corner-down-left",
      "minecraft",       "package",     "server"};
  static const std::set<std::string> v640 = {"download", "expand-2", "flag",   "github",
                                             "java",     "minus",    "search", "xmark"};
  if (v24.contains(n)) return 24;
  if (v640.contains(n)) return 640;
  if (n == "curseforge") return 32;
  if (n == "issue") return 16;
  if (n == "modrinth") return 593;
  return 512;
}

// Widths are in units of the icon's own box, so they go with its size: bell has 2 in a box of 24,
// ban has 48 in one of 512. Fill-only icons such as play fall through to 32 as well. The values
// are exact in a float, which lets the first test compare them with EXPECT_EQ.
float expected_stroke(const std::string& n) {
  static const std::set<std::string> w48 = {
      "arrow-back-outline", "ban", "chevron-back", "chevron-down", "chevron-forward", "chevron-up"};
  if (w48.contains(n)) return 48;
  if (n == "link") return 36;
  if (n == "bell" || n == "corner-down-left" || n == "package" || n == "server") return 2;
  if (n == "arrow-down-tray" || n == "badge-check") return 1.5f;
  return 32;
}

}  // namespace

TEST(IconTable, HoldsTheNamesInOrderWithTheirBoxesWidthsAndKinds) {
  auto table = icon_table();
  // Ends the test when the counts differ, since the loop indexes kNames by the table's size and
  // would run past its end if the table were longer.
  ASSERT_EQ(table.size(), kNames.size());
  for (size_t i = 0; i < table.size(); ++i) {
    const auto& e = table[i];
    const std::string name = kNames[i];
    SCOPED_TRACE(name);
    EXPECT_EQ(e.name, name);
    EXPECT_EQ(e.viewbox, expected_viewbox(name));
    EXPECT_EQ(e.stroke_base, expected_stroke(name));
    // The kind is read from which paths are non-empty. Together the two checks below also rule out
    // a row with no path: a name outside kFillOnly must have a stroke, one inside it a fill.
    const bool stroked = !e.stroke_path.empty();
    const bool filled = !e.fill_path.empty();
    EXPECT_EQ(filled, kFillOnly.contains(name) || kBoth.contains(name));
    EXPECT_EQ(stroked, !kFillOnly.contains(name));
  }
}

TEST(IconTable, QuotedRowsAndSharedPathsAreExact) {
  EXPECT_EQ(icon_stroke_path("chevron-down"), "M112 184L256 328L400 184");
  EXPECT_EQ(icon_fill_path("chevron-down"), "");
  EXPECT_EQ(icon_stroke_path("add"), "M256 112L256 400M400 256L112 256");
  // Icons that share a shape must give the same text, whether as two strokes or, for the star, as
  // the stroke of one and the fill of the other.
  EXPECT_EQ(icon_stroke_path("pause"), icon_stroke_path("pause-circle-outline"));
  EXPECT_EQ(icon_stroke_path("star-outline"), icon_fill_path("star"));
}

TEST(IconTable, EveryPathIsInTheAbsoluteGrammar) {
  // A plain decimal: digits are needed before the point and after it, and a plus sign or an
  // exponent does not match. So 0.5 passes, while .5 and 1e3 do not.
  const std::string n = "-?[0-9]+(?:\\.[0-9]+)?";
  const std::string two = n + " " + n;
  // Capital letters only, one space between numbers and nothing between commands. L takes one
  // point, Q two, C three and Z none; relative commands, H, V and arcs are not part of the
  // grammar.
  const std::regex command("M" + two + "|L" + two + "|C" + two + " " + two + " " + two + "|Q" +
                           two + " " + two + "|Z");
  for (const auto& e : icon_table()) {
    for (std::string_view path : {e.stroke_path, e.fill_path}) {
      // An empty path is allowed here, as an icon may be drawn by its fill or its stroke alone.
      if (path.empty()) continue;
      SCOPED_TRACE(std::string(e.name));
      EXPECT_EQ(path.front(), 'M');
      std::string rest(path);
      // Consume one command at a time; anything left over breaks the grammar.
      std::smatch m;
      // match_continuous ties the match to the start of the rest; without it the search would skip
      // over bad text to the next good command. "M112 184L256 328L400 184" is used up in three
      // turns. The loop also ends at the first text that is no command, which then stays in the
      // rest.
      while (!rest.empty() &&
             std::regex_search(rest, m, command, std::regex_constants::match_continuous)) {
        // The suffix becomes a string of its own before the rest is replaced. The match still
        // points into the old text after that, so it must not be read until the next search fills
        // it again.
        rest = m.suffix();
      }
      EXPECT_EQ(rest, "") << "unparsed tail";
    }
  }
}

TEST(IconTable, LookupsOfUnknownNamesGiveTheEmptyIcon) {
  // Names match exactly: other capitals or a trailing space make a name unknown. Such a name gets
  // the default box and width with no paths, so it draws nothing but still gives numbers that can
  // be used in a division.
  for (std::string_view name : {"", "Chevron-down", "CHEVRON-DOWN", "chevron-down ", "nothing"}) {
    SCOPED_TRACE(std::string(name));
    EXPECT_EQ(icon_viewbox(name), 512);
    EXPECT_EQ(icon_stroke_base(name), 32.0f);
    EXPECT_TRUE(icon_stroke_path(name).empty());
    EXPECT_TRUE(icon_fill_path(name).empty());
  }
}

TEST(IconTable, StrokeWidthScalesWithSize) {
  struct Case {
    const char* name;
    double size;
    float px;
  };
  // The width in pixels is the base times the size over the box: settings at 20 gives 32 * 20 /
  // 512 = 1.25, chevron-down 48 * 20 / 512 = 1.875, badge-check 1.5 * 20 / 24 = 1.25. An unknown
  // name is reckoned with the defaults. Bell's 1.666... has no exact float, so its expected value
  // is computed in double and rounded once.
  for (const auto& c :
       {Case{"settings", 20, 1.25f}, Case{"settings", 40, 2.5f}, Case{"chevron-down", 20, 1.875f},
        Case{"badge-check", 20, 1.25f}, Case{"bell", 20, static_cast<float>(2.0 * 20 / 24)},
        Case{"unknown", 20, 1.25f}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(icon_stroke_width(c.name, c.size), c.px);
  }
  EXPECT_NEAR(icon_stroke_width("bell", 20), 1.667, 0.001);
}
