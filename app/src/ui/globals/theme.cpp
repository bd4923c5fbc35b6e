/*
 * Turns the desktop's light or dark report and the user's settings into the colours the markup
 * reads. SystemTheme stores what the portal reports; Theme chooses a palette name from that scheme
 * and the settings, computes the roles for it and writes them, or hands them to a writer. Both
 * settings and SystemTheme are read in Theme's constructor, so the owner must be able to supply
 * them by then.
 */
#include "theme.hpp"

#include <QMetaObject>
#include <QPointer>

#include "accent.hpp"
#include "desktop_portal.hpp"
#include "support/runtime/runtime.hpp"
#include "ui_globals.hpp"

namespace ui::globals {

// Six numbers make one segment: 0.25, 0.1, 0.25, 1, 1, 1 has control points (0.25, 0.1) and (0.25,
// 1) and ends at (1, 1).
QVariantList bezier_curve(std::initializer_list<double> points) {
  QVariantList list;
  list.reserve(static_cast<qsizetype>(points.size()));
  for (double point : points) list.append(point);
  return list;
}

SystemTheme::SystemTheme(UiGlobals& owner, bool watch_desktop, bool in_background) : Global(owner) {
  // Scheme 1 alone counts as dark; 0 and 2 both give the light colours. The two bindings below
  // read dark(), so apply() needs to write just the scheme and the accent.
  bindable_dark().setBinding([this] { return color_scheme() == 1; });
  bindable_foreground().setBinding(
      [this] { return QColor::fromRgba(dark() ? 0xFFFFFFFF : 0xE6000000); });
  bindable_background().setBinding(
      [this] { return QColor::fromRgba(dark() ? 0xFF000000 : 0xFFFFFFFF); });
  if (!watch_desktop) return;
  // Portal changes arrive on the D-Bus thread; the globals belong to the UI thread.
  QPointer<SystemTheme> self(this);
  auto listener = [self](const theme::DesktopAppearance& appearance) {
    if (self.isNull()) return;
    QMetaObject::invokeMethod(
        self.data(),
        [self, appearance] {
          // Checked again because the object may be destroyed while the call waits in the queue.
          if (self) self->apply(appearance);
        },
        Qt::QueuedConnection);
  };
  if (in_background) {
    // A new bus connection and two calls: round trips the UI thread need not wait for.
    connecting_ = support::runtime::spawn_blocking(
        [listener] { return theme::DesktopPortal::connect(listener); });
    return;
  }
  portal_ = theme::DesktopPortal::connect(listener);
  if (portal_) apply(portal_->current());
}

// A connection attempt still running is waited for and its portal dropped here, before the members
// go away.
SystemTheme::~SystemTheme() {
  if (connecting_.valid()) connecting_.wait();
  connecting_ = {};
  portal_.reset();
}

void SystemTheme::settle() {
  if (!connecting_.valid()) return;
  // get() empties the future, so a second settle() returns at the check above. A null portal
  // leaves the defaults in place.
  portal_ = connecting_.get();
  if (portal_) apply(portal_->current());
}

void SystemTheme::apply(const theme::DesktopAppearance& appearance) {
  set_color_scheme(appearance.color_scheme);
  set_accent(to_qcolor(theme::accent_from_desktop(appearance.accent)));
}

Theme::Theme(UiGlobals& owner) : Global(owner) {
  SettingsBridge* settings = &owner.settings_bridge();
  SystemTheme* desktop = &owner.system_theme();
  // Followed through the changed signals, which Qt emits after it has walked the
  // source property's observers: the theme's change re-evaluates much of the
  // markup, and doing that from inside the walk (as a property binding would)
  // let bindings re-register on the list being walked and crash.
  auto follow = [this, settings, desktop] {
    // Following the desktop matters just for schemes 1 and 2; with scheme 0 the palette chosen in
    // the settings applies.
    QString name;
    if (settings->palette_follow_system() && desktop->color_scheme() == 2) {
      name = QStringLiteral("Latte");
    } else if (settings->palette_follow_system() && desktop->color_scheme() == 1) {
      name = QStringLiteral("Mocha");
    } else {
      const QByteArray chosen = settings->palette().toUtf8();
      name =
          QString::fromUtf8(theme::canonical_name(std::string_view(chosen.data(), chosen.size())));
    }
    set_palette_name(name);
    set_high_contrast(settings->high_contrast_mode());
  };
  // Name and contrast are set before the first refresh_roles(), whose own connections come last,
  // so construction computes the roles once.
  follow();
  connect(settings, &SettingsBridge::paletteChanged, this, follow);
  connect(settings, &SettingsBridge::palette_follow_systemChanged, this, follow);
  connect(settings, &SettingsBridge::high_contrast_modeChanged, this, follow);
  connect(desktop, &SystemTheme::color_schemeChanged, this, follow);
  refresh_roles();
  connect(this, &Theme::palette_nameChanged, this, &Theme::refresh_roles);
  connect(this, &Theme::high_contrastChanged, this, &Theme::refresh_roles);
}

QColor Theme::faded(const QColor& colour, double percent) const {
  return to_qcolor(theme::faded(colour.rgba(), percent));
}

QString Theme::palette_label(const QString& name) const {
  const QByteArray utf8 = name.toUtf8();
  const auto flavor = theme::flavor_from_name(std::string_view(utf8.data(), utf8.size()));
  return QString::fromUtf8(theme::to_label(flavor));
}

theme::Roles Theme::target_roles() const {
  const QByteArray name = palette_name().toUtf8();
  return theme::roles_for(std::string_view(name.data(), name.size()), high_contrast());
}

void Theme::refresh_roles() {
  if (writer_) {
    writer_(target_roles());
  } else {
    apply(target_roles());
  }
}

// Storing a writer sends it nothing; it gets its first roles at the next change of name or
// contrast.
void Theme::set_role_writer(std::function<void(const theme::Roles&)> writer) {
  writer_ = std::move(writer);
}

void Theme::apply(const theme::Roles& roles) {
  // Stored before the setters run, so a handler of their change signals already finds the whole
  // new set in shown_roles().
  shown_ = roles;
#define PELMO_APPLY_ROLE(name) set_##name(to_qcolor(roles.name));
  PELMO_THEME_COLOUR_ROLES(PELMO_APPLY_ROLE)
#undef PELMO_APPLY_ROLE
  set_control_radius(roles.control_radius);
  set_panel_radius(roles.panel_radius);
}

}  // namespace ui::globals
