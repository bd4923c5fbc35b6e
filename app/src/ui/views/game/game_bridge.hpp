#pragma once
// The game view.

#include "ui/globals/global.hpp"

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

}  // namespace ui::globals
