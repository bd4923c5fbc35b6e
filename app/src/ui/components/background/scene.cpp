/*
 * Turns a camera depth into lists of visible block faces. Scene::update makes two passes over the
 * rows ahead: the first gathers tree blocks into a set, the second walks from the far row to the
 * near one and sends blocks through emit_block and emit_face. The first pass must be complete
 * before the second, because is_solid answers from that set as well as from the terrain heights.
 * Heights are cached in a ring of rows, so even asking for one may write to the scene.
 */
#include "ui/components/background/scene.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "ui/components/background/world.hpp"

namespace ui::components::background::scene {

namespace {

// More rows than the 121 from g to g + 120: crowns reach two rows out and a front face looks one
// row nearer, so rows g - 2 to g + 122 can be asked for.
constexpr int kRingRows = 128;
constexpr int kRingColumns = 164;
constexpr int kRingOffset = 79;  // column x is stored at x + 79
// The cache holds columns -79 to 84, which leaves room on both sides of this range for a crown (2
// columns) and the neighbour it is tested against (1 more).
constexpr int kMinColumn = -75;
constexpr int kMaxColumn = 74;

struct Offset {
  int dx, dy, dz;
};

// The blocks of a tree relative to (column x, column height + 1, row z), in
// the order their faces are appended.
constexpr std::array<Offset, 68> kTreeShape = [] {
  // The array size has to match the number of entries written. (0, 3, 0) occurs twice, in the
  // trunk and in the crown; the block set drops the duplicate, and that block is enclosed on all
  // sides, so it emits no face.
  std::array<Offset, 68> s{};
  std::size_t n = 0;
  for (int dy = 0; dy < 4; ++dy) s[n++] = {0, dy, 0};
  for (int dz = -1; dz <= 1; ++dz)
    for (int dx = -2; dx <= 2; ++dx) s[n++] = {dx, 4, dz};
  for (int dx = -1; dx <= 1; ++dx) s[n++] = {dx, 4, -2};
  for (int dx = -1; dx <= 1; ++dx) s[n++] = {dx, 4, 2};
  s[n++] = {-2, 4, -2};
  s[n++] = {2, 4, -2};
  s[n++] = {-2, 4, 2};
  s[n++] = {2, 4, 2};
  s[n++] = {2, 3, 2};
  s[n++] = {-2, 3, -2};
  s[n++] = {2, 3, -2};
  s[n++] = {-2, 3, 2};
  for (int dz = -1; dz <= 1; ++dz)
    for (int dx = -2; dx <= 2; ++dx) s[n++] = {dx, 3, dz};
  for (int dx = -1; dx <= 1; ++dx) s[n++] = {dx, 3, -2};
  for (int dx = -1; dx <= 1; ++dx) s[n++] = {dx, 3, 2};
  for (int dz = -1; dz <= 1; ++dz)
    for (int dx = -1; dx <= 1; ++dx) s[n++] = {dx, 5, dz};
  s[n++] = {0, 6, -1};
  s[n++] = {-1, 6, 0};
  s[n++] = {0, 6, 0};
  s[n++] = {1, 6, 0};
  s[n++] = {0, 6, 1};
  return s;
}();

// Corner lists of the five face kinds; corner i is (i & 1, (i >> 1) & 1, (i >> 2) & 1).
constexpr std::array<int, 4> kFront{0, 1, 3, 2};
// Neighbours in a list differ in one bit, so the corners walk around the square. The outline joins
// corner i to i + 1 and the fill splits from the first to the third corner; another order would
// cross the face.
constexpr std::array<int, 4> kLeft{0, 2, 6, 4};
constexpr std::array<int, 4> kRight{1, 5, 7, 3};
constexpr std::array<int, 4> kTop{2, 3, 7, 6};
constexpr std::array<int, 4> kBottom{0, 1, 5, 4};

// Saturates before the cast, since converting an out-of-range double to an integer is undefined.
// NaN gives 0.
std::int32_t floor_i32(float v) {
  if (std::isnan(v)) return 0;
  const double f = std::floor(static_cast<double>(v));
  if (f <= std::numeric_limits<std::int32_t>::min())
    return std::numeric_limits<std::int32_t>::min();
  if (f >= std::numeric_limits<std::int32_t>::max())
    return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(f);
}

// The second % makes negative rows wrap too: -1 gives -1 + 128 = 127, where a plain % would give a
// negative index.
int ring_row(std::int64_t z) {
  return static_cast<int>(((z % kRingRows) + kRingRows) % kRingRows);
}

std::uint8_t to_byte(double v) {
  return static_cast<std::uint8_t>(std::clamp(v * 255.0 + 0.5, 0.0, 255.0));
}

}  // namespace

// The casts to 32 bits keep a negative coordinate from filling the upper half of the word with
// ones.
std::size_t Scene::BlockHash::operator()(const Block& b) const noexcept {
  std::uint64_t h = static_cast<std::uint32_t>(b.x);
  h = h * 0x9E3779B97F4A7C15ull ^ static_cast<std::uint32_t>(b.y);
  h = h * 0x9E3779B97F4A7C15ull ^ static_cast<std::uint32_t>(b.z);
  return static_cast<std::size_t>(h ^ (h >> 29));
}

Scene::Scene() : heights_(kRingRows * kRingColumns, 0.0f) {}

// 0 can mean "not computed" because terrain heights start at 2. A slot does not record its row,
// and rows 128 apart share it. Columns outside the cache are computed at each call.
int Scene::column_height(std::int32_t x, std::int32_t z) {
  const std::int64_t column = static_cast<std::int64_t>(x) + kRingOffset;
  if (column < 0 || column >= kRingColumns) return world::terrain_height(x, z);
  float& slot = heights_[ring_row(z) * kRingColumns + column];
  if (slot == 0.0f) slot = static_cast<float>(world::terrain_height(x, z));
  return static_cast<int>(slot);
}

// The answer depends on the column alone, so both passes of update find the same trees. Ground of
// height 2 or 7 bears none; elsewhere about 7 columns in 10000 qualify.
bool Scene::has_tree(std::int32_t x, std::int32_t z) {
  const int h = column_height(x, z);
  if (h < 3 || h > 6) return false;
  if (world::hash01(x, z, 24301) >= 0.0007) return false;
  // A crown reaching level 14 of column -1 would stand in the camera's path.
  return std::none_of(kTreeShape.begin(), kTreeShape.end(), [&](const Offset& o) {
    return static_cast<std::int64_t>(x) + o.dx == -1 && h + o.dy == 13;
  });
}

bool Scene::is_solid(std::int32_t x, std::int32_t y, std::int32_t z) {
  if (y < 1) return true;
  if (y <= column_height(x, z)) return true;
  return tree_blocks_.contains(Block{x, y, z});
}

// The extra width keeps trees whose trunk is outside the wedge but whose crown reaches in. In the
// nearest row d is 0 and r is 3, which admits columns -7 to 5, six on each side of the camera's
// column -1.
bool column_in_view(std::int32_t x, std::int32_t z, float camera_depth) {
  const std::int64_t d = static_cast<std::int64_t>(z) - floor_i32(camera_depth) - 1;
  const double r = static_cast<double>(std::max<std::int64_t>(0, d)) * kHalfFovTan + 3.0;
  return x - 3 <= r - 0.5 && -0.5 - r <= x + 4;
}

bool Scene::update(float camera_depth, float aspect, bool gpu_lists) {
  const std::int32_t g = floor_i32(camera_depth);
  if (built_ && g == camera_row_ && std::abs(aspect - aspect_) <= 0.0001f &&
      gpu_lists == gpu_lists_) {
    return false;
  }
  // This depth also sets the fades and the far quad, which then stay fixed until the next rebuild:
  // going from 10.2 to 10.9 changes nothing, reaching 11.0 does.
  camera_row_ = g;
  camera_depth_ = camera_depth;
  aspect_ = aspect;
  gpu_lists_ = gpu_lists;
  built_ = true;

  // The row of g - 8 is reused for the new far row g + 120.
  const int reused = ring_row(static_cast<std::int64_t>(g) - 8);
  std::fill_n(heights_.begin() + reused * kRingColumns, kRingColumns, 0.0f);

  tree_blocks_.clear();
  faces_.clear();
  fill_vertices_.clear();
  fill_indices_.clear();
  edge_vertices_.clear();

  // The quad spans the view at 120 units: half its width is 120 * tan 30 = 69.28 around x = -0.5.
  // With aspect 0.5 its lower edge is 14.6 - 34.64 = -20.04.
  const float zf = camera_depth + static_cast<float>(kRows);
  const float yb = kCameraY - aspect * kRows * kHalfFovTan;
  far_quad_ = {Vec3{-69.78203f, kCameraY, zf}, Vec3{68.78203f, kCameraY, zf},
               Vec3{-69.78203f, yb, zf}, Vec3{68.78203f, yb, zf}};
  if (gpu_lists) {
    for (const Vec3& corner : far_quad_) fill_vertices_.push_back({corner, 1.0f});
    fill_indices_.insert(fill_indices_.end(), {0, 1, 2, 1, 3, 2});
  }

  // A huge depth saturates; the rows then stop at the largest i32.
  const std::int64_t last = std::min<std::int64_t>(static_cast<std::int64_t>(g) + kRows,
                                                   std::numeric_limits<std::int32_t>::max());
  // Row g is included although it is not drawn, as its crowns can hide faces of the next rows. The
  // 64-bit counter lets the loop end when last is the largest i32.
  for (std::int64_t z64 = g; z64 <= last; ++z64) {
    const auto z = static_cast<std::int32_t>(z64);
    for (std::int32_t x = kMinColumn; x <= kMaxColumn; ++x) {
      if (!column_in_view(x, z, camera_depth) || !has_tree(x, z)) continue;
      const int h = column_height(x, z);
      for (const Offset& o : kTreeShape)
        tree_blocks_.insert(Block{x + o.dx, h + 1 + o.dy, z + o.dz});
    }
  }

  for (std::int64_t z64 = last; z64 >= static_cast<std::int64_t>(g) + 1; --z64) {
    const auto z = static_cast<std::int32_t>(z64);
    for (std::int32_t x = kMinColumn; x <= kMaxColumn; ++x) {
      if (!column_in_view(x, z, camera_depth)) continue;
      const int top = column_height(x, z);
      int low = std::min(top, column_height(x, z - 1));
      // The neighbour towards the camera's column.
      if (x >= 1) low = std::min(low, column_height(x - 1, z));
      if (x <= -2) low = std::min(low, column_height(x + 1, z));
      // Blocks below the lower neighbour are hidden. With top 6 and neighbours 4 and 5 the loop
      // runs from 4 to 6; starting at low itself keeps the top block when all heights are equal.
      const int start = low < 2 ? 1 : low;
      for (int y = start; y <= top; ++y) emit_block(x, y, z);
      if (has_tree(x, z)) {
        for (const Offset& o : kTreeShape) emit_block(x + o.dx, top + 1 + o.dy, z + o.dz);
      }
    }
  }
  return true;
}

// Only sides that can face the camera at (-0.5, 14.6) are tested. Column -1 contains the camera
// and shows neither side; block 14 spans its height and shows neither top nor bottom.
void Scene::emit_block(std::int32_t x, std::int32_t y, std::int32_t z) {
  if (!is_solid(x, y, z - 1)) emit_face(x, y, z, kFront);
  if (x >= 0 && !is_solid(x - 1, y, z)) emit_face(x, y, z, kLeft);
  if (x <= -2 && !is_solid(x + 1, y, z)) emit_face(x, y, z, kRight);
  if (y <= 13 && !is_solid(x, y + 1, z)) emit_face(x, y, z, kTop);
  if (y >= 15 && !is_solid(x, y - 1, z)) emit_face(x, y, z, kBottom);
}

void Scene::emit_face(std::int32_t x, std::int32_t y, std::int32_t z,
                      const std::array<int, 4>& corners) {
  const double dz = static_cast<double>(z) - camera_depth_;
  if (dz < 0.05) return;
  // The fade starts at a distance of 65.5 and is complete at 119.5, where faces are dropped.
  // Halfway, at 92.5, fill_alpha is 0.575 and edge_mix 0.275.
  const double fade = std::clamp((0.5 + dz - 66.0) / 54.0, 0.0, 1.0);
  if (fade >= 1.0) return;
  Face face;
  face.fill_alpha = static_cast<float>(1.0 - 0.85 * fade);
  face.edge_mix = static_cast<float>((1.0 - fade) * 0.55);
  for (std::size_t i = 0; i < 4; ++i) {
    const int c = corners[i];
    face.corners[i] = Vec3{static_cast<float>(x + (c & 1)), static_cast<float>(y + ((c >> 1) & 1)),
                           static_cast<float>(z + ((c >> 2) & 1))};
  }
  faces_.push_back(face);
  if (!gpu_lists_) return;

  // Taken before the four corners are appended, so the indices point at this face's own vertices.
  const auto b = static_cast<std::uint32_t>(fill_vertices_.size());
  for (const Vec3& corner : face.corners) fill_vertices_.push_back({corner, face.fill_alpha});
  fill_indices_.insert(fill_indices_.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
  // Two triangles per segment; the outline shader pushes each vertex to its side.
  for (std::size_t i = 0; i < 4; ++i) {
    const Vec3& a = face.corners[i];
    const Vec3& n = face.corners[(i + 1) % 4];
    const float m = face.edge_mix;
    // At n the partner is a, so the direction is reversed and side 1 of n lies across from side 1
    // of a. The two triangles share that diagonal.
    edge_vertices_.insert(
        edge_vertices_.end(),
        {EdgeVertex{a, m, n, 1.0f}, EdgeVertex{a, m, n, -1.0f}, EdgeVertex{n, m, a, 1.0f},
         EdgeVertex{a, m, n, 1.0f}, EdgeVertex{n, m, a, 1.0f}, EdgeVertex{n, m, a, -1.0f}});
  }
}

// Half-transparent white gives 127.5 + 0.5 = 128 in all four bytes, 0x80808080.
std::uint32_t premultiply(float r, float g, float b, float alpha) {
  const double a = alpha;
  const std::uint32_t rr = to_byte(r * a);
  const std::uint32_t gg = to_byte(g * a);
  const std::uint32_t bb = to_byte(b * a);
  const std::uint32_t aa = to_byte(a);
  return rr | (gg << 8) | (bb << 16) | (aa << 24);
}

}  // namespace ui::components::background::scene
