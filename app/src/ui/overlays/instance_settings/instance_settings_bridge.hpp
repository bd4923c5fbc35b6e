#pragma once
// The instance settings page.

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

}  // namespace ui::globals
