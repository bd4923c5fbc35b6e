#pragma once
// SystemTheme (what the desktop says about light, dark and its accent) and
// Theme (the palette in effect, every colour role the views read, and the
// design tokens the markup shares: durations, easing curves, text sizes,
// spacing and corner radii).

#include <functional>
#include <future>
#include <initializer_list>
#include <memory>

#include "global.hpp"
#include "theme_palette.hpp"

namespace ui::theme {
class DesktopPortal;
struct DesktopAppearance;
}  // namespace ui::theme

// A design token: a constant member that the markup reads by name.
#define PELMO_TOKEN(Type, name, value)     \
  Q_PROPERTY(Type name READ name CONSTANT) \
 public:                                   \
  static constexpr Type name() {           \
    return value;                          \
  }                                        \
                                           \
 private:

// An easing curve token for `easing.bezierCurve` (with `easing.type:
// Easing.Bezier`): the control points and end point of each segment, x and y.
#define PELMO_CURVE_TOKEN(name, ...)                   \
  Q_PROPERTY(QVariantList name READ name CONSTANT)     \
 public:                                               \
  static QVariantList name() {                         \
    return ::ui::globals::bezier_curve({__VA_ARGS__}); \
  }                                                    \
                                                       \
 private:

namespace ui::globals {

QVariantList bezier_curve(std::initializer_list<double> points);

inline QColor to_qcolor(theme::Argb argb) {
  return QColor::fromRgba(argb);
}

class SystemTheme : public Global {
  Q_OBJECT
  PELMO_GLOBAL(SystemTheme, Shell)
  PELMO_PROPERTY(SystemTheme, int, color_scheme, 0)
  PELMO_PROPERTY(SystemTheme, bool, dark, false)
  PELMO_PROPERTY(SystemTheme, QColor, foreground, QColor::fromRgba(0xE6000000))
  PELMO_PROPERTY(SystemTheme, QColor, accent, QColor::fromRgba(0xFFD47800))
  PELMO_PROPERTY(SystemTheme, QColor, background, QColor::fromRgba(0xFFFFFFFF))

 public:
  // With `watch_desktop` the desktop portal is read and watched; without it
  // (and without a session bus or portal) nothing is reported.
  // `in_background` asks on another thread; settle() takes the answer.
  SystemTheme(UiGlobals& owner, bool watch_desktop, bool in_background = false);
  ~SystemTheme() override;

  // What the desktop reported; also the entry point of portal changes.
  void apply(const theme::DesktopAppearance& appearance);

  // Waits for the desktop's answer when it was asked on another thread, and
  // applies it; nothing when it was asked on this one.
  void settle();

