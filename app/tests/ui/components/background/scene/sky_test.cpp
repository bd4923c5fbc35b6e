/*
 * Checks the faint lines of the sky: first the integer arithmetic that adds line families to a
 * pixel, then whole images for dark and light. In those only alpha carries the pattern, over a
 * fixed white or black. The images are also laid on a base colour and saved for viewing.
 */
#include "ui/components/background/sky.hpp"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>

#include "pelmo_build_paths.h"
#include "ui/components/background/scene.hpp"

namespace {

namespace bg = ui::components::background;

TEST(BackgroundSky, FamiliesAccumulateWithFallingStrength) {
  const int expected[] = {114, 100, 86, 72, 58, 44};
  for (int f = 0; f < 6; ++f) EXPECT_EQ(bg::sky::family_strength(f), expected[f]) << f;
  // Each step closes part of the gap to 255: 255 x 255 x 114 / 65536 = 113.1, cut to 113. From 250
  // the gap is only 5.
  EXPECT_EQ(bg::sky::accumulate(0, 255, 114), 113);
  EXPECT_EQ(bg::sky::accumulate(250, 255, 114), 252);  // integer arithmetic: + 145350 / 65536
  // Above the fade one such pixel is black (light) or white (dark) at 0.3 x 113 / 255.
  EXPECT_EQ(bg::scene::premultiply(0, 0, 0, 0.3f * 113 / 255), 0x22000000u);
  // 0.3 x 113 + 0.5 = 34.4, cut to 34, or 0x22.
  EXPECT_EQ(bg::scene::premultiply(1, 1, 1, 0.3f * 113 / 255), 0x22222222u);
}

// A failed assertion in here returns from this helper only; the calling test carries on.
void save(const bg::sky::Image& sky, QColor base, const char* name) {
  QImage image(reinterpret_cast<const uchar*>(sky.pixels.data()), sky.width, sky.height,
               QImage::Format_RGBA8888_Premultiplied);
  QImage shown(sky.width, sky.height, QImage::Format_ARGB32_Premultiplied);
  shown.fill(base);
  {
    QPainter painter(&shown);
    painter.drawImage(0, 0, image);
  }
  QDir().mkpath(PELMO_SCREENSHOT_DIR);
  ASSERT_TRUE(shown.save(QStringLiteral(PELMO_SCREENSHOT_DIR "/") + QLatin1String(name)));
}

TEST(BackgroundSky, LinesAreFaintGreyscaleAndFadeOutDownTheWindow) {
  const std::uint32_t w = 907, h = 575;
  for (bool dark : {true, false}) {
    const auto sky = bg::sky::draw(w, h, 1.08f, dark);
    ASSERT_EQ(sky.pixels.size(), std::size_t{w} * h);
    // For h = 575 this is 348.5 + 40.25 = 388.7, so rows from 389 down must be empty.
    const double fade_end = h / 1.65 - 0.07 * h + 0.14 * h;
    std::size_t lit = 0;
    for (std::uint32_t y = 0; y < h; ++y) {
      for (std::uint32_t x = 0; x < w; ++x) {
        const std::uint32_t p = sky.pixels[y * w + x];
        const std::uint32_t a = p >> 24;
        if (y >= fade_end) {
          ASSERT_EQ(p, 0u) << x << "," << y;
        }
        ASSERT_LE(a, 77u);
        // Premultiplied white has each colour byte equal to alpha, while black stays 0 at any
        // alpha.
        const std::uint32_t grey = dark ? a : 0;
        ASSERT_EQ(p & 0xFFFFFF, grey | grey << 8 | grey << 16) << x << "," << y;
        lit += a > 0;
      }
    }
    EXPECT_GT(lit, 1000u);
    save(sky, dark ? QColor(0x1e, 0x1e, 0x2e) : QColor(0xef, 0xf1, 0xf5),
         dark ? "sky-dark.png" : "sky-light.png");
  }
  const auto tiny = bg::sky::draw(0, 0, 1.0f, true);
  EXPECT_EQ(tiny.width, 1u);
  EXPECT_EQ(tiny.pixels.size(), 1u);
}

}  // namespace
