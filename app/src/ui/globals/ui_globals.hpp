#pragma once
// UiGlobals owns every UI global, creates them in slot order before the QML
// engine loads the window, and outlives the engine. `T::get()` of a global (or
// `UiGlobals::require()`) aborts while no UiGlobals exists.

#include <QObject>

#include <memory>
#include <vector>

#include "shared_state.hpp"
#include "theme.hpp"
#include "ui/components/account_avatar/account_avatar_bridge.hpp"
#include "ui/components/background/background_bridge.hpp"
#include "ui/overlays/account_view/account_view_bridge.hpp"
#include "ui/overlays/command_palette/command_palette_bridge.hpp"
#include "ui/overlays/content/content_bridge.hpp"
#include "ui/overlays/content/world_map/world_map_bridge.hpp"
#include "ui/overlays/dialogs/account_add/account_add_bridge.hpp"
#include "ui/overlays/dialogs/create_instance/create_instance_bridge.hpp"
#include "ui/overlays/dialogs/multiplayer/multiplayer_bridge.hpp"
#include "ui/overlays/instance_removal/instance_confirm_bridge.hpp"
#include "ui/overlays/instance_settings/instance_settings_bridge.hpp"
#include "ui/overlays/music_player/music_player_bridge.hpp"
#include "ui/views/game/game_bridge.hpp"
#include "ui/views/launch/launch_bridge.hpp"
#include "ui/views/settings/settings_bridge.hpp"
#include "ui/views/setup/setup_bridge.hpp"

// Every global in slot order: (class, accessor). The slots the text function
// libraries take (TextFormat and its kin) are registered by those libraries.
#define PELMO_UI_GLOBALS(X)                                    \
  X(SettingsBridge, settings_bridge)                           \
  X(SystemTheme, system_theme)                                 \
  X(Theme, theme)                                              \
  X(AccountAddBridge, account_add_bridge)                      \
  X(AccountViewBridge, account_view_bridge)                    \
  X(AvatarImageBridge, avatar_image_bridge)                    \
  X(BackgroundBridge, background_bridge)                       \
  X(CommandPaletteBridge, command_palette_bridge)              \
  X(ContentSearchBridge, content_search_bridge)                \
  X(ContentOverlayBridge, content_overlay_bridge)              \
  X(CreateInstanceBridge, create_instance_bridge)              \
  X(CreateInstancePopup, create_instance_popup)                \
  X(DeleteAccountConfirmBridge, delete_account_confirm_bridge) \
  X(InstanceConfirmBridge, instance_confirm_bridge)            \
  X(DeleteContentConfirmBridge, delete_content_confirm_bridge) \
  X(DialogFlags, dialog_flags)                                 \
  X(GameViewBridge, game_view_bridge)                          \
  X(InstanceSettingsBridge, instance_settings_bridge)          \
  X(LaunchProgressBridge, launch_progress_bridge)              \
  X(MultiplayerBridge, multiplayer_bridge)                     \
  X(MusicPlayerBridge, music_player_bridge)                    \
  X(NavigationState, navigation_state)                         \
  X(ClockBridge, clock_bridge)                                 \
  X(SetupWizardBridge, setup_wizard_bridge)                    \
  X(WindowChromeBridge, window_chrome_bridge)                  \
  X(WorldMapBridge, world_map_bridge)                          \
  X(DropdownPopupState, dropdown_popup_state)                  \
  X(InteractionCounter, interaction_counter)                   \
  X(EntryAnimationState, entry_animation_state)                \
  X(PopupAnchor, popup_anchor)                                 \
  X(CommonTexts, common_texts)                                 \
  X(DataNotices, data_notices)

namespace ui::globals {

class UiGlobals {
 public:
  struct Options {
    // Read and watch the desktop's colour scheme and accent (the settings portal).
    bool watch_desktop = true;
    // Ask the desktop on another thread: its answer counts once
    // SystemTheme::settle() has waited for it.
    bool desktop_in_background = false;
  };

  UiGlobals();
  explicit UiGlobals(Options options);
  ~UiGlobals();
  UiGlobals(const UiGlobals&) = delete;
  UiGlobals& operator=(const UiGlobals&) = delete;

  static UiGlobals& require();
  static UiGlobals* maybe();

  // Every global in slot order (for tests and the language switch).
  const std::vector<Global*>& all() const { return all_; }
  // Recomputes every text the globals compute themselves.
  void retranslate();

#define PELMO_UI_GLOBAL_ACCESSOR(Class, accessor) \
  Class& accessor() {                             \
    return *accessor##_;                          \
  }
  PELMO_UI_GLOBALS(PELMO_UI_GLOBAL_ACCESSOR)
#undef PELMO_UI_GLOBAL_ACCESSOR

 private:
  std::vector<Global*> all_;
  // Declared in slot order: created in it, destroyed in reverse, so that no
  // binding outlives a global it reads.
#define PELMO_UI_GLOBAL_MEMBER(Class, accessor) std::unique_ptr<Class> accessor##_;
  PELMO_UI_GLOBALS(PELMO_UI_GLOBAL_MEMBER)
#undef PELMO_UI_GLOBAL_MEMBER
  std::unique_ptr<QObject> language_watch_;
};

}  // namespace ui::globals