 private:
  std::unique_ptr<theme::DesktopPortal> portal_;
  std::future<std::unique_ptr<theme::DesktopPortal>> connecting_;
};

// Script reads every member through its notify signal (PELMO_SIGNAL_PROPERTY):
// a palette change rewrites dozens of members that hundreds of bindings read,
// and a binding must drop the members its last evaluation no longer read.
class Theme : public Global {
  Q_OBJECT
  PELMO_GLOBAL(Theme, Shell)
  PELMO_SIGNAL_PROPERTY(Theme, QString, palette_name, QStringLiteral("Mocha"))
  PELMO_SIGNAL_PROPERTY(Theme, QColor, base, QColor(Qt::transparent))
  PELMO_SIGNAL_PROPERTY(Theme, QColor, blue, QColor(Qt::transparent))
  PELMO_SIGNAL_PROPERTY(Theme, QColor, layer1, QColor(Qt::transparent))
  PELMO_SIGNAL_PROPERTY(Theme, QColor, layer_border, QColor(Qt::transparent))
  PELMO_SIGNAL_PROPERTY(Theme, QColor, layer2, QColor(Qt::transparent))
  PELMO_SIGNAL_PROPERTY(Theme, QColor, layer3, QColor(Qt::transparent))
  PELMO_SIGNAL_PROPERTY(Theme, QColor, layer3_pressed, QColor(Qt::transparent))
  PELMO_SIGNAL_PROPERTY(Theme, QColor, accent_outline, QColor(Qt::transparent))
  PELMO_SIGNAL_PROPERTY(Theme, qreal, control_radius, 0.0)
  PELMO_SIGNAL_PROPERTY(Theme, QColor, accent, QColor(Qt::transparent))
  PELMO_SIGNAL_PROPERTY(Theme, QColor, crust, QColor(Qt::transparent))
  PELMO_SIGNAL_PROPERTY(Theme, QColor, foreground, QColor(Qt::transparent))
  PELMO_SIGNAL_PROPERTY(Theme, QColor, dialog_background, QColor(Qt::transparent))
  PELMO_SIGNAL_PROPERTY(Theme, QColor, dialog_border, QColor(Qt::transparent))
  PELMO_SIGNAL_PROPERTY(Theme, qreal, panel_radius, 0.0)
  PELMO_SIGNAL_PROPERTY(Theme, QColor, flamingo, QColor(Qt::transparent))
  PELMO_SIGNAL_PROPERTY(Theme, QColor, green, QColor(Qt::transparent))
  PELMO_SIGNAL_PROPERTY(Theme, bool, high_contrast, false)
  PELMO_SIGNAL_PROPERTY(Theme, QColor, lavender, QColor(Qt::transparent))
  PELMO_SIGNAL_PROPERTY(Theme, QColor, mantle, QColor(Qt::transparent))
  PELMO_SIGNAL_PROPERTY(Theme, QColor, maroon, QColor(Qt::transparent))
  PELMO_SIGNAL_PROPERTY(Theme, QColor, mauve, QColor(Qt::transparent))
  PELMO_SIGNAL_PROPERTY(Theme, QColor, overlay0, QColor(Qt::transparent))
  PELMO_SIGNAL_PROPERTY(Theme, QColor, overlay1, QColor(Qt::transparent))
  PELMO_SIGNAL_PROPERTY(Theme, QColor, overlay2, QColor(Qt::transparent))
  PELMO_SIGNAL_PROPERTY(Theme, QColor, peach, QColor(Qt::transparent))
  PELMO_SIGNAL_PROPERTY(Theme, QColor, pink, QColor(Qt::transparent))
  PELMO_SIGNAL_PROPERTY(Theme, QColor, red, QColor(Qt::transparent))
  PELMO_SIGNAL_PROPERTY(Theme, QColor, rosewater, QColor(Qt::transparent))
  PELMO_SIGNAL_PROPERTY(Theme, QColor, sapphire, QColor(Qt::transparent))
  PELMO_SIGNAL_PROPERTY(Theme, QColor, contrast_border, QColor(Qt::transparent))
  PELMO_SIGNAL_PROPERTY(Theme, QColor, danger, QColor(Qt::transparent))
  PELMO_SIGNAL_PROPERTY(Theme, QColor, sheet, QColor(Qt::transparent))
  PELMO_SIGNAL_PROPERTY(Theme, QColor, sheet_hover, QColor(Qt::transparent))
  PELMO_SIGNAL_PROPERTY(Theme, QColor, sheet_pressed, QColor(Qt::transparent))
  PELMO_SIGNAL_PROPERTY(Theme, QColor, sky, QColor(Qt::transparent))
  PELMO_SIGNAL_PROPERTY(Theme, QColor, subtext0, QColor(Qt::transparent))
  PELMO_SIGNAL_PROPERTY(Theme, QColor, subtext1, QColor(Qt::transparent))
  PELMO_SIGNAL_PROPERTY(Theme, QColor, surface0, QColor(Qt::transparent))
  PELMO_SIGNAL_PROPERTY(Theme, QColor, surface1, QColor(Qt::transparent))
  PELMO_SIGNAL_PROPERTY(Theme, QColor, surface2, QColor(Qt::transparent))
  PELMO_SIGNAL_PROPERTY(Theme, QColor, teal, QColor(Qt::transparent))
  PELMO_SIGNAL_PROPERTY(Theme, QColor, text, QColor(Qt::transparent))
  PELMO_SIGNAL_PROPERTY(Theme, QColor, on_accent, QColor(Qt::transparent))
  PELMO_SIGNAL_PROPERTY(Theme, QColor, neutral, QColor(Qt::transparent))
  PELMO_SIGNAL_PROPERTY(Theme, QColor, layer0, QColor(Qt::transparent))
  PELMO_SIGNAL_PROPERTY(Theme, QColor, highlight, QColor(Qt::transparent))
  PELMO_SIGNAL_PROPERTY(Theme, QColor, layer2_alt, QColor(Qt::transparent))
  PELMO_SIGNAL_PROPERTY(Theme, QColor, muted, QColor(Qt::transparent))
  PELMO_SIGNAL_PROPERTY(Theme, QColor, muted_alt, QColor(Qt::transparent))
  PELMO_SIGNAL_PROPERTY(Theme, bool, palette_picked, false)
  // True while the window fades from one palette to the next. Markup that is
  // hidden may keep its colours until it is shown again or the fade ends
  // (`Tint.color: "<role>"`, or `visible || !Theme.fading ? <role> : color`),
  // so a fade frame recolours only what can be seen. A border takes its colour
  // from `Tint.border` or a property of its own held that way: a border
  // announces every write, even of the same colour.
  PELMO_SIGNAL_PROPERTY(Theme, bool, fading, false)
  PELMO_SIGNAL_PROPERTY(Theme, QColor, yellow, QColor(Qt::transparent))
  // Roles of the shared widgets.
  PELMO_SIGNAL_PROPERTY(Theme, QColor, outline, QColor(Qt::transparent))
  PELMO_SIGNAL_PROPERTY(Theme, QColor, control_background, QColor(Qt::transparent))
  PELMO_SIGNAL_PROPERTY(Theme, QColor, control_hover, QColor(Qt::transparent))
  PELMO_SIGNAL_PROPERTY(Theme, QColor, control_border, QColor(Qt::transparent))
  PELMO_SIGNAL_PROPERTY(Theme, QColor, account_microsoft, QColor(Qt::transparent))
  PELMO_SIGNAL_PROPERTY(Theme, QColor, selected_background, QColor(Qt::transparent))
  PELMO_SIGNAL_PROPERTY(Theme, QColor, nav_icon_active, QColor(Qt::transparent))
  PELMO_SIGNAL_PROPERTY(Theme, QColor, secondary_text, QColor(Qt::transparent))
  PELMO_SIGNAL_PROPERTY(Theme, QColor, account_offline, QColor(Qt::transparent))
  PELMO_SIGNAL_PROPERTY(Theme, QColor, badge_fill, QColor(Qt::transparent))
  PELMO_SIGNAL_PROPERTY(Theme, QColor, button_background, QColor(Qt::transparent))
  PELMO_SIGNAL_PROPERTY(Theme, QColor, button_hover, QColor(Qt::transparent))
  PELMO_SIGNAL_PROPERTY(Theme, QColor, nav_icon, QColor(Qt::transparent))
  PELMO_SIGNAL_PROPERTY(Theme, QColor, selected_text, QColor(Qt::transparent))
  PELMO_SIGNAL_PROPERTY(Theme, QColor, title_bar_background, QColor(Qt::transparent))
  PELMO_SIGNAL_PROPERTY(Theme, QColor, search_field_background, QColor(Qt::transparent))
  PELMO_SIGNAL_PROPERTY(Theme, QColor, switch_track, QColor(Qt::transparent))
  PELMO_SIGNAL_PROPERTY(Theme, QColor, switch_knob, QColor(Qt::transparent))
  PELMO_SIGNAL_PROPERTY(Theme, QColor, switch_border, QColor(Qt::transparent))
  PELMO_SIGNAL_PROPERTY(Theme, QColor, account_yggdrasil, QColor(Qt::transparent))
  PELMO_SIGNAL_PROPERTY(Theme, QColor, border, QColor(Qt::transparent))
  PELMO_SIGNAL_PROPERTY(Theme, QColor, control_pressed, QColor(Qt::transparent))
  PELMO_SIGNAL_PROPERTY(Theme, QColor, control_selected, QColor(Qt::transparent))
  // Content tag chips.
  PELMO_SIGNAL_PROPERTY(Theme, QColor, tag_fabric, QColor(Qt::transparent))
  PELMO_SIGNAL_PROPERTY(Theme, QColor, tag_neoforge, QColor(Qt::transparent))
  PELMO_SIGNAL_PROPERTY(Theme, QColor, tag_quilt, QColor(Qt::transparent))
  PELMO_SIGNAL_PROPERTY(Theme, QColor, tag_survival, QColor(Qt::transparent))
  PELMO_SIGNAL_PROPERTY(Theme, QColor, tag_outline, QColor(Qt::transparent))
  PELMO_SIGNAL_PROPERTY(Theme, QColor, badge_text, QColor(Qt::transparent))

