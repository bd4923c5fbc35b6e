#pragma once
// The question before an instance is deleted or reset, and the run it starts.

#include "ui/globals/global.hpp"

namespace ui::globals {

class InstanceConfirmBridge : public Global {
  Q_OBJECT
  PELMO_GLOBAL(InstanceConfirmBridge, InstanceRemoval)
  PELMO_IMAGE_PROPERTY(InstanceConfirmBridge, instance_icon)
  PELMO_PROPERTY(InstanceConfirmBridge, bool, busy, false)
  PELMO_PROPERTY(InstanceConfirmBridge, QString, instance_id, QString())
  PELMO_PROPERTY(InstanceConfirmBridge, QString, play_time_label, QString())
  PELMO_PROPERTY(InstanceConfirmBridge, QString, delete_warning, QString())
  // The question is a reset (the game data goes, the instance stays), not a deletion.
  PELMO_PROPERTY(InstanceConfirmBridge, bool, reset, false)
  PELMO_PROPERTY(InstanceConfirmBridge, QString, reset_warning, QString())
  PELMO_PROPERTY(InstanceConfirmBridge, bool, has_icon, false)
  PELMO_PROPERTY(InstanceConfirmBridge, QString, instance_name, QString())
  // The loader's name as shown ("Fabric"); empty for none.
  PELMO_PROPERTY(InstanceConfirmBridge, QString, mod_loader, QString())
  PELMO_PROPERTY(InstanceConfirmBridge, QString, game_version, QString())
  // The instance's instance.toml does not load: the card names only its folder.
  PELMO_PROPERTY(InstanceConfirmBridge, bool, unreadable, false)
  // The play time as a TextFormat duration unit and amount.
  PELMO_PROPERTY(InstanceConfirmBridge, QString, play_time_unit, QString())
  PELMO_PROPERTY(InstanceConfirmBridge, QString, play_time_value, QString())
  // Under the card: where the data goes (before the confirmation), how far the
  // work is (while busy), what went and what is left (after a run that did
  // not end whole).
  PELMO_PROPERTY(InstanceConfirmBridge, QString, detail, QString())
  PELMO_CALLBACK0(void, confirm)
  PELMO_CALLBACK0(void, cancel)

 public:
  explicit InstanceConfirmBridge(UiGlobals& owner);
  void retranslate() override;
};

}  // namespace ui::globals
