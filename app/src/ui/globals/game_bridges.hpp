#pragma once
// The game view, the launch progress, the instance settings page and the
// instance dialogs.

#include "global.hpp"

namespace ui::globals {

class GameViewBridge : public Global {
  Q_OBJECT
  PELMO_GLOBAL(GameViewBridge, Game)
  PELMO_LIST(OptionRow, accounts)
  PELMO_PROPERTY(GameViewBridge, QString, measure_word, QString())
  PELMO_IMAGE_PROPERTY(GameViewBridge, account_avatar)
  PELMO_PROPERTY(GameViewBridge, QString, account_key, QString())
  PELMO_PROPERTY(GameViewBridge, QString, account_kind, QString())
  PELMO_PROPERTY(GameViewBridge, QString, player_name, QString())
  PELMO_PROPERTY(GameViewBridge, bool, has_mod_loader, false)
  PELMO_PROPERTY(GameViewBridge, bool, has_play_time, false)
  PELMO_PROPERTY(GameViewBridge, QString, current_instance_id, QString())
  PELMO_PROPERTY(GameViewBridge, QString, last_played_kind, QStringLiteral("never"))
  PELMO_PROPERTY(GameViewBridge, int, last_played_day, 0)
  PELMO_PROPERTY(GameViewBridge, int, last_played_hours, 0)
  PELMO_PROPERTY(GameViewBridge, int, last_played_month, 0)
  PELMO_PROPERTY(GameViewBridge, int, last_played_year, 0)
  PELMO_PROPERTY(GameViewBridge, int, saves_count, 0)
  PELMO_PROPERTY(GameViewBridge, int, mods_count, 0)
  PELMO_PROPERTY(GameViewBridge, int, resourcepacks_count, 0)
  PELMO_PROPERTY(GameViewBridge, int, screenshots_count, 0)
  // True from a selection until its counts and play time have been read.
  PELMO_PROPERTY(GameViewBridge, bool, content_loading, false)
  PELMO_LIST(ContentPreviewRow, saves_previews)
  PELMO_LIST(ContentPreviewRow, mods_previews)
  PELMO_LIST(ContentPreviewRow, resourcepacks_previews)
  PELMO_LIST(ContentPreviewRow, screenshots_previews)
  PELMO_PROPERTY(GameViewBridge, QString, loader_name, QString())
  PELMO_PROPERTY(GameViewBridge, QString, loader_version, QString())
  PELMO_PROPERTY(GameViewBridge, QString, minecraft_version, QString())
  PELMO_PROPERTY(GameViewBridge, QString, instance_name, QString())
  PELMO_PROPERTY(GameViewBridge, QString, play_time_amount, QString())
  PELMO_PROPERTY(GameViewBridge, QString, play_time_unit, QString())
  PELMO_PROPERTY(GameViewBridge, qreal, list_scroll_offset, 0.0)
  PELMO_PROPERTY(GameViewBridge, qreal, list_scroll_target, -1.0)
  PELMO_PROPERTY(GameViewBridge, bool, is_starred, false)
  PELMO_PROPERTY_STORED(GameViewBridge, QString, group_mode, QStringLiteral("none"))
  PELMO_PROPERTY(GameViewBridge, bool, has_account, false)
  PELMO_PROPERTY(GameViewBridge, bool, has_current_instance, false)
  // The chosen instance's instance.toml does not load: `instance_name` is its
  // folder, `broken_reason` says why; Launch and the settings refuse it.
  PELMO_PROPERTY(GameViewBridge, bool, current_broken, false)
  PELMO_PROPERTY(GameViewBridge, QString, broken_reason, QString())
  PELMO_PROPERTY(GameViewBridge, bool, has_instances, false)
  // Nothing to list: no instances, or a search that matches none.
  PELMO_PROPERTY(GameViewBridge, bool, list_empty, false)
  // The rows' extent plus 100 px of room below the last one.
  PELMO_PROPERTY(GameViewBridge, qreal, list_content_height, 0.0)
  // The filter in force, so a view built again shows it in its search field.
  PELMO_PROPERTY(GameViewBridge, QString, search_text, QString())
  PELMO_LIST(InstanceListRow, instances)
  PELMO_PROPERTY_STORED(GameViewBridge, QString, sort, QStringLiteral("playtime"))
  PELMO_CALLBACK0(void, probe_java)
  PELMO_CALLBACK0(void, launch)
  PELMO_CALLBACK0(void, repair_and_launch)
  PELMO_CALLBACK0(void, new_instance_requested)
  PELMO_CALLBACK0(void, open_account_view)
  PELMO_CALLBACK0(void, add_account_requested)
  PELMO_CALLBACK0(void, open_multiplayer)
  PELMO_CALLBACK1(void, open_content, QString)
  PELMO_CALLBACK0(void, open_instance_folder)
  PELMO_CALLBACK0(void, open_instance_settings)
  // The delete confirmation for the chosen instance, also one that does not load.
  PELMO_CALLBACK0(void, delete_instance)
  PELMO_CALLBACK0(void, browse_content_online)
  PELMO_CALLBACK0(void, refresh)
  PELMO_CALLBACK1(void, reload_and_select, QString)
  PELMO_CALLBACK1(void, search_changed, QString)
  PELMO_CALLBACK1(void, switch_account, QString)
  PELMO_CALLBACK0(void, reload_accounts)
  PELMO_CALLBACK1(void, select_instance, QString)
  PELMO_CALLBACK1(void, set_group_mode, QString)
  PELMO_CALLBACK1(void, set_sort, QString)
  PELMO_CALLBACK1(void, toggle_group_expanded, QString)
  PELMO_CALLBACK0(void, toggle_starred)

