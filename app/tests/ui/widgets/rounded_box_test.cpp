// The rounded box against the toolkit's rectangle of the same look, drawn by
// the software renderer side by side: the same pixels, however the box is
// placed, faded, clipped, scaled or turned, and through a fading colour.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QQuickItem>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "testing/fixtures.hpp"
#include "ui/widgets/rounded_box.hpp"
#include "widget_gallery.hpp"

using widget_gallery::channel_gap;
using widget_gallery::Page;
using widget_gallery::screenshot_path;

namespace {

// Pixels of the left half that differ from the right half's by more than `gap`.
int differing(const QImage& shot, int gap = 0) {
  const int half = shot.width() / 2;
  int count = 0;
  for (int y = 0; y < shot.height(); ++y) {
    for (int x = 0; x < half; ++x)
      count += channel_gap(shot.pixel(x, y), shot.pixel(x + half, y)) > gap ? 1 : 0;
  }
  return count;
}

}  // namespace

TEST(RoundedBoxDrawing, MatchesTheRectangleOfTheSameLook) {
  pelmo_testing::TempHome home;
  struct Case {
    const char* name;
    QVariantMap holder;
  };
  const Case cases[] = {
      {"plain", {}},
      {"faded", {{"holder_opacity", 0.7}}},
      {"clipped", {{"holder_clips", true}}},
      {"halved", {{"holder_scale", 0.5}}},
      {"turned", {{"holder_rotation", 30}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Page page("RoundedBoxPage.qml", c.holder);
    ASSERT_TRUE(page.errors().isEmpty()) << page.errors().toStdString();
    ASSERT_TRUE(page.show());
    const QImage shot = page.grab();
    EXPECT_TRUE(
        shot.save(screenshot_path((std::string("rounded-box-") + c.name + ".png").c_str())));
    if (c.holder.contains("holder_rotation")) {
      // Turned, the box's place comes in single precision: a few edge pixels
      // blend a step apart.
      EXPECT_LE(differing(shot, 2), 10);
      EXPECT_EQ(differing(shot, 16), 0);
    } else {
      EXPECT_EQ(differing(shot), 0);
    }
  }
}

// A colour that fades draws a new look every frame, more looks than the
// boxes keep corners for: each frame still shows the colour of that frame.
TEST(RoundedBoxDrawing, FollowsAColourThroughMoreLooksThanItKeeps) {
  pelmo_testing::TempHome home;
  Page page("RoundedBoxPage.qml");
  ASSERT_TRUE(page.errors().isEmpty()) << page.errors().toStdString();
  ASSERT_TRUE(page.show());
  for (int step = 0; step <= 64; ++step) {
    SCOPED_TRACE(step);
    page.root()->setProperty("tone", QColor::fromRgb(128 + step, 128, 200 - step));
    if (step % 16 == 0) {
      EXPECT_EQ(differing(page.grab()), 0);
    } else {
      page.settle();
    }
  }
  page.root()->setProperty("tone", QColor::fromRgb(128, 128, 200));
  EXPECT_EQ(differing(page.grab()), 0);
}