  // Animation durations (ms), shortest first.
  PELMO_TOKEN(int, duration_instant, 30)
  PELMO_TOKEN(int, duration_flash, 50)
  PELMO_TOKEN(int, duration_stagger, 60)
  PELMO_TOKEN(int, duration_leave, 80)
  PELMO_TOKEN(int, duration_fast, 100)
  PELMO_TOKEN(int, duration_quick, 120)
  PELMO_TOKEN(int, duration_short, 150)
  PELMO_TOKEN(int, duration_slide, 160)
  PELMO_TOKEN(int, duration_normal, 200)
  PELMO_TOKEN(int, duration_medium, 250)
  PELMO_TOKEN(int, duration_long, 300)
  PELMO_TOKEN(int, duration_entrance, 330)
  PELMO_TOKEN(int, duration_pop, 350)
  PELMO_TOKEN(int, duration_slow, 400)
  PELMO_TOKEN(int, duration_slower, 600)

  // Easing curves.
  PELMO_CURVE_TOKEN(ease_standard, 0.25, 0.1, 0.25, 1, 1, 1)
  PELMO_CURVE_TOKEN(ease_in_out, 0.42, 0, 0.58, 1, 1, 1)
  PELMO_CURVE_TOKEN(ease_out, 0, 0, 0.58, 1, 1, 1)
  PELMO_CURVE_TOKEN(ease_out_quad, 0.5, 1, 0.89, 1, 1, 1)
  PELMO_CURVE_TOKEN(ease_out_cubic, 0.215, 0.61, 0.355, 1, 1, 1)
  PELMO_CURVE_TOKEN(ease_out_quart, 0.25, 1, 0.5, 1, 1, 1)
  PELMO_CURVE_TOKEN(ease_out_quint, 0.22, 1, 0.36, 1, 1, 1)
  PELMO_CURVE_TOKEN(ease_out_soft, 0.33, 1, 0.68, 1, 1, 1)
  PELMO_CURVE_TOKEN(ease_out_back, 0.34, 1.56, 0.64, 1, 1, 1)
  PELMO_CURVE_TOKEN(ease_in_cubic, 0.55, 0.055, 0.675, 0.19, 1, 1)
  // A page that slides in, and out again.
  PELMO_CURVE_TOKEN(ease_page_enter, 0, 0.65, 0.26, 1, 1, 1)
  PELMO_CURVE_TOKEN(ease_page_leave, 0.65, 0, 1, 0.42, 1, 1)
  // The game view's overlay panel coming in, and going.
  PELMO_CURVE_TOKEN(ease_overlay_enter, 0, 0.47, 0.25, 1, 1, 1)
  PELMO_CURVE_TOKEN(ease_overlay_leave, 0.47, 0, 1, 0.75, 1, 1)
  PELMO_CURVE_TOKEN(ease_hover, 0, 0.43, 0.25, 1, 1, 1)
  PELMO_CURVE_TOKEN(ease_switch, 0, 0.6, 0.32, 0.99, 1, 1)
  PELMO_CURVE_TOKEN(ease_window_exit, 0, 0.74, 0.65, 1, 1, 1)

