/*
 * Writes an owner's fill and pen colours through Qt's meta-object system, with one Channel of
 * state for each. A new source goes through resolve, which binds the channel to a theme role or a
 * literal; setters and role signals then meet in apply, which computes the colour and either
 * writes it or marks the channel stale. Stale channels wait for catch_up, which runs when the
 * owner's visibility or the theme's fading state changes. resolve has to come before apply, since
 * apply ignores a channel that is not valid.
 */
#include "ui/widgets/tint.hpp"

#include <QQmlInfo>
#include <QQuickItem>

#include "ui/globals/theme.hpp"
#include "ui/globals/theme_palette.hpp"
#include "ui/globals/ui_globals.hpp"
#include "ui/widgets/widget_rules.hpp"

namespace ui::widgets {

Tint::Tint(QObject* owner) : QObject(owner), owner_(owner) {
  // Without UI globals theme_ stays null, and only literal colours resolve.
  if (auto* globals = globals::UiGlobals::maybe()) theme_ = &globals->theme();
}

Tint::Tint(QObject* owner, std::function<void(const QColor&)> writer) : Tint(owner) {
  writer_ = std::move(writer);
}

void Tint::set_color(const QString& source) {
  if (fill_.source == source) return;
  fill_.source = source;
  // resolve looks this signature up as text at run time, so renaming the slot means changing the
  // string too.
  resolve(fill_, "fill_role_changed()");
  apply(fill_, false);
  emit colorChanged();
}

void Tint::set_color_fade(qreal percent) {
  if (fill_.fade == percent) return;
  fill_.fade = percent;
  // Does nothing while no source has resolved; the stored fade is used once one does, so markup
  // may set the two in either order.
  apply(fill_, false);
  emit color_fadeChanged();
}

void Tint::set_color_alpha(qreal alpha) {
  if (fill_.alpha == alpha) return;
  fill_.alpha = alpha;
  apply(fill_, false);
  emit color_alphaChanged();
}

void Tint::set_border(const QString& source) {
  if (edge_.source == source) return;
  edge_.source = source;
  resolve(edge_, "edge_role_changed()");
  apply(edge_, true);
  emit borderChanged();
}

void Tint::set_border_fade(qreal percent) {
  if (edge_.fade == percent) return;
  edge_.fade = percent;
  apply(edge_, true);
  emit border_fadeChanged();
}

void Tint::set_border_alpha(qreal alpha) {
  if (edge_.alpha == alpha) return;
  edge_.alpha = alpha;
  apply(edge_, true);
  emit border_alphaChanged();
}

void Tint::fill_role_changed() {
  apply(fill_, false);
}

void Tint::edge_role_changed() {
  apply(edge_, true);
}

// Also runs when a fade starts. apply repeats its own test, so a channel whose owner is still
// hidden during a fade simply stays stale.
void Tint::catch_up() {
  if (fill_.stale) apply(fill_, false);
  if (edge_.stale) apply(edge_, true);
}

void Tint::resolve(Channel& channel, const char* on_change) {
  // The old role is dropped first, or its changes would go on triggering writes. An empty source
  // then leaves the channel invalid and the owner keeps its last colour.
  if (channel.watch) disconnect(channel.watch);
  channel.watch = {};
  channel.role = -1;
  channel.valid = false;
  channel.stale = false;
  if (channel.source.isEmpty()) return;
  if (theme_) {
    const QMetaObject* meta = theme_->metaObject();
    const int index = meta->indexOfProperty(channel.source.toLatin1().constData());
    // A Theme property of another type is no role: the name is then tried as a literal and,
    // failing that, warned about.
    if (index >= 0 && meta->property(index).metaType() == QMetaType::fromType<QColor>()) {
      channel.role = index;
      channel.valid = true;
      const QMetaMethod slot = staticMetaObject.method(staticMetaObject.indexOfSlot(on_change));
      channel.watch = connect(theme_, meta->property(index).notifySignal(), this, slot);
      return;
    }
  }
  if (QColor::isValidColorName(channel.source)) {
    channel.literal = QColor::fromString(channel.source);
    channel.valid = true;
    return;
  }
  qmlWarning(owner_) << "Tint: no colour role or colour named \"" << channel.source << "\"";
}

// Reads the role at call time, so a channel held back gets the current colour. The alpha is
// replaced before the fade is taken off: an alpha of 0.5 becomes byte 128, and the fade works on
// that.
QColor Tint::value(const Channel& channel) const {
  QColor colour = channel.role >= 0 && theme_
                      ? theme_->metaObject()->property(channel.role).read(theme_).value<QColor>()
                      : channel.literal;
  if (channel.alpha >= 0) colour.setAlpha(alpha_byte(255, channel.alpha));
  if (channel.fade != 0) colour = QColor::fromRgba(theme::faded(colour.rgba(), channel.fade));
  return colour;
}

void Tint::apply(Channel& channel, bool is_edge) {
  if (!channel.valid) return;
  auto* item = qobject_cast<QQuickItem*>(owner_);
  // An owner that is not a QQuickItem has no visibility to wait for and is written at once.
  if (item != nullptr && theme_ && theme_->fading() && !item->isVisible()) {
    channel.stale = true;
    watch_visibility();
    return;
  }
  channel.stale = false;
  write(channel, is_edge, value(channel));
}

void Tint::write(Channel& channel, bool is_edge, const QColor& colour) {
  if (writer_ && !is_edge) {
    writer_(colour);
    return;
  }
  if (!channel.target) {
    // A rectangle makes its pen when it is first asked for it.
    QObject* target = is_edge ? owner_->property("border").value<QObject*>() : owner_;
    // target stays unset here, so the next write looks for the pen again.
    if (target == nullptr) return;
    const QMetaObject* meta = target->metaObject();
    channel.target = target;
    channel.property = meta->property(meta->indexOfProperty("color"));
  }
  if (!channel.property.isValid()) return;
  // A pen announces every write, even of the colour it has, so a colour the
  // owner holds is not written again; unless another was asked for since: a
  // behaviour still fading toward that one shows the old colour meanwhile.
  const bool asked_other = channel.asked.isValid() && channel.asked != colour;
  channel.asked = colour;
  if (!asked_other && channel.property.read(channel.target).value<QColor>() == colour) return;
  channel.property.write(channel.target, colour);
}

// Hidden owners are caught up when shown or when the fade ends; connected the
// first time one is held back.
void Tint::watch_visibility() {
  // Both channels can be held back, and a second set of connections would run catch_up twice per
  // signal.
  if (watching_) return;
  watching_ = true;
  if (auto* item = qobject_cast<QQuickItem*>(owner_)) {
    connect(item, &QQuickItem::visibleChanged, this, &Tint::catch_up);
  }
  if (theme_) connect(theme_, &globals::Theme::fadingChanged, this, &Tint::catch_up);
}

}  // namespace ui::widgets
