#pragma once
// The phases of a two-step page change, shared by the dialogs' page switch,
// the invite code's swap and the first-run wizard's steps: the page on show
// leaves, then the new one is made and enters for one tick before it is shown.

namespace ui::overlays {

// Where a made page stands: "enter" for the tick after it is made, "shown"
// from then on.
enum class PagePhase { enter, shown };

// What a page's animations follow: "leave" while the page on show animates
// out, else its phase.
enum class PageState { leave, enter, shown };

const char* to_name(PagePhase phase);
const char* to_name(PageState state);

constexpr PageState page_state(bool leaving, PagePhase phase) {
  if (leaving) return PageState::leave;
  return phase == PagePhase::enter ? PageState::enter : PageState::shown;
}

}  // namespace ui::overlays
