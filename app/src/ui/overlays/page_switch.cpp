/*
 * Replaces the page on show in two timed steps, leave and enter. PageSwitchCore decides what a
 * request or an elapsed timer changes, and PageSwitch compares the core before and after in
 * apply() to run the timers and emit one `changed` for the lot. `wanted` is the latest page asked
 * for, `current` the one on show; they differ while a switch runs.
 */
#include "page_switch.hpp"

namespace ui::overlays {

QString create_page_direction(const QString& requested, const QString& current) {
  const bool in =
      requested == QLatin1String("minecraft-choose") ||
      (requested == QLatin1String("settings") && current == QLatin1String("mod-loader-choose"));
  return in ? QStringLiteral("in") : QStringLiteral("out");
}

void PageSwitchCore::request(const QString& page, bool directed) {
  wanted = page;
  // An empty page clears the view at once, with no leave phase, and resets the direction.
  if (page.isEmpty()) {
    current.clear();
    switching = false;
    phase = PagePhase::shown;
    direction = QStringLiteral("in");
    return;
  }
  // Must come before `current` changes, since the direction depends on the page being left.
  if (directed) direction = create_page_direction(page, current);
  // With nothing on show there is nothing to animate out, so the first page appears directly.
  if (current.isEmpty()) {
    current = page;
    return;
  }
  if (page == current) {
    // The page on show was asked for again: it animates back.
    switching = false;
    return;
  }
  // A further request during the 80 ms replaces `wanted` and restarts the wait: going from A to B
  // and then C shows only C.
  switching = true;
  ++switch_restarts;
}

void PageSwitchCore::switch_elapsed() {
  if (!switching) return;
  switching = false;
  if (wanted == current) return;
  current = wanted;
  phase = PagePhase::enter;
}

void PageSwitchCore::enter_elapsed() {
  if (!entering()) return;
  phase = PagePhase::shown;
}

PageSwitch::PageSwitch(QObject* parent) : QObject(parent) {
  connect(&switch_timer_, &QAbstractAnimation::finished, this, &PageSwitch::switch_elapsed);
  connect(&enter_timer_, &QAbstractAnimation::finished, this, &PageSwitch::enter_elapsed);
}

void PageSwitch::set_source(const QString& page) {
  if (page == core_.wanted) return;
  const PageSwitchCore before = core_;
  core_.request(page, directed_);
  emit sourceChanged();
  apply(before);
}

void PageSwitch::set_directed(bool directed) {
  if (directed_ == directed) return;
  directed_ = directed;
  emit directedChanged();
}

void PageSwitch::request(const QString& page, const QString& direction) {
  const PageSwitchCore before = core_;
  // Set even when the page is already wanted, so a repeated request can turn a running switch
  // around without restarting its wait; apply() below then reports the new direction.
  if (!core_.current.isEmpty() && page != core_.current) core_.direction = direction;
  if (page != core_.wanted) {
    core_.request(page, false);
    emit sourceChanged();
  }
  apply(before);
}

void PageSwitch::switch_elapsed() {
  const PageSwitchCore before = core_;
  core_.switch_elapsed();
  apply(before);
}

void PageSwitch::enter_elapsed() {
  const PageSwitchCore before = core_;
  core_.enter_elapsed();
  apply(before);
}

void PageSwitch::apply(const PageSwitchCore& before) {
  // Every request that starts or prolongs a switch counts 80 ms from now.
  if (core_.switch_restarts != before.switch_restarts) {
    switch_timer_.stop();
    switch_timer_.start();
  } else if (!core_.switching) {
    switch_timer_.stop();
  }
  // Started only on the step into "enter", so other changes meanwhile do not prolong the 16 ms.
  if (core_.entering() && !before.entering()) {
    enter_timer_.stop();
    enter_timer_.start();
  } else if (!core_.entering()) {
    enter_timer_.stop();
  }
  if (before.current != core_.current || before.phase != core_.phase ||
      before.direction != core_.direction || before.switching != core_.switching)
    emit changed();
}

}  // namespace ui::overlays
