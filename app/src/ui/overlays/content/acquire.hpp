#pragma once
// Installing an online project into the selected instance from the detail
// panel: the install use case on a task, its progress and its outcome shown.

#include "ui/overlays/content/state.hpp"

namespace ui::overlays::content::acquire {

// ContentOverlayBridge.install_project.
void install_project(Overlay& o);
// The last install's failure in the current language; none once another starts.
void show_install_failure(Overlay& o);
// Shows the detail panel's failed Remove, or that there is none.
void show_remove_failure(Overlay& o);

}  // namespace ui::overlays::content::acquire
