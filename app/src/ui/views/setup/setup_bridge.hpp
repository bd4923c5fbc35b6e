#pragma once
// The first-run wizard's own state.

#include "ui/globals/global.hpp"

namespace ui::globals {

class SetupWizardBridge : public Global {
  Q_OBJECT
  PELMO_GLOBAL(SetupWizardBridge, Setup)
  PELMO_PROPERTY(SetupWizardBridge, bool, creating_release, false)
  PELMO_PROPERTY(SetupWizardBridge, bool, creating_snapshot, false)
  PELMO_PROPERTY(SetupWizardBridge, bool, mojang_java_available, true)
  PELMO_PROPERTY(SetupWizardBridge, QString, latest_release_label, QString())
  PELMO_PROPERTY(SetupWizardBridge, QString, latest_snapshot_label, QString())
  PELMO_PROPERTY(SetupWizardBridge, bool, release_created, false)
  PELMO_PROPERTY(SetupWizardBridge, bool, snapshot_created, false)
  PELMO_PROPERTY(SetupWizardBridge, bool, storage_configured, false)
  // The game version of the instance created last of each kind (empty until
  // one was), and whether a creation of that kind failed (final for the run).
  PELMO_PROPERTY(SetupWizardBridge, QString, release_version, QString())
  PELMO_PROPERTY(SetupWizardBridge, QString, snapshot_version, QString())
  PELMO_PROPERTY(SetupWizardBridge, bool, release_failed, false)
  PELMO_PROPERTY(SetupWizardBridge, bool, snapshot_failed, false)
  // Why the creation of that kind failed; "" while it has not.
  PELMO_PROPERTY(SetupWizardBridge, QString, release_error, QString())
  PELMO_PROPERTY(SetupWizardBridge, QString, snapshot_error, QString())
  // The chosen storage locations are being applied: the wizard holds still.
  PELMO_PROPERTY(SetupWizardBridge, bool, applying, false)
  // Finish waits for a first instance still being created; cancel_apply stops waiting.
  PELMO_PROPERTY(SetupWizardBridge, bool, waiting_for_creation, false)
  // A creation failed, before Finish or while it waited: Finish stopped on
  // the import step, which says why and offers retry_finish or Finish again
  // (skip).
  PELMO_PROPERTY(SetupWizardBridge, bool, finish_stopped, false)
  PELMO_CALLBACK0(void, create_release_instance)
  PELMO_CALLBACK0(void, create_snapshot_instance)
  PELMO_CALLBACK0(void, apply_storage_locations)
  PELMO_CALLBACK0(void, cancel_apply)
  PELMO_CALLBACK0(void, retry_finish)
  PELMO_CALLBACK1(void, browse_storage_location, QString)
  PELMO_CALLBACK0(void, save_storage_locations)

 public:
  explicit SetupWizardBridge(UiGlobals& owner);
  void retranslate() override;
  // The wizard's steps; "storage" only while the storage is not configured.
  Q_INVOKABLE QStringList steps() const;
};

}  // namespace ui::globals
