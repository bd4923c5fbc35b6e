#pragma once
// The settings as the settings view and the first-run wizard edit them.
// Numbers the user types are held as text.

#include "ui/globals/global.hpp"

namespace ui::globals {

class SettingsBridge : public Global {
  Q_OBJECT
  PELMO_GLOBAL(SettingsBridge, Settings)
  PELMO_PROPERTY(SettingsBridge, QString, execute_after_launch, QString())
  PELMO_PROPERTY(SettingsBridge, QString, launcher_version, QStringLiteral("0.0.0"))
  PELMO_PROPERTY(SettingsBridge, bool, change_game_language, true)
  PELMO_PROPERTY(SettingsBridge, bool, auto_memory, true)
  PELMO_PROPERTY(SettingsBridge, bool, auto_update, true)
  PELMO_PROPERTY(SettingsBridge, bool, background_camera_move, true)
  PELMO_PROPERTY(SettingsBridge, int, background_darkness, 0)
  PELMO_PROPERTY(SettingsBridge, QString, background_image, QString())
  PELMO_PROPERTY(SettingsBridge, bool, background_parallax, true)
  PELMO_PROPERTY(SettingsBridge, int, main_volumn_background, 25)
  PELMO_PROPERTY(SettingsBridge, QString, execute_before_launch, QString())
  PELMO_PROPERTY(SettingsBridge, QString, extra_class_paths, QString())
  PELMO_PROPERTY(SettingsBridge, QString, extra_jvm_args, QString())
  PELMO_PROPERTY(SettingsBridge, QString, extra_mc_args, QString())
  PELMO_PROPERTY(SettingsBridge, QString, gc, QStringLiteral("G1"))
  PELMO_PROPERTY(SettingsBridge, bool, high_contrast_mode, false)
  PELMO_PROPERTY(SettingsBridge, bool, ignore_invalid_minecraft_certificates, false)
  PELMO_PROPERTY(SettingsBridge, bool, ignore_patch_discrepancies, false)
  PELMO_PROPERTY(SettingsBridge, QString, instances_dir, QString())
  PELMO_LIST(JavaRuntimeRow, java_runtimes)
  PELMO_PROPERTY(SettingsBridge, QString, java_probe_message, QString())
  PELMO_PROPERTY(SettingsBridge, bool, java_probing, false)
  PELMO_PROPERTY(SettingsBridge, QString, language, QString())
  PELMO_PROPERTY(SettingsBridge, bool, fullscreen, false)
  PELMO_PROPERTY(SettingsBridge, QString, height, QStringLiteral("480"))
  PELMO_PROPERTY(SettingsBridge, QString, width, QStringLiteral("854"))
  PELMO_PROPERTY(SettingsBridge, QString, launcher_dir, QString())
  PELMO_PROPERTY(SettingsBridge, int, main_volumn, 100)
  PELMO_PROPERTY(SettingsBridge, QString, max_connections, QStringLiteral("100"))
  // The downloads in flight when the stored max connections is out of range
  // (the nearest number in range); empty when it is used as stored.
  PELMO_PROPERTY(SettingsBridge, QString, max_connections_applied, QString())
  PELMO_PROPERTY(SettingsBridge, QString, max_download_speed, QStringLiteral("0"))
  PELMO_PROPERTY(SettingsBridge, QString, max_memory, QStringLiteral("2048"))
  PELMO_PROPERTY(SettingsBridge, QString, minecraft_dir, QString())
  PELMO_PROPERTY(SettingsBridge, bool, music_enabled, false)
  PELMO_PROPERTY(SettingsBridge, QString, palette, QStringLiteral("Mocha"))
  PELMO_PROPERTY(SettingsBridge, bool, palette_follow_system, true)
  PELMO_PROPERTY(SettingsBridge, bool, pause_on_launch, false)
  PELMO_PROPERTY(SettingsBridge, bool, prefer_mojang_java, true)
  PELMO_PROPERTY(SettingsBridge, bool, quit_app_after_launch, false)
  PELMO_PROPERTY(SettingsBridge, bool, release_reminder, false)
  PELMO_PROPERTY(SettingsBridge, bool, resume_on_startup, true)
  PELMO_PROPERTY(SettingsBridge, bool, show_visualizer, true)
  PELMO_PROPERTY(SettingsBridge, bool, skip_check_files, false)
  PELMO_PROPERTY(SettingsBridge, bool, snapshot_reminder, false)
  PELMO_PROPERTY(SettingsBridge, QString, update_channel, QStringLiteral("stable"))
  PELMO_PROPERTY(SettingsBridge, bool, self_update_supported, true)
  PELMO_PROPERTY(SettingsBridge, bool, use_system_proxy, true)
  PELMO_PROPERTY(SettingsBridge, QString, wrap_command, QString())
  // A storage move runs (input is blocked), and the notice of a refused or
  // failed one (empty: none).
  PELMO_PROPERTY(SettingsBridge, bool, storage_busy, false)
  PELMO_PROPERTY(SettingsBridge, QString, storage_notice, QString())
  // The folder a chosen move takes the data to, for the restart prompt.
  PELMO_PROPERTY(SettingsBridge, QString, storage_pending_folder, QString())
  PELMO_CALLBACK0(void, settings_changed)
  // A number box lost the focus: refused texts show the stored value again.
  PELMO_CALLBACK0(void, settle_numbers)
  PELMO_CALLBACK1(void, open_url, QString)
  PELMO_CALLBACK1(void, open_folder, QString)
  PELMO_CALLBACK0(void, pick_background_image)
  PELMO_CALLBACK1(void, change_storage_location, QString)
  PELMO_CALLBACK0(void, remove_background_image)
  PELMO_CALLBACK0(void, probe_java)
  PELMO_CALLBACK2(void, set_java_runtime_enabled, QString, bool)

 public:
  using Global::Global;
};

}  // namespace ui::globals
