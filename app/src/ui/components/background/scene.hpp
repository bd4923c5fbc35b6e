#pragma once
// What the animated background shows: an endless field of block columns and
// trees that the camera flies over, reduced at every block of travel to a
// back-to-front list of visible faces. Both renderers draw this list.
// Qt-free.
//
// World axes: x to the right, y up, z forward. The camera sits at
// (-0.5, 14.6, depth) and looks along +z with a 60 degree field of view.

#include <array>
#include <cstdint>
#include <unordered_set>
#include <vector>

namespace ui::components::background::scene {

inline constexpr float kCameraX = -0.5f;
inline constexpr float kCameraY = 14.6f;
inline constexpr float kHalfFovTan = 0.57735026f;  // tan 30 degrees
inline constexpr int kRows = 120;                  // rows ahead of the camera

struct Vec3 {
  float x = 0, y = 0, z = 0;
  bool operator==(const Vec3&) const = default;
};

struct Face {
  std::array<Vec3, 4> corners;
  float fill_alpha = 1;
  float edge_mix = 0;
};

// One outline vertex of the GPU lists: an end of a segment, the other end and
// the side it is pushed to.
struct EdgeVertex {
  Vec3 position;
  float mix;
  Vec3 other;
  float side;
};
static_assert(sizeof(EdgeVertex) == 32);

struct FillVertex {
  Vec3 position;
  float alpha;
};
static_assert(sizeof(FillVertex) == 16);

class Scene {
 public:
  Scene();

  // Rebuilds the face list when the camera entered another block row, the
  // aspect (height / width) changed or the GPU lists are asked for or no
  // longer; returns whether it did.
  bool update(float camera_depth, float aspect, bool gpu_lists);

  int column_height(std::int32_t x, std::int32_t z);
  bool is_solid(std::int32_t x, std::int32_t y, std::int32_t z);
  bool has_tree(std::int32_t x, std::int32_t z);

  const std::vector<Face>& faces() const { return faces_; }
  // The ground rectangle at the far plane: left-top, right-top, left-bottom, right-bottom.
  const std::array<Vec3, 4>& far_quad() const { return far_quad_; }
  const std::vector<FillVertex>& fill_vertices() const { return fill_vertices_; }
  const std::vector<std::uint32_t>& fill_indices() const { return fill_indices_; }
  const std::vector<EdgeVertex>& edge_vertices() const { return edge_vertices_; }
  bool built() const { return built_; }

 private:
  struct Block {
    std::int32_t x, y, z;
    bool operator==(const Block&) const = default;
  };
  struct BlockHash {
    std::size_t operator()(const Block& b) const noexcept;
  };

  void emit_block(std::int32_t x, std::int32_t y, std::int32_t z);
  void emit_face(std::int32_t x, std::int32_t y, std::int32_t z, const std::array<int, 4>& corners);

  std::vector<float> heights_;  // 128 rows x 164 columns, 0 = not computed
  std::unordered_set<Block, BlockHash> tree_blocks_;
  std::vector<Face> faces_;
  std::vector<FillVertex> fill_vertices_;
  std::vector<std::uint32_t> fill_indices_;
  std::vector<EdgeVertex> edge_vertices_;
  std::array<Vec3, 4> far_quad_{};
  bool built_ = false;
  std::int32_t camera_row_ = 0;
  float camera_depth_ = 0;  // as passed to the last rebuild
  float aspect_ = 0;
  bool gpu_lists_ = false;
};

// Whether a column lies in the widened view wedge of a camera at this depth.
bool column_in_view(std::int32_t x, std::int32_t z, float camera_depth);

// A colour (0..1 each) as a premultiplied RGBA word: red in the lowest byte.
std::uint32_t premultiply(float r, float g, float b, float alpha);

}  // namespace ui::components::background::scene
