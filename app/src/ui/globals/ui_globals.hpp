#pragma once
// UiGlobals owns every UI global, creates them in slot order before the QML
// engine loads the window, and outlives the engine. `T::get()` of a global (or
// `UiGlobals::require()`) aborts while no UiGlobals exists.

#include <QObject>

#include <memory>
#include <vector>

#include "settings_bridge.hpp"
#include "shared_state.hpp"
#include "theme.hpp"

namespace ui::globals {

class UiGlobals {
 public:
  struct Options {
    // Read and watch the desktop's colour scheme and accent (the settings portal).
    bool watch_desktop = true;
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

  SettingsBridge& settings_bridge() { return *settings_bridge_; }
  SystemTheme& system_theme() { return *system_theme_; }
  Theme& theme() { return *theme_; }
  AvatarImageBridge& avatar_image_bridge() { return *avatar_image_bridge_; }
  DialogFlags& dialog_flags() { return *dialog_flags_; }
  NavigationState& navigation_state() { return *navigation_state_; }
  ClockBridge& clock_bridge() { return *clock_bridge_; }
  SetupWizardBridge& setup_wizard_bridge() { return *setup_wizard_bridge_; }
  WindowChromeBridge& window_chrome_bridge() { return *window_chrome_bridge_; }
  DropdownPopupState& dropdown_popup_state() { return *dropdown_popup_state_; }
  InteractionCounter& interaction_counter() { return *interaction_counter_; }
  EntryAnimationState& entry_animation_state() { return *entry_animation_state_; }
  PopupAnchor& popup_anchor() { return *popup_anchor_; }
  CommonTexts& common_texts() { return *common_texts_; }

 private:
  template <class T, class... Args>
  std::unique_ptr<T> make(Args&&... args);

  std::vector<Global*> all_;
  // Declared in slot order: created in it, destroyed in reverse.
  std::unique_ptr<SettingsBridge> settings_bridge_;
  std::unique_ptr<SystemTheme> system_theme_;
  std::unique_ptr<Theme> theme_;
  std::unique_ptr<AvatarImageBridge> avatar_image_bridge_;
  std::unique_ptr<DialogFlags> dialog_flags_;
  std::unique_ptr<NavigationState> navigation_state_;
  std::unique_ptr<ClockBridge> clock_bridge_;
  std::unique_ptr<SetupWizardBridge> setup_wizard_bridge_;
  std::unique_ptr<WindowChromeBridge> window_chrome_bridge_;
  std::unique_ptr<DropdownPopupState> dropdown_popup_state_;
  std::unique_ptr<InteractionCounter> interaction_counter_;
  std::unique_ptr<EntryAnimationState> entry_animation_state_;
  std::unique_ptr<PopupAnchor> popup_anchor_;
  std::unique_ptr<CommonTexts> common_texts_;
  std::unique_ptr<QObject> language_watch_;
};

}  // namespace ui::globals
