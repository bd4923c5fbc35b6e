/*
 * Supplies the setup wizard with its translated release labels and the ordered list of its steps.
 */
#include "settings_bridge.hpp"

#include <QCoreApplication>

#include "ui/text/catalogue.hpp"

namespace ui::globals {

SetupWizardBridge::SetupWizardBridge(UiGlobals& owner) : Global(owner) {
  // Fills the labels at construction, so they have text before any language change.
  retranslate();
}

void SetupWizardBridge::retranslate() {
  set_latest_release_label(ui::text::translated(
      "SetupWizardBridge", QT_TRANSLATE_NOOP("SetupWizardBridge", "Latest release")));
  set_latest_snapshot_label(ui::text::translated(
      "SetupWizardBridge", QT_TRANSLATE_NOOP("SetupWizardBridge", "Latest snapshot")));
}

QStringList SetupWizardBridge::steps() const {
  QStringList out{QStringLiteral("language")};
  // The storage step comes second and appears only while no storage is configured: seven steps
  // with it, six without.
  if (!storage_configured()) out << QStringLiteral("storage");
  out << QStringLiteral("palette") << QStringLiteral("add-account")
      << QStringLiteral("java-settings") << QStringLiteral("launch-options")
      << QStringLiteral("import-instances");
  return out;
}

}  // namespace ui::globals
