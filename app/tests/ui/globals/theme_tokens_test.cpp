// The Theme's design tokens as the markup reads them: each by name with its
// value, and every easing curve a list that `easing.bezierCurve` takes.

#include <gtest/gtest.h>

#include <QMetaProperty>
#include <QVariantList>

#include <map>
#include <string>
#include <vector>

#include "testing/fixtures.hpp"
#include "ui/globals/ui_globals.hpp"

using namespace ui::globals;

namespace {

// Reads the tokens through the meta-object instead of C++ accessors, so the tests find tokens by
// prefix and notice one that was added without an expected value.
class ThemeTokensTest : public ::testing::Test {
 protected:
  // The Theme's constant members whose names start with `prefix`, read as QML reads them.
  std::map<std::string, QVariant> tokens(const std::string& prefix) {
    std::map<std::string, QVariant> found;
    const QMetaObject* meta = globals.theme().metaObject();
    // Starting at propertyOffset() skips the properties inherited from the base classes.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
      const QMetaProperty property = meta->property(i);
      const std::string name = property.name();
      if (!name.starts_with(prefix)) continue;
      // A constant property has no change signal, so a binding in the markup reads it once and
      // keeps that value. A token that is not constant is reported but still collected.
      EXPECT_TRUE(property.isConstant()) << name;
      found[name] = property.read(&globals.theme());
    }
    return found;
  }

  // Every token of `prefix` has the value of `expected`, and none is left unchecked.
  void expect_ints(const std::string& prefix, const std::map<std::string, int>& expected) {
    const auto found = tokens(prefix);
    for (const auto& [name, value] : found) {
      // Has to be an ASSERT: it leaves the function before expected.at(name), which throws for a
      // name that is not in the map.
      ASSERT_TRUE(expected.contains(name)) << "unchecked token " << name;
      // Checked apart from the value because toInt() converts: a double 30.0 or the text "30"
      // would also give 30.
      EXPECT_EQ(value.metaType(), QMetaType::fromType<int>()) << name;
      EXPECT_EQ(value.toInt(), expected.at(name)) << name;
    }
    // Covers the other direction. Every name found is in expected by now, so equal sizes mean that
    // no expected token is missing.
    EXPECT_EQ(found.size(), expected.size());
  }

  // Declared before the globals so that the temporary home outlives them.
  pelmo_testing::TempHome home;
  UiGlobals globals{UiGlobals::Options{.watch_desktop = false}};
};

TEST_F(ThemeTokensTest, DurationsKeepTheirMilliseconds) {
  expect_ints("duration_", {{"duration_instant", 30},
                            {"duration_flash", 50},
                            {"duration_stagger", 60},
                            {"duration_leave", 80},
                            {"duration_fast", 100},
                            {"duration_quick", 120},
                            {"duration_short", 150},
                            {"duration_slide", 160},
                            {"duration_normal", 200},
                            {"duration_medium", 250},
                            {"duration_long", 300},
                            {"duration_entrance", 330},
                            {"duration_pop", 350},
                            {"duration_slow", 400},
                            {"duration_slower", 600}});
}

TEST_F(ThemeTokensTest, TextSizesKeepTheirPixels) {
  expect_ints("font_size_", {{"font_size_micro", 9},
                             {"font_size_caption", 10},
                             {"font_size_small", 11},
                             {"font_size_label", 12},
                             {"font_size_body", 13},
                             {"font_size_emphasis", 14},
                             {"font_size_subtitle", 15},
                             {"font_size_title", 16},
                             {"font_size_dialog_title", 17},
                             {"font_size_page_title", 18},
                             {"font_size_heading", 20},
                             {"font_size_headline", 22}});
}

TEST_F(ThemeTokensTest, SpacingAndRadiiKeepTheirPixels) {
  expect_ints("spacing_", {{"spacing_hairline", 1},
                           {"spacing_tight", 2},
                           {"spacing_small", 4},
                           {"spacing_compact", 6},
                           {"spacing_normal", 8},
                           {"spacing_relaxed", 10},
                           {"spacing_large", 12},
                           {"spacing_section", 16},
                           {"spacing_page", 24}});
  // Radii have their own prefix and so need their own call; each call compares counts within its
  // prefix only.
  expect_ints("radius_", {{"radius_small", 4},
                          {"radius_compact", 6},
                          {"radius_normal", 8},
                          {"radius_relaxed", 10},
                          {"radius_large", 12},
                          {"radius_frame", 16}});
}

TEST_F(ThemeTokensTest, CurvesAreBezierListsWithTheirPoints) {
  // Each row is x1, y1, x2, y2 and the end point 1, 1; the start at 0, 0 is implied. A y value may
  // lie outside 0 to 1: the 1.56 in ease_out_back carries the motion past its target before it
  // settles.
  const std::map<std::string, std::vector<double>> expected = {
      {"ease_standard", {0.25, 0.1, 0.25, 1, 1, 1}},
      {"ease_in_out", {0.42, 0, 0.58, 1, 1, 1}},
      {"ease_out", {0, 0, 0.58, 1, 1, 1}},
      {"ease_out_quad", {0.5, 1, 0.89, 1, 1, 1}},
      {"ease_out_cubic", {0.215, 0.61, 0.355, 1, 1, 1}},
      {"ease_out_quart", {0.25, 1, 0.5, 1, 1, 1}},
      {"ease_out_quint", {0.22, 1, 0.36, 1, 1, 1}},
      {"ease_out_soft", {0.33, 1, 0.68, 1, 1, 1}},
      {"ease_out_back", {0.34, 1.56, 0.64, 1, 1, 1}},
      {"ease_in_cubic", {0.55, 0.055, 0.675, 0.19, 1, 1}},
      {"ease_page_enter", {0, 0.65, 0.26, 1, 1, 1}},
      {"ease_page_leave", {0.65, 0, 1, 0.42, 1, 1}},
      {"ease_overlay_enter", {0, 0.47, 0.25, 1, 1, 1}},
      {"ease_overlay_leave", {0.47, 0, 1, 0.75, 1, 1}},
      {"ease_hover", {0, 0.43, 0.25, 1, 1, 1}},
      {"ease_switch", {0, 0.6, 0.32, 0.99, 1, 1}},
      {"ease_window_exit", {0, 0.74, 0.65, 1, 1, 1}},
  };
  const auto found = tokens("ease_");
  // The loop below visits only tokens that exist, so this count is what catches an expected curve
  // that is missing.
  EXPECT_EQ(found.size(), expected.size());
  for (const auto& [name, value] : found) {
    ASSERT_TRUE(expected.contains(name)) << "unchecked token " << name;
    // What QML's easing takes: whole segments of two control points and an
    // end point, the last segment ending where the curve ends.
    const QVariantList list = value.toList();
    // Stops before list.size() - 2 and last() index into an empty list. The length check alone
    // would not help, since 0 % 6 is 0 as well.
    ASSERT_FALSE(list.isEmpty()) << name;
    EXPECT_EQ(list.size() % 6, 0) << name;
    EXPECT_EQ(list[list.size() - 2].toDouble(), 1.0) << name;
    EXPECT_EQ(list.last().toDouble(), 1.0) << name;
    std::vector<double> points;
    for (const QVariant& point : list) {
      EXPECT_EQ(point.metaType(), QMetaType::fromType<double>()) << name;
      points.push_back(point.toDouble());
    }
    // Compares the doubles exactly, without a tolerance, so a token has to hold the same decimal
    // values as the table and not a rounded result.
    EXPECT_EQ(points, expected.at(name)) << name;
  }
}

}  // namespace
