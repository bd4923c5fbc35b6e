#pragma once

#include <span>
#include <string_view>

namespace ui::widgets {

// One icon of the built-in set: a square viewbox of edge `viewbox`, an outline drawn
// with `stroke_base` viewbox units and a filled shape; either path may be empty.
struct IconEntry {
  std::string_view name;
  int viewbox;
  float stroke_base;
  std::string_view stroke_path;
  std::string_view fill_path;
};

// The whole set, sorted by name (byte order).
[[nodiscard]] std::span<const IconEntry> icon_table();

// Lookups by exact, case-sensitive name; an unknown name gives the empty icon
// (viewbox 512, stroke 32, no paths).
[[nodiscard]] int icon_viewbox(std::string_view name);
[[nodiscard]] std::string_view icon_stroke_path(std::string_view name);
[[nodiscard]] std::string_view icon_fill_path(std::string_view name);
[[nodiscard]] float icon_stroke_base(std::string_view name);

// Stroke width in logical pixels of an icon drawn at `size`.
[[nodiscard]] float icon_stroke_width(std::string_view name, double size);

}  // namespace ui::widgets
