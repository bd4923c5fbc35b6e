/*
 * Steps an overlay through its open and close states, with the rules in OverlayCore and the timers
 * and signals in OverlayMachine. Each machine event copies the core, lets it change, then passes
 * the copy to update(), which compares the two to set the timers and emit what changed. The timers
 * come back in through start_elapsed() and leave_elapsed().
 */
#include "overlay_machine.hpp"

namespace ui::overlays {

const char* to_name(OverlayState state) {
  switch (state) {
    case OverlayState::closed:
      return "closed";
    case OverlayState::starting:
      return "starting";
    case OverlayState::shown:
      return "shown";
    case OverlayState::leaving:
      return "leaving";
  }
  return "closed";
}

void OverlayCore::open_changed(bool open) {
  if (open) {
    if (state == OverlayState::closed) {
      state = OverlayState::starting;
      ++start_restarts;
    } else {
      // Reopening while the overlay is leaving skips the hidden pose, as it is still on screen.
      state = OverlayState::shown;
    }
  } else if (state != OverlayState::closed && state != OverlayState::leaving) {
    state = OverlayState::leaving;
  }
}

void OverlayCore::start_elapsed() {
  if (state == OverlayState::starting) state = OverlayState::shown;
}

bool OverlayCore::leave_elapsed() {
  // A late call outside "leaving" changes nothing and reports no closing.
  if (state != OverlayState::leaving) return false;
  state = OverlayState::closed;
  return true;
}

void OverlayCore::open_at_start() {
  state = OverlayState::shown;
}

void OverlayCore::close_now() {
  state = OverlayState::closed;
}

OverlayMachine::OverlayMachine(QObject* parent)
    : QObject(parent), start_timer_(16), leave_timer_(leave_time_) {
  connect(&start_timer_, &QAbstractAnimation::finished, this, &OverlayMachine::start_elapsed);
  connect(&leave_timer_, &QAbstractAnimation::finished, this, &OverlayMachine::leave_elapsed);
}

void OverlayMachine::update(OverlayCore before) {
  // Each timer runs while its state holds and counts from the entry into it.
  if (before.start_restarts != core_.start_restarts ||
      (before.state != core_.state && core_.state == OverlayState::starting)) {
    // start() does nothing on a running animation, so only a stop first makes the full time count
    // again.
    start_timer_.stop();
    start_timer_.start();
  } else if (core_.state != OverlayState::starting) {
    start_timer_.stop();
  }
  if (core_.state != OverlayState::leaving) {
    leave_timer_.stop();
  } else if (before.state != OverlayState::leaving) {
    leave_timer_.stop();
    leave_timer_.start();
  }
  if (before.start_restarts != core_.start_restarts) emit start_restartsChanged();
  if (before.state != core_.state) emit stateChanged();
}

void OverlayMachine::set_open(bool open) {
  // The flag is separate from the state: close_now() leaves it up, so opening again after that
  // takes a false and then a true.
  if (open_ == open) return;
  open_ = open;
  emit openChanged();
  const OverlayCore before = core_;
  core_.open_changed(open);
  update(before);
}

void OverlayMachine::set_leave_time(int ms) {
  if (leave_time_ == ms) return;
  leave_time_ = ms;
  leave_timer_.set_duration(ms);
  emit leave_timeChanged();
}

void OverlayMachine::start_elapsed() {
  const OverlayCore before = core_;
  core_.start_elapsed();
  update(before);
}

void OverlayMachine::leave_elapsed() {
  const OverlayCore before = core_;
  const bool closed_now = core_.leave_elapsed();
  update(before);
  // Emitted after stateChanged, so handlers already see "closed"; close_now() does not emit it.
  if (closed_now) emit closed();
}

void OverlayMachine::open_at_start() {
  const OverlayCore before = core_;
  core_.open_at_start();
  update(before);
}

void OverlayMachine::close_now() {
  const OverlayCore before = core_;
  core_.close_now();
  update(before);
}

}  // namespace ui::overlays