  // Text sizes (px), smallest first.
  PELMO_TOKEN(int, font_size_micro, 9)
  PELMO_TOKEN(int, font_size_caption, 10)
  PELMO_TOKEN(int, font_size_small, 11)
  PELMO_TOKEN(int, font_size_label, 12)
  PELMO_TOKEN(int, font_size_body, 13)
  PELMO_TOKEN(int, font_size_emphasis, 14)
  PELMO_TOKEN(int, font_size_subtitle, 15)
  PELMO_TOKEN(int, font_size_title, 16)
  PELMO_TOKEN(int, font_size_dialog_title, 17)
  PELMO_TOKEN(int, font_size_page_title, 18)
  PELMO_TOKEN(int, font_size_heading, 20)
  PELMO_TOKEN(int, font_size_headline, 22)

  // Gaps between items, margins and paddings (px), smallest first.
  PELMO_TOKEN(int, spacing_hairline, 1)
  PELMO_TOKEN(int, spacing_tight, 2)
  PELMO_TOKEN(int, spacing_small, 4)
  PELMO_TOKEN(int, spacing_compact, 6)
  PELMO_TOKEN(int, spacing_normal, 8)
  PELMO_TOKEN(int, spacing_relaxed, 10)
  PELMO_TOKEN(int, spacing_large, 12)
  PELMO_TOKEN(int, spacing_section, 16)
  PELMO_TOKEN(int, spacing_page, 24)

  // Corner radii (px) that do not follow the contrast setting, smallest first.
  PELMO_TOKEN(int, radius_small, 4)
  PELMO_TOKEN(int, radius_compact, 6)
  PELMO_TOKEN(int, radius_normal, 8)
  PELMO_TOKEN(int, radius_relaxed, 10)
  PELMO_TOKEN(int, radius_large, 12)
  PELMO_TOKEN(int, radius_frame, 16)

 public:
  explicit Theme(UiGlobals& owner);

  // `colour` made `percent` % transparent, with an exact alpha byte.
  Q_INVOKABLE QColor faded(const QColor& colour, double percent) const;
  // The name a palette is shown under ("Frappé" for "Frappe").
  Q_INVOKABLE QString palette_label(const QString& name) const;

  // Writes every role member; the window's fade may write intermediate roles.
  void apply(const theme::Roles& roles);
  // The roles of the current palette name and contrast.
  theme::Roles target_roles() const;
  // The roles last written by `apply`.
  const theme::Roles& shown_roles() const { return shown_; }
  // Receives every new set of target roles in place of `apply` (the window's
  // fade); an empty writer restores `apply`.
  void set_role_writer(std::function<void(const theme::Roles&)> writer);

 private:
  void refresh_roles();

  theme::Roles shown_;
  std::function<void(const theme::Roles&)> writer_;
};

}  // namespace ui::globals
