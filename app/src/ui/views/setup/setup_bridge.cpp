/*
 * Fills the wizard's two default instance names in the language in use, at construction and again
 * on each retranslate, and works out the step list from the storage flag whenever it is asked.
 */
#include "ui/views/setup/setup_bridge.hpp"

#include <QCoreApplication>

#include "ui/text/catalogue.hpp"
#include "ui/views/setup/markup/setup_rules.hpp"

namespace ui::globals {

SetupWizardBridge::SetupWizardBridge(UiGlobals& owner) : Global(owner) {
  retranslate();
}

void SetupWizardBridge::retranslate() {
  set_latest_release_label(
      ui::text::translated("SetupWizard", QT_TRANSLATE_NOOP("SetupWizard", "Latest release")));
  set_latest_snapshot_label(
      ui::text::translated("SetupWizard", QT_TRANSLATE_NOOP("SetupWizard", "Latest snapshot")));
}

QStringList SetupWizardBridge::steps() const {
  return ui::views::setup::setup_steps(storage_configured());
}

}  // namespace ui::globals