 public:
  using Global::Global;
};

class LaunchProgressBridge : public Global {
  Q_OBJECT
  PELMO_GLOBAL(LaunchProgressBridge, Launch)
  PELMO_IMAGE_PROPERTY(LaunchProgressBridge, account_avatar)
  PELMO_PROPERTY(LaunchProgressBridge, QString, account_kind, QString())
  PELMO_PROPERTY(LaunchProgressBridge, bool, failed, false)
  PELMO_PROPERTY(LaunchProgressBridge, QString, error_message, QString())
  PELMO_PROPERTY(LaunchProgressBridge, bool, has_account, false)
  PELMO_PROPERTY(LaunchProgressBridge, bool, has_instance, false)
  PELMO_PROPERTY(LaunchProgressBridge, bool, has_mod_loader, false)
  PELMO_PROPERTY(LaunchProgressBridge, QString, instance_name, QString())
  PELMO_PROPERTY(LaunchProgressBridge, QString, loader_name, QString())
  PELMO_PROPERTY(LaunchProgressBridge, QString, loader_version, QString())
  PELMO_PROPERTY(LaunchProgressBridge, QString, minecraft_version, QString())
  PELMO_PROPERTY(LaunchProgressBridge, QString, player_name, QString())
  PELMO_PROPERTY(LaunchProgressBridge, QString, detail_text, QString())
  PELMO_PROPERTY(LaunchProgressBridge, QString, done_text, QString())
  PELMO_PROPERTY(LaunchProgressBridge, QString, total_text, QString())
  PELMO_PROPERTY(LaunchProgressBridge, QString, stage, QStringLiteral("preparing"))
  PELMO_PROPERTY(LaunchProgressBridge, bool, indeterminate, true)
  PELMO_PROPERTY(LaunchProgressBridge, qreal, done, 0.0)
  PELMO_PROPERTY(LaunchProgressBridge, qreal, total, 0.0)
  // The mod loader a loader stage names ("Fabric"); empty for the other stages.
  PELMO_PROPERTY(LaunchProgressBridge, QString, stage_subject, QString())
  // The game process runs: cancelling is no longer offered.
  PELMO_PROPERTY(LaunchProgressBridge, bool, game_launched, false)
  // An attempt runs that quitting would abort: from its start until it ends,
  // fails, is refused or cancelled, or its game process runs.
  PELMO_PROPERTY(LaunchProgressBridge, bool, task_running, false)
  PELMO_CALLBACK0(void, start_launch)
  PELMO_CALLBACK0(void, cancel_launch)

 public:
  using Global::Global;
};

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
  PELMO_CALLBACK0(void, confirm)
  PELMO_CALLBACK0(void, cancel)

 public:
  explicit InstanceConfirmBridge(UiGlobals& owner);
  void retranslate() override;
};

