/*
 * Gives each thread its own state and services, built on first use and shared by later calls
 * there.
 */
#include "ui/overlays/content/state.hpp"

#include "ui/overlays/content/services.hpp"

namespace ui::overlays::content {

ContentOverlayState& overlay_state() {
  thread_local ContentOverlayState state;
  return state;
}

Services& services() {
  thread_local Services value;
  return value;
}

}  // namespace ui::overlays::content
