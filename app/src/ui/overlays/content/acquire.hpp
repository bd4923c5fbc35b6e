#pragma once
// Installing an online project into the selected instance from the detail
// panel: the install use case on a task, its progress and its outcome shown
// on the page of the project it is for, and only there.

#include <optional>

#include "ui/overlays/content/state.hpp"

namespace ui::overlays::content::acquire {

// What the shown details page would install; none while no page is shown.
std::optional<InstallSubject> shown_subject(const ContentOverlayState& state);

// ContentOverlayBridge.install_project.
void install_project(Overlay& o);
// The shown page's install: busy with its progress, its failure in the
// current language, where its modpack went; nothing for a page without one.
void show_install(Overlay& o);
// The shown page goes: an outcome it has shown is not shown again.
void leave_install(Overlay& o);
// Shows the detail panel's failed Remove, or that there is none.
void show_remove_failure(Overlay& o);

}  // namespace ui::overlays::content::acquire
