/*
 * Builds terrain from a seeded integer hash: value_noise blends the hashes of four neighbouring
 * corners, and terrain_height adds a broad and a fine layer of it. Nothing is stored, so a height
 * depends only on its coordinates.
 */
#include "ui/components/background/world.hpp"

#include <cmath>
#include <limits>

namespace ui::components::background::world {

namespace {

// floor() as an i32 that saturates; NaN gives 0.
std::int32_t floor_i32(double v) {
  if (std::isnan(v)) return 0;
  const double f = std::floor(v);
  if (f <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) {
    return std::numeric_limits<std::int32_t>::min();
  }
  if (f >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
    return std::numeric_limits<std::int32_t>::max();
  }
  return static_cast<std::int32_t>(f);
}

// The slope is 0 at both ends, so neighbouring noise cells join without a crease; 0.25 gives
// 0.15625.
double smooth(double t) {
  return (3.0 - 2.0 * t) * t * t;
}

// Unsigned arithmetic is needed here: the products overflow by design, and signed overflow would
// be undefined.
std::uint32_t hash_bits(std::uint32_t x, std::uint32_t z, std::uint32_t seed) {
  std::uint32_t h = ((x * 374761393u) ^ (z * 668265263u)) + seed;
  h ^= h >> 13;
  h *= 1274126177u;
  h ^= h >> 16;
  return h;
}

}  // namespace

double hash01(std::int32_t x, std::int32_t z, std::uint32_t seed) {
  return static_cast<double>(
             hash_bits(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(z), seed)) /
         4294967296.0;
}

double value_noise(std::uint32_t seed, double x, double z) {
  const std::int32_t x0 = floor_i32(x);
  const std::int32_t z0 = floor_i32(z);
  // The neighbours wrap like the hash does, so the largest i32 has one too.
  const auto ux = static_cast<std::uint32_t>(x0);
  const auto uz = static_cast<std::uint32_t>(z0);
  const double a = hash_bits(ux, uz, seed) / 4294967296.0;
  const double b = hash_bits(ux + 1, uz, seed) / 4294967296.0;
  const double c = hash_bits(ux, uz + 1, seed) / 4294967296.0;
  const double d = hash_bits(ux + 1, uz + 1, seed) / 4294967296.0;
  const double tx = smooth(x - x0);
  const double tz = smooth(z - z0);
  // Reduces to a, b, c or d exactly at the matching corner, so cells that share an edge agree on
  // it.
  return a + (b - a) * tx + (c - a) * tz + (d - b - c + a) * tx * tz;
}

int terrain_height(std::int32_t x, std::int32_t z) {
  const double broad = value_noise(113, x / 14.0, z / 14.0);
  const double detail = value_noise(58, x / 4.5, z / 4.5);
  // The float 2.2 widened to double is slightly more than the double 2.2; another literal could
  // move a height that sits on a rounding edge.
  const double amplitude = static_cast<double>(2.2f);
  // Ranges from 1.2 to 6.8. A broad value of 0.75 and a detail of 0.5 give 4 + 1.1 = 5.1, height
  // 5; everything that rounds below 3 becomes flat ground at 2.
  const double v = (detail - 0.5) * 1.2 + ((broad - 0.5) * 2.0 * amplitude + 4.0);
  const double h = std::round(v);
  if (h < 3.0) return 2;
  if (h > 7.0) return 7;
  return static_cast<int>(h);
}

}  // namespace ui::components::background::world
