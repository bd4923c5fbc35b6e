#pragma once
// The instance settings page and the confirmation of an instance's deletion
// or reset.

#include "ui/globals/global.hpp"

namespace ui::globals {

class InstanceSettingsBridge : public Global {
  Q_OBJECT
  PELMO_GLOBAL(InstanceSettingsBridge, InstanceSettings)
  PELMO_PROPERTY(InstanceSettingsBridge, bool, advanced_customised, false)
  PELMO_PROPERTY(InstanceSettingsBridge, QString, execute_after_launch, QString())
  PELMO_PROPERTY(InstanceSettingsBridge, bool, auto_memory, false)
  PELMO_IMAGE_PROPERTY(InstanceSettingsBridge, background_preview)
  PELMO_PROPERTY(InstanceSettingsBridge, int, background_darkness, 0)
  PELMO_PROPERTY(InstanceSettingsBridge, QString, execute_before_launch, QString())
  PELMO_PROPERTY(InstanceSettingsBridge, bool, enable_instance_specific_settings, false)
  PELMO_PROPERTY(InstanceSettingsBridge, QString, extra_class_paths, QString())
  PELMO_PROPERTY(InstanceSettingsBridge, QString, extra_jvm_args, QString())
  PELMO_PROPERTY(InstanceSettingsBridge, QString, extra_mc_args, QString())
  PELMO_PROPERTY(InstanceSettingsBridge, bool, fullscreen, false)
  PELMO_PROPERTY(InstanceSettingsBridge, QString, gc, QString())
  PELMO_PROPERTY(InstanceSettingsBridge, QString, height, QString())
  PELMO_PROPERTY(InstanceSettingsBridge, bool, ignore_invalid_minecraft_certificates, false)
  PELMO_PROPERTY(InstanceSettingsBridge, bool, ignore_patch_discrepancies, false)
  PELMO_PROPERTY(InstanceSettingsBridge, QString, max_memory, QString())
  PELMO_PROPERTY(InstanceSettingsBridge, bool, quit_app_after_launch, false)
  PELMO_PROPERTY(InstanceSettingsBridge, bool, skip_check_files, false)
  PELMO_PROPERTY(InstanceSettingsBridge, bool, use_as_launcher_background, false)
  PELMO_PROPERTY(InstanceSettingsBridge, bool, busy, false)
  PELMO_PROPERTY(InstanceSettingsBridge, QString, width, QString())
  PELMO_PROPERTY(InstanceSettingsBridge, QString, wrap_command, QString())
  // The overlay is shown; the game view's page follows it.
  PELMO_PROPERTY(InstanceSettingsBridge, bool, open, false)
  PELMO_PROPERTY(InstanceSettingsBridge, QString, name, QString())
  PELMO_PROPERTY(InstanceSettingsBridge, QString, game_version, QString())
  // The loader's name as shown ("Fabric"); empty for none.
  PELMO_PROPERTY(InstanceSettingsBridge, QString, loader_name, QString())
  PELMO_PROPERTY(InstanceSettingsBridge, bool, has_background, false)
  // The header card shows the name editor; cleared by every form fill.
  PELMO_PROPERTY(InstanceSettingsBridge, bool, editing, false)
  PELMO_CALLBACK0(void, reload_form)
  // The picker's title, translated ("Images").
  PELMO_CALLBACK1(void, pick_background_image, QString)
  PELMO_CALLBACK0(void, remove_background_image)
  PELMO_CALLBACK0(void, field_changed)
  // A number box lost the focus: refused texts show the stored value again.
  PELMO_CALLBACK0(void, settle_numbers)
  PELMO_CALLBACK1(void, set_specific_settings, bool)
  PELMO_CALLBACK0(void, reset_advanced_options)
  PELMO_CALLBACK0(void, request_delete)
  PELMO_CALLBACK0(void, request_reset)
  PELMO_CALLBACK0(void, close)

 public:
  explicit InstanceSettingsBridge(UiGlobals& owner);
};

class InstanceConfirmBridge : public Global {
  Q_OBJECT
  PELMO_GLOBAL(InstanceConfirmBridge, InstanceSettings)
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
