/*
 * Maps a palette name and the contrast setting to the full set of colour roles. A name is first
 * brought to its plain spelling, then resolved to a flavor whose swatches fill the roles, some of
 * them faded or replaced for high contrast. The functions keep no state, and a name that is not
 * recognised resolves to Mocha.
 */
#include "theme_palette.hpp"

#include <algorithm>
#include <cmath>

namespace ui::theme {

namespace {

// Indexed by the Flavor value, so the included rows must stand in the order of the enumerators.
constexpr Palette kPalettes[4] = {
#include "catppuccin_palette.inc"
};

constexpr Argb kWhite = 0xFFFFFFFF;
constexpr Argb kBlack = 0xFF000000;

}  // namespace

const Palette& palette_of(Flavor flavor) {
  return kPalettes[static_cast<int>(flavor)];
}

std::string_view to_name(Flavor flavor) {
  switch (flavor) {
    case Flavor::Latte:
      return "Latte";
    case Flavor::Frappe:
      return "Frappe";
    case Flavor::Macchiato:
      return "Macchiato";
    case Flavor::Mocha:
      return "Mocha";
  }
  // Reached by a value outside the enumerators; the fallback matches flavor_from_name().
  return "Mocha";
}

std::string_view to_label(Flavor flavor) {
  return flavor == Flavor::Frappe ? std::string_view("Frappé") : to_name(flavor);
}

// Other names come back unchanged, known or not, as a view of the caller's text, which must
// outlive the result.
std::string_view canonical_name(std::string_view name) {
  return name == "Frappé" ? std::string_view("Frappe") : name;
}

// The match is case-sensitive: "latte" gives Mocha.
Flavor flavor_from_name(std::string_view name) {
  name = canonical_name(name);
  if (name == "Latte") return Flavor::Latte;
  if (name == "Frappe") return Flavor::Frappe;
  if (name == "Macchiato") return Flavor::Macchiato;
  return Flavor::Mocha;
}

// Rounds to the nearest byte and clamps before the cast: 0.58 gives 147.9, so 148, and 1.2 gives
// 306, so 255.
std::uint8_t to_byte(double fraction) {
  return static_cast<std::uint8_t>(std::clamp(std::round(fraction * 255.0), 0.0, 255.0));
}

// Replaces the old alpha instead of scaling it: 0xFF123456 at 0.58 becomes 0x94123456.
Argb with_alpha(Argb colour, double alpha) {
  return (colour & 0x00FFFFFFu) | (static_cast<Argb>(to_byte(alpha)) << 24);
}

// Scales the alpha the colour already has: 128 faded by 25 % becomes 96. Above 100 % the product
// turns negative and to_byte() holds it at 0.
Argb faded(Argb colour, double percent) {
  return with_alpha(colour, alpha_of(colour) / 255.0 * (1.0 - percent / 100.0));
}

Roles roles_for(std::string_view flavor_name, bool hc) {
  const std::string_view name = canonical_name(flavor_name);
  const Flavor flavor = flavor_from_name(name);
  const Palette& p = palette_of(flavor);
  // Each flavor but Latte counts as dark.
  const bool dark = flavor != Flavor::Latte;
  auto c = [&p](Swatch s) { return swatch(p, s); };
  using S = Swatch;

  Roles r;
  r.base = c(S::base);
  r.blue = c(S::blue);
  r.layer1 = dark ? c(S::surface0) : c(S::mantle);
  r.layer_border = hc ? c(S::overlay2) : dark ? c(S::surface1) : c(S::crust);
  r.layer2 = dark ? c(S::surface1) : c(S::crust);
  r.layer3 = dark ? c(S::surface2) : c(S::surface0);
  r.layer3_pressed = r.layer3;
  // Without high contrast the lavender outline gets alpha 148 on Latte, 46 on Mocha and 122 on the
  // others.
  r.accent_outline = hc ? c(S::overlay2)
                        : with_alpha(c(S::lavender), !dark             ? 0.58
                                                     : name == "Mocha" ? 0.18
                                                                       : 0.48);
  // Latte keeps lavender even in high contrast; selected_background below follows this choice.
  r.accent = hc && dark ? c(S::overlay2) : c(S::lavender);
  r.crust = c(S::crust);
  r.foreground = hc && (name == "Mocha" || name == "Macchiato") ? kWhite : c(S::text);
  r.dialog_background = dark ? c(S::base) : c(S::crust);
  // High contrast changes this border on dark palettes except Frappe, which keeps the fixed grey;
  // Latte uses crust either way.
  r.dialog_border = !dark ? c(S::crust) : hc && name != "Frappe" ? c(S::overlay2) : 0xFF383B41;
  r.flamingo = c(S::flamingo);
  r.green = c(S::green);
  r.lavender = c(S::lavender);
  r.mantle = c(S::mantle);
  r.maroon = c(S::maroon);
  r.mauve = c(S::mauve);
  r.overlay0 = c(S::overlay0);
  r.overlay1 = c(S::overlay1);
  r.overlay2 = c(S::overlay2);
  r.peach = c(S::peach);
  r.pink = c(S::pink);
  r.red = c(S::red);
  r.rosewater = c(S::rosewater);
  r.sapphire = c(S::sapphire);
  // High contrast is tested first, so it gives a visible border on dark palettes too, where the
  // normal one is transparent.
  r.contrast_border = hc     ? (name == "Mocha" ? 0xFF7C7F93 : c(S::overlay2))
                      : dark ? kTransparent
                             : c(S::crust);
  r.danger = c(S::red);
  r.sheet = dark ? c(S::surface0) : c(S::mantle);
  r.sheet_hover = dark ? c(S::surface2) : c(S::surface0);
  r.sheet_pressed = dark ? c(S::surface1) : c(S::crust);
  r.sky = c(S::sky);
  r.subtext0 = c(S::subtext0);
  r.subtext1 = c(S::subtext1);
  r.surface0 = c(S::surface0);
  r.surface1 = c(S::surface1);
  r.surface2 = c(S::surface2);
  r.teal = c(S::teal);
  r.text = c(S::text);
  r.on_accent = dark ? kBlack : 0xFFCDD6F4;
  r.neutral = c(S::surface0);
  r.layer0 = dark ? c(S::surface0) : c(S::crust);
  r.highlight = dark ? c(S::blue) : c(S::lavender);
  r.layer2_alt = dark ? c(S::surface1) : c(S::crust);
  r.muted = c(S::overlay2);
  r.muted_alt = c(S::overlay2);
  r.yellow = c(S::yellow);

  // Roles of the shared widgets, taken from the same elements elsewhere.
  r.outline = c(S::blue);
  // Roles copied from `r` rather than from a swatch carry over its contrast and flavor choices, so
  // they must come after the roles they read: control_border takes the faded or high contrast
  // accent_outline as computed above.
  r.control_background = r.layer1;
  r.control_hover = r.layer2;
  r.control_border = r.accent_outline;
  r.account_microsoft = c(S::green);
  r.selected_background = r.accent;
  r.nav_icon_active = c(S::mauve);
  r.secondary_text = c(S::overlay2);
  r.account_offline = c(S::red);
  r.badge_fill = c(S::surface0);
  r.button_background = c(S::surface1);
  r.button_hover = c(S::surface2);
  r.nav_icon = c(S::text);
  r.selected_text = r.on_accent;
  r.title_bar_background = c(S::surface0);
  r.search_field_background = r.layer0;
  r.switch_track = r.layer2;
  r.switch_knob = c(S::overlay2);
  r.switch_border = c(S::overlay0);
  r.account_yggdrasil = c(S::yellow);
  r.border = r.layer_border;
  r.control_pressed = r.layer3;
  r.control_selected = r.layer3;
  // Content tags: the loaders' badge colours, dark text on them.
  r.tag_fabric = c(S::yellow);
  r.tag_neoforge = c(S::peach);
  r.tag_quilt = c(S::mauve);
  r.tag_survival = c(S::green);
  r.tag_outline = r.layer_border;
  r.badge_text = r.on_accent;

  // The flavor sets the control radius, 6 on dark palettes and 4 on Latte, while panels keep 10.
  r.control_radius = dark ? 6 : 4;
  r.panel_radius = 10;
  return r;
}

}  // namespace ui::theme
