#pragma once
// The four Catppuccin flavours and the colour roles the views read, computed
// as exact 32-bit ARGB values (alpha bytes are rounded once, here, rather than
// through QColor's floating-point alpha).

#include <array>
#include <cstdint>
#include <string_view>

namespace ui::theme {

using Argb = std::uint32_t;

enum class Flavor { Latte, Frappe, Macchiato, Mocha };

// The palette fields, in the order of the generated table.
enum class Swatch {
  base,
  blue,
  crust,
  flamingo,
  green,
  lavender,
  mantle,
  maroon,
  mauve,
  overlay0,
  overlay1,
  overlay2,
  peach,
  pink,
  red,
  rosewater,
  sapphire,
  sky,
  subtext0,
  subtext1,
  surface0,
  surface1,
  surface2,
  teal,
  text,
  yellow,
};
inline constexpr int kSwatchCount = 26;
using Palette = std::array<Argb, kSwatchCount>;

const Palette& palette_of(Flavor flavor);
inline Argb swatch(const Palette& palette, Swatch s) {
  return palette[static_cast<int>(s)];
}

// The stored name of a flavour ("Latte", "Frappe", "Macchiato", "Mocha").
std::string_view to_name(Flavor flavor);
// The name shown to the user ("Frappé" for Frappe).
std::string_view to_label(Flavor flavor);
// The stored name of a palette setting: "Frappé", as older settings wrote it,
// reads as "Frappe"; everything else is kept as it is.
std::string_view canonical_name(std::string_view name);
// Exact, case-sensitive: "Latte", "Frappe" (or "Frappé"), "Macchiato"; anything else Mocha.
Flavor flavor_from_name(std::string_view name);

// A byte from a 0..1 fraction: clamp(round(v * 255)), halves away from zero.
std::uint8_t to_byte(double fraction);
inline std::uint8_t alpha_of(Argb c) {
  return static_cast<std::uint8_t>(c >> 24);
}
// The colour with its alpha byte set from `alpha` (0..1).
Argb with_alpha(Argb colour, double alpha);
// The colour made `percent` % transparent: alpha multiplied by 1 - percent/100.
Argb faded(Argb colour, double percent);

inline constexpr Argb kTransparent = 0x00000000;

// Every colour role of the Theme global, in declaration order.
// clang-format off
#define PELMO_THEME_COLOUR_ROLES(X)                                                          \
  X(base) X(blue) X(layer1) X(layer_border) X(layer2) X(layer3) X(layer3_pressed)          \
  X(accent_outline) X(accent) X(crust) X(foreground) X(dialog_background) X(dialog_border) \
  X(flamingo) X(green) X(lavender) X(mantle) X(maroon) X(mauve) X(overlay0) X(overlay1)    \
  X(overlay2) X(peach) X(pink) X(red) X(rosewater) X(sapphire) X(contrast_border)          \
  X(danger) X(sheet) X(sheet_hover) X(sheet_pressed) X(sky) X(subtext0) X(subtext1)        \
  X(surface0) X(surface1) X(surface2) X(teal) X(text) X(on_accent) X(neutral) X(layer0)    \
  X(highlight) X(layer2_alt) X(muted) X(muted_alt) X(yellow) X(outline)                    \
  X(control_background) X(control_hover) X(control_border) X(account_microsoft)            \
  X(selected_background) X(nav_icon_active) X(secondary_text) X(account_offline)           \
  X(badge_fill) X(button_background) X(button_hover) X(nav_icon) X(selected_text)          \
  X(title_bar_background) X(search_field_background) X(switch_track) X(switch_knob)        \
  X(switch_border) X(account_yggdrasil) X(border) X(control_pressed) X(control_selected)    \
  X(tag_fabric) X(tag_neoforge) X(tag_quilt) X(tag_survival) X(tag_outline) X(badge_text)
// clang-format on

struct Roles {
#define PELMO_ROLE_FIELD(name) Argb name = kTransparent;
  PELMO_THEME_COLOUR_ROLES(PELMO_ROLE_FIELD)
#undef PELMO_ROLE_FIELD
  double control_radius = 0;
  double panel_radius = 0;
  bool operator==(const Roles&) const = default;
};

// The roles of the palette named `flavor_name` (as the Theme holds it) with or
// without high contrast.
Roles roles_for(std::string_view flavor_name, bool high_contrast);

}  // namespace ui::theme
