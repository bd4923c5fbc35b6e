/*
 * Replaces a displayed flag with a wanted one in two timed steps: the old value leaves, then the
 * new one enters and settles. CodeSwapCore holds the state, and CodeSwap forwards events to it,
 * then has apply compare the state before and after to start timers and emit changed.
 */
#include "code_swap.hpp"

namespace ui::overlays {

void CodeSwapCore::reset(bool flag) {
  *this = CodeSwapCore{};
  wanted = flag;
  displayed = flag;
}

void CodeSwapCore::flag_changed(bool flag) {
  wanted = flag;
  if (flag == displayed) return;
  leaving = true;
  // Counted because leaving may already be true, and apply must still see that the timer has to
  // start over.
  ++swap_restarts;
}

void CodeSwapCore::swap_elapsed() {
  if (!leaving) return;
  leaving = false;
  displayed = wanted;
  phase = PagePhase::enter;
}

void CodeSwapCore::settle_elapsed() {
  if (!entering()) return;
  phase = PagePhase::shown;
}

CodeSwap::CodeSwap(QObject* parent) : QObject(parent) {
  connect(&swap_timer_, &QAbstractAnimation::finished, this, &CodeSwap::swap_elapsed);
  connect(&settle_timer_, &QAbstractAnimation::finished, this, &CodeSwap::settle_elapsed);
}

void CodeSwap::set_flag(bool flag) {
  if (complete_ && flag == core_.wanted) return;
  const CodeSwapCore before = core_;
  if (complete_)
    core_.flag_changed(flag);
  else
    core_.reset(flag);
  if (before.wanted != core_.wanted) emit flagChanged();
  apply(before);
}

void CodeSwap::componentComplete() {
  // Until this is set, set_flag resets the core, so an initial value is displayed without a swap.
  complete_ = true;
}

void CodeSwap::swap_elapsed() {
  const CodeSwapCore before = core_;
  core_.swap_elapsed();
  apply(before);
}

void CodeSwap::settle_elapsed() {
  const CodeSwapCore before = core_;
  core_.settle_elapsed();
  apply(before);
}

void CodeSwap::apply(const CodeSwapCore& before) {
  if (core_.swap_restarts != before.swap_restarts) {
    swap_timer_.stop();
    swap_timer_.start();
  }
  if (core_.entering() && !before.entering()) {
    settle_timer_.stop();
    settle_timer_.start();
  }
  if (before.displayed != core_.displayed || before.leaving != core_.leaving ||
      before.phase != core_.phase)
    emit changed();
}

}  // namespace ui::overlays
