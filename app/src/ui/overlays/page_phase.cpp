/*
 * Turns page phases and states into the names the markup compares; a value outside the enum falls
 * back to "shown".
 */
#include "page_phase.hpp"

namespace ui::overlays {

const char* to_name(PagePhase phase) {
  switch (phase) {
    case PagePhase::enter:
      return "enter";
    case PagePhase::shown:
      return "shown";
  }
  return "shown";
}

const char* to_name(PageState state) {
  switch (state) {
    case PageState::leave:
      return "leave";
    case PageState::enter:
      return "enter";
    case PageState::shown:
      return "shown";
  }
  return "shown";
}

}  // namespace ui::overlays
