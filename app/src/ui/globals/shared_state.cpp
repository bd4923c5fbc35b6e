#include "shared_state.hpp"

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <limits>

#include "ui/text/catalogue.hpp"
#include "ui/views/launch/launch_bridge.hpp"
#include "ui/views/settings/settings_bridge.hpp"
#include "ui/views/setup/setup_bridge.hpp"
#include "ui_globals.hpp"
#include "usecases/storage/activity.hpp"

namespace ui::globals {

int saturating_increment(int value) {
  return value == std::numeric_limits<int>::max() ? value : value + 1;
}

NavigationState::NavigationState(UiGlobals& owner) : Global(owner) {
  // Whoever changes the view, the handler hears of it.
  connect(this, &NavigationState::current_viewChanged, this,
          [this] { view_changed(current_view()); });
}

void NavigationState::navigate(const QString& view) {
  const QString current = current_view();
  if (view == current) return;
  // While the wizard applies the chosen folders it holds still: the settings
  // would show a folder not in use yet, and could book a second move.
  if (current == QLatin1String("setup") && owner().setup_wizard_bridge().applying()) return;
  // The launch view is never a place to return to.
  if (current != QLatin1String("launch")) set_return_view(current);
  set_previous_view(current);
  set_going_back(false);
  // The transition first, so that the view handler sees a consistent state.
  set_transition(QStringLiteral("starting"));
  set_current_view(view);
}

void NavigationState::go_back() {
  const QString target = return_view();
  if (target.isEmpty()) return;
  set_previous_view(current_view());
  set_going_back(true);
  set_return_view(QString());
  set_transition(QStringLiteral("starting"));
  set_current_view(target);
}

QString NavigationState::view_phase(const QString& view) const {
  const bool starting = transition() == QLatin1String("starting");
  if (view == current_view()) return starting ? QStringLiteral("enter") : QStringLiteral("shown");
  if (view == previous_view()) return starting ? QStringLiteral("shown") : QStringLiteral("leave");
  return QStringLiteral("shown");
}

namespace {

// Only a launch that really runs is worth a question: the view alone, after a
// refused or failed attempt, has nothing left to abort.
bool launch_shown(UiGlobals& owner) {
  return owner.navigation_state().current_view() == QLatin1String("launch") &&
         owner.launch_progress_bridge().task_running();
}

// A move stopped half way hides the data until the next start: a close waits.
bool waits_for_move(UiGlobals& owner, DialogFlags& flags) {
  if (!owner.settings_bridge().storage_busy()) return false;
  flags.set_close_after_move(true);
  usecases::storage::moves().end_soon();
  return true;
}

}  // namespace

bool DialogFlags::window_close_requested(bool exit_confirmed) {
  if (waits_for_move(owner(), *this)) return false;
  if (exit_confirmed || launch_quit_prompt_open()) return true;
  if (!launch_shown(owner())) return true;
  set_launch_quit_prompt_open(true);
  return false;
}

bool DialogFlags::close_button_pressed() {
  if (waits_for_move(owner(), *this)) return false;
  if (!launch_shown(owner())) return true;
  set_launch_quit_prompt_open(true);
  return false;
}

void InteractionCounter::bump() {
  set_clicks(saturating_increment(clicks()));
}

void DataNotices::post(const QString& key, Text text) {
  for (Entry& entry : entries_) {
    if (entry.key == key) {
      entry.text = std::move(text);
      refresh();
      return;
    }
  }
  entries_.push_back({key, std::move(text)});
  refresh();
}

void DataNotices::withdraw(const QString& key) {
  std::erase_if(entries_, [&](const Entry& entry) { return entry.key == key; });
  refresh();
}

bool DataNotices::has(const QString& key) const {
  return std::ranges::any_of(entries_, [&](const Entry& entry) { return entry.key == key; });
}

void DataNotices::dismiss() {
  if (!entries_.empty()) entries_.erase(entries_.begin());
  refresh();
}

void DataNotices::retranslate() {
  refresh();
}

void DataNotices::refresh() {
  set_count(static_cast<int>(entries_.size()));
  set_text(entries_.empty() ? QString() : entries_.front().text());
}

void PopupAnchor::place(qreal x, qreal y, qreal width) {
  set_x(x);
  set_y(y);
  set_width(width);
}

void PopupAnchor::let_go(int token) {
  if (token == 0 || owner_token() != token) return;
  set_hovered(false);
  set_owner_token(0);
}

void PopupAnchor::take(QObject* owner, int token, const QString& text, qreal x, qreal y,
                       qreal width) {
  disconnect(owner_gone_);
  disconnect(owner_hidden_);
  owner_ = owner;
  owner_taken_ = token;
  // Gone, or hidden as it goes (a loader lets its item go later).
  if (owner != nullptr) {
    owner_gone_ = connect(owner, &QObject::destroyed, this, [this, token] { let_go(token); });
  }
  if (auto* item = qobject_cast<QQuickItem*>(owner)) {
    owner_hidden_ = connect(item, &QQuickItem::visibleChanged, this, [this, item, token] {
      if (!item->isVisible()) let_go(token);
    });
  }
  set_request_count(token);
  set_owner_token(token);
  set_text(text);
  place(x, y, width);
}

bool PopupAnchor::held_by(const QObject* owner) const {
  return owner != nullptr && owner_ == owner && owner_taken_ != 0 && owner_taken_ == owner_token();
}

namespace {

bool within(const QQuickItem* item, const QQuickItem* ancestor) {
  for (const QQuickItem* up = item; up != nullptr; up = up->parentItem()) {
    if (up == ancestor) return true;
  }
  return false;
}

// Shown at all: visible, and not faded out by itself or an ancestor.
bool seen(const QQuickItem* item) {
  if (!item->isVisible()) return false;
  for (const QQuickItem* up = item; up != nullptr; up = up->parentItem()) {
    if (up->opacity() <= 0.0) return false;
  }
  return true;
}

// The topmost item at `point` (scene coordinates) that would take the pointer
// there (one that takes presses or hover), below `item`; `skip` and what it
// holds are passed over. Children are met in the order they are drawn, top first.
const QQuickItem* pointer_taker(const QQuickItem* item, QPointF point, const QQuickItem* skip) {
  // A mouse area's own `enabled` hides the item's: read it by name.
  if (item == skip || !item->isVisible() || !item->isEnabled() ||
      !item->property("enabled").toBool() || item->opacity() <= 0.0) {
    return nullptr;
  }
  const bool inside = item->contains(item->mapFromScene(point));
  if (item->clip() && !inside) return nullptr;
  QList<QQuickItem*> children = item->childItems();
  std::ranges::stable_sort(children, {}, [](const QQuickItem* c) { return c->z(); });
  for (auto it = children.crbegin(); it != children.crend(); ++it) {
    if (const QQuickItem* found = pointer_taker(*it, point, skip)) return found;
  }
  // A text takes presses only for its links, and lets the rest through.
  const bool takes = item->acceptHoverEvents() || (item->acceptedMouseButtons() != Qt::NoButton &&
                                                   !item->inherits("QQuickText"));
  return inside && takes ? item : nullptr;
}

// Something drawn over the middle of `owner` takes the pointer there and
// belongs to another part of the window: neither inside the owner nor beside
// it in a part that holds it (a card's own touch area over its title).
bool covered(const QQuickItem* owner, const QQuickItem* panel) {
  const QQuickWindow* window = owner->window();
  if (window == nullptr || owner->width() <= 0 || owner->height() <= 0) return false;
  const QPointF middle = owner->mapToScene(QPointF(owner->width() / 2, owner->height() / 2));
  const QQuickItem* top = pointer_taker(window->contentItem(), middle, panel);
  if (top == nullptr || within(top, owner)) return false;
  return !within(owner, top->parentItem() != nullptr ? top->parentItem() : top);
}

}  // namespace

void PopupAnchor::refresh_owner() {
  if (!held_by(owner_)) return;
  if (auto* item = qobject_cast<QQuickItem*>(owner_.data())) {
    if (!seen(item) || covered(item, panel_)) {
      let_go(owner_taken_);
      return;
    }
  }
  QMetaObject::invokeMethod(owner_, "refresh");
}

void PopupAnchor::set_panel(QQuickItem* panel) {
  panel_ = panel;
}

void DropdownPopupState::choose(const QString& value) {
  set_result_value(value);
  set_result_owner(owner_id());
  set_result_serial(saturating_increment(result_serial()));
  set_open(false);
}

EntryAnimationState::EntryAnimationState(UiGlobals& owner) : Global(owner) {
  intro_.setSingleShot(true);
  intro_.setTimerType(Qt::PreciseTimer);
  intro_.setInterval(50);
  connect(&intro_, &QTimer::timeout, this, [this] { emit intro_passed(intro_ticket_); });
}

int EntryAnimationState::begin_intro() {
  intro_ticket_ = saturating_increment(intro_ticket_);
  intro_.start();
  return intro_ticket_;
}

CommonTexts::CommonTexts(UiGlobals& owner) : Global(owner) {
  retranslate();
}

void CommonTexts::retranslate() {
  set_disabled_prefix(
      ui::text::translated("CommonTexts", QT_TRANSLATE_NOOP("CommonTexts", "[Disabled] ")));
}

}  // namespace ui::globals
