/*
 * Works out how wide and tall a dialog's panel is from the dialog's name, the window and the
 * measured body, and holds a few layout rules for dialog bodies. The free functions do the
 * arithmetic without state; PanelGeometry keeps the inputs, passes them in whenever its panel size
 * is read and caches no result. Each setter ignores an equal value, then raises the change signals
 * for what that input can alter, so bindings on the other dimension are not run again.
 */
#include "panel_geometry.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "ui/globals/theme_roles.hpp"

namespace ui::overlays {

namespace {

// Names are matched exactly, case included. The count must fit the entries: a larger one would
// leave null keys, which match an empty name.
constexpr std::array<std::pair<const char*, DialogKind>, 7> kinds = {{
    {"create-instance", DialogKind::create_instance},
    {"delete-instance", DialogKind::delete_instance},
    {"notice", DialogKind::notice},
    {"notice-java", DialogKind::notice_java},
    {"multiplayer", DialogKind::multiplayer},
    {"add-account", DialogKind::add_account},
    {"confirm", DialogKind::confirm},
}};

double multiplayer_page_width(const QString& page) {
  if (page == QLatin1String("multiplayerManager")) return 600;
  if (page == QLatin1String("downloadProgress")) return 480;
  return 580;
}

// A panel that follows its body: the body's height + 32 up to H − 20, and
// H − 20 before the body has been laid out once.
double following(double window_height, double content) {
  const double most = window_height - 20;
  return content > 0 && content < most ? content : most;
}

}  // namespace

std::optional<DialogKind> dialog_kind(const QString& name) {
  for (const auto& [key, kind] : kinds)
    if (name == QLatin1String(key)) return kind;
  return std::nullopt;
}

// The panel leaves 20 px of the window free: a 580 page in a 560 window gives 540, in a 1000
// window 580. `page` counts for the multiplayer dialog only.
double panel_width(DialogKind kind, double window_width, const QString& page) {
  double width = 500;
  switch (kind) {
    case DialogKind::create_instance:
      width = 480;
      break;
    case DialogKind::multiplayer:
      width = multiplayer_page_width(page);
      break;
    case DialogKind::add_account:
      width = 572;
      break;
    default:
      break;
  }
  return std::min(window_width - 20, width);
}

// In a 600 window a create-instance body of 530 gives 530, one of 700 gives 580 and an unmeasured
// one (0) gives 480.
double panel_height(DialogKind kind, double window_height, double content) {
  switch (kind) {
    // 480 for the choosers; a form that needs more (a longer translation
    // wraps its lines) grows the panel as far as the window allows.
    case DialogKind::create_instance:
      return std::min(window_height - 20, std::max(480.0, content));
    // The notices keep their fixed height, but a text that needs more lines
    // (a longer translation) makes the panel grow rather than run over the
    // button.
    case DialogKind::notice:
      return std::min(window_height - 20, std::max(146.0, content));
    case DialogKind::notice_java:
      return std::min(window_height - 20, std::max(144.0, content));
    default:
      return following(window_height, content);
  }
}

// panel_x and panel_y notify through widthChanged and heightChanged, so a flag wrongly left false
// freezes the position as well as the size.
void PanelGeometry::changed(bool width, bool height) {
  emit inputsChanged();
  if (width) emit widthChanged();
  if (height) emit heightChanged();
}

void PanelGeometry::set_kind(const QString& kind) {
  if (kind_ == kind) return;
  kind_ = kind;
  changed(true, true);
}

void PanelGeometry::set_window_width(qreal w) {
  if (window_width_ == w) return;
  window_width_ = w;
  changed(true, false);
}

void PanelGeometry::set_window_height(qreal h) {
  if (window_height_ == h) return;
  window_height_ = h;
  changed(false, true);
}

void PanelGeometry::set_content_height(qreal h) {
  if (content_height_ == h) return;
  content_height_ = h;
  changed(false, true);
}

void PanelGeometry::set_page(const QString& page) {
  if (page_ == page) return;
  page_ = page;
  changed(true, false);
}

qreal PanelGeometry::panel_width() const {
  // A name without a kind is laid out as a confirmation, 500 wide if the window allows.
  return ui::overlays::panel_width(dialog_kind(kind_).value_or(DialogKind::confirm), window_width_,
                                   page_);
}

qreal PanelGeometry::panel_height() const {
  return ui::overlays::panel_height(dialog_kind(kind_).value_or(DialogKind::confirm),
                                    window_height_, content_height_);
}

QString DialogRules::badge_role(const QString& loader) {
  return globals::kLoaderBadgeRoles.role_of(loader.toLower());
}

qreal DialogRules::button_width(qreal row, qreal own, qreal other) {
  // Row 300, labels 60 and 40: 300 − 92 − 8 − 72 leaves 128, so this button is 92 + 64 = 156 and
  // the other 136. With nothing to spare each keeps its label + 32.
  const qreal spare = row - (own + 32) - 8 - (other + 32);
  return own + 32 + std::max<qreal>(spare, 0) / 2;
}

QRectF DialogRules::cover(const QImage& image, qreal width, qreal height) {
  // Without pixels there is no ratio to take (a zero size would divide by zero), so the box itself
  // comes back, negative sizes as 0.
  if (image.isNull() || image.width() <= 0 || image.height() <= 0 || width <= 0 || height <= 0)
    return QRectF(0, 0, std::max<qreal>(width, 0), std::max<qreal>(height, 0));
  // The larger ratio fills both directions: 200 x 100 in a 100 x 100 box takes max(0.5, 1) = 1 and
  // gives (−50, 0, 200, 100).
  const qreal scale = std::max(width / image.width(), height / image.height());
  const qreal w = image.width() * scale;
  const qreal h = image.height() * scale;
  return QRectF((width - w) / 2, (height - h) / 2, w, h);
}

}  // namespace ui::overlays
