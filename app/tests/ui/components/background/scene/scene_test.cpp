/*
 * Checks the generated block world and the faces a Scene builds from it. The world functions give
 * a height for each column; update turns a camera depth and an aspect into faces ordered far to
 * near and, on request, into vertex and index lists. It returns true when it rebuilt, and what is
 * read afterwards stems from the last rebuild.
 */
#include "ui/components/background/scene.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "ui/components/background/world.hpp"

namespace {

namespace bg = ui::components::background;
using bg::scene::Face;
using bg::scene::Scene;

// The row of the block a face belongs to: its nearest corner.
int block_row(const Face& face) {
  float z = face.corners[0].z;
  for (const auto& c : face.corners) z = std::min(z, c.z);
  return static_cast<int>(z);
}

TEST(BackgroundWorld, HashAndNoiseAreZeroAtTheOriginWithSeedZero) {
  EXPECT_EQ(bg::world::hash01(0, 0, 0), 0.0);
  EXPECT_EQ(bg::world::value_noise(0, 0.0, 0.0), 0.0);
  const double h = bg::world::hash01(-5, 7, 24301);
  EXPECT_GE(h, 0.0);
  EXPECT_LT(h, 1.0);
}

TEST(BackgroundWorld, HeightsStayBetweenTwoAndSevenAndHeightTwoIsTwoBlocks) {
  int lowest = 100, highest = -1;
  std::pair<int, int> two{0, 0};
  bool found_two = false;
  for (int x = -80; x <= 80; ++x) {
    for (int z = -200; z <= 400; z += 3) {
      const int h = bg::world::terrain_height(x, z);
      lowest = std::min(lowest, h);
      highest = std::max(highest, h);
      if (h == 2 && !found_two) {
        two = {x, z};
        found_two = true;
      }
    }
  }
  EXPECT_EQ(lowest, 2);
  EXPECT_LE(highest, 7);
  ASSERT_TRUE(found_two);
  Scene scene;
  EXPECT_EQ(scene.column_height(two.first, two.second), 2);
  EXPECT_TRUE(scene.is_solid(two.first, 0, two.second));  // below y = 1 is ground
  // A column is solid up to and including its height: with height 2, blocks 1 and 2 are filled and
  // 3 is air.
  EXPECT_TRUE(scene.is_solid(two.first, 1, two.second));
  EXPECT_TRUE(scene.is_solid(two.first, 2, two.second));
  EXPECT_FALSE(scene.is_solid(two.first, 3, two.second));
  // Outside the cached columns the height is computed directly, and agrees.
  EXPECT_EQ(scene.column_height(500, 9), bg::world::terrain_height(500, 9));
}

TEST(BackgroundScene, RebuildsOnlyWhenTheRowTheAspectOrTheListsChange) {
  Scene scene;
  EXPECT_TRUE(scene.update(10.2f, 0.6f, false));
  // 10.2 and 10.9 share row 10, while 11.0 starts the next. An aspect change of 0.00009 is
  // ignored, one of 0.01 is not.
  EXPECT_FALSE(scene.update(10.9f, 0.6f, false));
  EXPECT_FALSE(scene.update(10.9f, 0.60009f, false));
  EXPECT_TRUE(scene.update(11.0f, 0.6f, false));
  EXPECT_TRUE(scene.update(11.0f, 0.61f, false));
  EXPECT_TRUE(scene.update(11.0f, 0.61f, true));
  EXPECT_FALSE(scene.update(11.5f, 0.61f, true));
}

TEST(BackgroundScene, FacesFadeWithDistanceAndAreDroppedAtTheEnds) {
  Scene scene;
  ASSERT_TRUE(scene.update(0.5f, 0.6f, false));
  ASSERT_FALSE(scene.faces().empty());
  struct Case {
    int row;  // dz = row - 0.5
    // At 1.5 and 65.5 ahead nothing has faded. At 92.5 ahead the mix is down to half of 0.55 while
    // the fill has lost 0.425, so the two fade by different shares.
    float fill, mix;
  } cases[] = {{2, 1.0f, 0.55f}, {66, 1.0f, 0.55f}, {93, 0.575f, 0.275f}};
  for (const Case& c : cases) {
    int seen = 0;
    for (const Face& f : scene.faces()) {
      if (block_row(f) != c.row) continue;
      ++seen;
      EXPECT_NEAR(f.fill_alpha, c.fill, 1e-5) << c.row;
      EXPECT_NEAR(f.edge_mix, c.mix, 1e-5) << c.row;
    }
    // Without this count a row that has no faces would pass unnoticed.
    EXPECT_GT(seen, 0) << c.row;
  }
  // 119.5 ahead and beyond: gone.
  for (const Face& f : scene.faces()) EXPECT_LT(block_row(f), 120);
  // Far rows come first.
  EXPECT_GE(block_row(scene.faces().front()), block_row(scene.faces().back()));

  // Less than 0.05 ahead: gone; 0.1 ahead: kept.
  Scene far;
  ASSERT_TRUE(far.update(0.97f, 0.6f, false));
  EXPECT_EQ(std::count_if(far.faces().begin(), far.faces().end(),
                          [](const Face& f) { return block_row(f) == 1; }),
            0);
  // A second scene is needed: 0.97 and 0.9 both lie in row 0, so another update of the first one
  // would not rebuild.
  Scene near;
  ASSERT_TRUE(near.update(0.9f, 0.6f, false));
  EXPECT_GT(std::count_if(near.faces().begin(), near.faces().end(),
                          [](const Face& f) { return block_row(f) == 1; }),
            0);
}

TEST(BackgroundScene, SideFacesLookTowardsTheCameraColumnOnly) {
  bool left_at_zero = false, right_at_minus_two = false;
  for (float depth : {0.0f, 37.0f, 150.0f, 1000.0f}) {
    Scene scene;
    scene.update(depth, 0.6f, false);
    for (const Face& f : scene.faces()) {
      const auto& c = f.corners;
      const bool side = c[0].x == c[1].x && c[1].x == c[2].x && c[2].x == c[3].x;
      if (!side) continue;
      // A left side climbs first (corners 0, 2), a right side goes forward first (1, 5).
      const bool left = c[1].y > c[0].y;
      // A left side lies at the block's own x, a right side at x + 1: a right side at x = -1
      // belongs to block -2.
      const int block_x = left ? static_cast<int>(c[0].x) : static_cast<int>(c[0].x) - 1;
      if (left) {
        // Column -1 is the camera's. Blocks from 0 on turn their left side to it and blocks up to
        // -2 their right side; the others would face away.
        EXPECT_GE(block_x, 0);
        left_at_zero |= block_x == 0;
      } else {
        EXPECT_LE(block_x, -2);
        right_at_minus_two |= block_x == -2;
      }
      EXPECT_NE(block_x, -1);
    }
  }
  // Both neighbouring columns must really occur, or the bounds above could hold for lack of faces.
  EXPECT_TRUE(left_at_zero);
  EXPECT_TRUE(right_at_minus_two);
}

TEST(BackgroundScene, GpuListsHoldFourVerticesSixIndicesAndTwentyFourOutlinePointsPerFace) {
  Scene scene;
  ASSERT_TRUE(scene.update(3.25f, 575.0f / 907.0f, true));
  const std::size_t faces = scene.faces().size();
  // The extra 4 vertices and 6 indices are the far quad, which has no outline. The 24 outline
  // points are six for each of a face's four sides.
  EXPECT_EQ(scene.fill_vertices().size(), 4 + 4 * faces);
  EXPECT_EQ(scene.fill_indices().size(), 6 + 6 * faces);
  EXPECT_EQ(scene.edge_vertices().size(), 24 * faces);
  // The far quad first, opaque, as two triangles.
  EXPECT_EQ(scene.fill_vertices()[0].alpha, 1.0f);
  EXPECT_EQ(scene.fill_vertices()[3].position, scene.far_quad()[3]);
  // The corners run row by row, not around the rim, so the triangles 0-1-2 and 1-3-2 share the
  // diagonal from 1 to 2.
  EXPECT_EQ(
      std::vector<std::uint32_t>(scene.fill_indices().begin(), scene.fill_indices().begin() + 6),
      (std::vector<std::uint32_t>{0, 1, 2, 1, 3, 2}));
  // The first outline segment runs from corner 0 to corner 1 of the first face.
  const auto& e = scene.edge_vertices();
  const auto& f = scene.faces()[0];
  EXPECT_EQ(e[0].position, f.corners[0]);
  EXPECT_EQ(e[0].other, f.corners[1]);
  EXPECT_EQ(e[1].side, -1.0f);
  EXPECT_EQ(e[2].position, f.corners[1]);
  EXPECT_EQ(e[5].side, -1.0f);
  // Without the lists they stay empty.
  ASSERT_TRUE(scene.update(3.25f, 575.0f / 907.0f, false));
  // Depth and aspect were unchanged, so dropping the list flag alone has to cause the rebuild that
  // empties these.
  EXPECT_TRUE(scene.fill_vertices().empty());
  EXPECT_TRUE(scene.edge_vertices().empty());
}

TEST(BackgroundScene, AHugeDepthSaturatesWithoutOverflow) {
  Scene scene;
  // 3.0e9 exceeds the largest 32-bit int, 2147483647, and converting such a float to that type is
  // undefined, so the row has to be limited first.
  EXPECT_TRUE(scene.update(3.0e9f, 0.6f, false));
  // Infinity may land on the same saturated row, where update returns false; built() accepts that
  // outcome.
  EXPECT_TRUE(scene.update(std::numeric_limits<float>::infinity(), 0.6f, false) || scene.built());
}

TEST(BackgroundScene, PremultipliedPacking) {
  using bg::scene::premultiply;
  EXPECT_EQ(premultiply(1, 1, 1, 1), 0xFFFFFFFFu);
  EXPECT_EQ(premultiply(0, 0, 0, 0.3f), 0x4D000000u);  // alpha 76.5 + 0.5 -> 77
  // Red in the lowest byte; each colour byte is value x alpha x 255 + 0.5.
  EXPECT_EQ(premultiply(1, 0.5f, 0, 0.5f), 0x80004080u);
}

}  // namespace