class CreateInstanceBridge : public Global {
  Q_OBJECT
  PELMO_GLOBAL(CreateInstanceBridge, CreateInstance)
  PELMO_PROPERTY(CreateInstanceBridge, QString, icon, QString())
  PELMO_IMAGE_PROPERTY(CreateInstanceBridge, image)
  // The picture's size for the markup, which cannot read a QImage (a binding).
  PELMO_PROPERTY(CreateInstanceBridge, QSize, image_size, QSize())
  PELMO_PROPERTY(CreateInstanceBridge, bool, creating, false)
  PELMO_PROPERTY(CreateInstanceBridge, QString, display_name, QString())
  PELMO_PROPERTY(CreateInstanceBridge, bool, fabric_available, false)
  PELMO_PROPERTY(CreateInstanceBridge, bool, fabric_loading, true)
  PELMO_LIST(LoaderVersionRow, fabric_versions)
  PELMO_PROPERTY(CreateInstanceBridge, QString, fabric_error, QString())
  PELMO_PROPERTY(CreateInstanceBridge, bool, quilt_available, false)
  PELMO_PROPERTY(CreateInstanceBridge, bool, quilt_loading, true)
  PELMO_LIST(LoaderVersionRow, quilt_versions)
  PELMO_PROPERTY(CreateInstanceBridge, QString, quilt_error, QString())
  PELMO_PROPERTY(CreateInstanceBridge, bool, forge_available, false)
  PELMO_PROPERTY(CreateInstanceBridge, bool, forge_loading, true)
  PELMO_LIST(LoaderVersionRow, forge_versions)
  PELMO_PROPERTY(CreateInstanceBridge, QString, forge_error, QString())
  PELMO_PROPERTY(CreateInstanceBridge, bool, neoforge_available, false)
  PELMO_PROPERTY(CreateInstanceBridge, bool, neoforge_loading, true)
  PELMO_LIST(LoaderVersionRow, neoforge_versions)
  PELMO_PROPERTY(CreateInstanceBridge, QString, neoforge_error, QString())
  PELMO_PROPERTY(CreateInstanceBridge, bool, versions_loading, false)
  // The version list did not load: why; refresh_versions asks again.
  PELMO_PROPERTY(CreateInstanceBridge, bool, versions_failed, false)
  PELMO_PROPERTY(CreateInstanceBridge, QString, versions_error, QString())
  PELMO_PROPERTY(CreateInstanceBridge, QString, game_version, QString())
  PELMO_LIST(CreateInstanceListRow, versions)
  PELMO_PROPERTY(CreateInstanceBridge, bool, any_loading, false)
  PELMO_PROPERTY(CreateInstanceBridge, QString, loader, QStringLiteral("None"))
  PELMO_PROPERTY(CreateInstanceBridge, QString, loader_version, QString())
  PELMO_PROPERTY(CreateInstanceBridge, QString, version_category, QStringLiteral("releases"))
  // The page the flow wants: "", "settings", "minecraft-choose" or
  // "mod-loader-choose"; the window writes it on opening and closing.
  PELMO_PROPERTY(CreateInstanceBridge, QString, page, QString())
  PELMO_PROPERTY(CreateInstanceBridge, QString, name, QString())
  PELMO_PROPERTY(CreateInstanceBridge, bool, editing_name, false)
  // Written into the new instance; reset when the dialog closes.
  PELMO_PROPERTY(CreateInstanceBridge, bool, use_as_launcher_background, false)
  // Why the last creation failed; cleared on the next try and on closing.
  PELMO_PROPERTY(CreateInstanceBridge, QString, create_error, QString())
  PELMO_CALLBACK0(void, create)
  PELMO_CALLBACK0(void, refresh_versions)
  // A loader's version list did not load (its `<loader>_error` says why): ask again.
  PELMO_CALLBACK1(void, retry_loader_versions, QString)
  PELMO_CALLBACK1(void, open_version_wiki, QString)
  PELMO_CALLBACK1(void, pick_image, QString)
  PELMO_CALLBACK1(void, select_game_version, QString)
  PELMO_CALLBACK1(void, select_version_category, QString)

 public:
  explicit CreateInstanceBridge(UiGlobals& owner);
  void retranslate() override;

 private:
  // The translated name of an instance without a version; read by the binding.
  QProperty<QString> unnamed_;
};

// The create-instance dialog's page on show, which the pages animate from;
// written by the window's page switch.
class CreateInstancePopup : public Global {
  Q_OBJECT
  PELMO_GLOBAL(CreateInstancePopup, CreateInstance)
  PELMO_PROPERTY(CreateInstancePopup, QString, current_page, QString())
  PELMO_PROPERTY(CreateInstancePopup, QString, page_phase, QStringLiteral("shown"))
  PELMO_PROPERTY(CreateInstancePopup, bool, page_leaving, false)
  PELMO_PROPERTY(CreateInstancePopup, QString, page_direction, QStringLiteral("in"))
  PELMO_PROPERTY(CreateInstancePopup, qreal, page_width, 0.0)

 public:
  using Global::Global;
};

}  // namespace ui::globals
