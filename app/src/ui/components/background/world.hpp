#pragma once
// The procedural terrain under the background camera: a hash, value noise and
// the column heights they give. The same world every run; Qt-free.

#include <cstdint>

namespace ui::components::background::world {

// A value in [0, 1) for a column and a seed (32-bit wrap-around arithmetic).
double hash01(std::int32_t x, std::int32_t z, std::uint32_t seed);

// Smooth noise between the hashed values at the integer corners around (x, z).
double value_noise(std::uint32_t seed, double x, double z);

// Height of the block column at (x, z): solid from y = 1 up to it, 2..7.
int terrain_height(std::int32_t x, std::int32_t z);

}  // namespace ui::components::background::world
