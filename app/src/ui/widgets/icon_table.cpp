/*
 * Answers icon lookups from a table built at compile time; the accessors by name go through find,
 * which returns a reference to static data and never fails.
 */
#include "ui/widgets/icon_table.hpp"

#include <algorithm>
#include <array>

namespace ui::widgets {

namespace {

constexpr IconEntry kIcons[] = {
#include "ui/widgets/icon_table_data.inc"
};

// The viewbox is not zero because icon_stroke_width divides by it: at size 24 this entry gives 32
// * 24 / 512 = 1.5.
constexpr IconEntry kNoIcon{{}, 512, 32.0f, {}, {}};

const IconEntry& find(std::string_view name) {
  // Binary search, so an entry out of byte order could be missed. An absent name lands on its
  // successor or the end, hence the check for equality.
  const auto* it =
      std::lower_bound(std::begin(kIcons), std::end(kIcons), name,
                       [](const IconEntry& e, std::string_view n) { return e.name < n; });
  return it != std::end(kIcons) && it->name == name ? *it : kNoIcon;
}

}  // namespace

std::span<const IconEntry> icon_table() {
  return kIcons;
}

int icon_viewbox(std::string_view name) {
  return find(name).viewbox;
}
std::string_view icon_stroke_path(std::string_view name) {
  return find(name).stroke_path;
}
std::string_view icon_fill_path(std::string_view name) {
  return find(name).fill_path;
}
float icon_stroke_base(std::string_view name) {
  return find(name).stroke_base;
}

float icon_stroke_width(std::string_view name, double size) {
  const auto& e = find(name);
  return static_cast<float>(static_cast<double>(e.stroke_base) * size / e.viewbox);
}

}  // namespace ui::widgets
