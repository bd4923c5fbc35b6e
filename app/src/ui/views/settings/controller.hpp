#pragma once
// The settings view's controller: copies SettingsBridge into the settings
// after every edit, re-applies what the edit changed (language, background,
// music) and writes config.toml 400 ms after the last change; opens the
// view's links and folders; sets or removes the custom background; scans for
// Java runtimes; and moves a storage root to a chosen folder when the user
// restarts for it.

#include <QPointer>

#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "java_discovery/scanner.hpp"
#include "storage/paths.hpp"
#include "ui/area_wiring.hpp"
#include "ui/shared_config.hpp"
#include "usecases/storage/move_root.hpp"

namespace ui::views::settings {

inline constexpr std::string_view kTarget = "pelmo_launcher::ui::views::settings";

// The quiet time after the last edit before config.toml is written.
inline constexpr int kSaveDelayMs = 400;

// What the controller reaches outside its bridges; `defaults` gives the real ones.
struct Services {
  // The choosers wait for the user: they run on the blocking pool, never on the UI thread.
  std::function<std::optional<std::string>(const std::filesystem::path& start)> pick_folder;
  std::function<std::optional<std::string>(std::string_view title)> pick_image;
  // Hands a checked link or one of our folders to the desktop's opener.
  std::function<std::expected<void, std::string>(std::string_view target)> open;
  std::function<std::vector<java_discovery::JavaInstallation>()> scan_java;
  // Other areas': nothing in `defaults`; the program's controller links them.
  std::function<void()> apply_background;
  std::function<void()> apply_music;
  // Another interface language was chosen (and stored), whether or not the UI switches to it.
  std::function<void()> language_chosen;
  std::function<void(const std::string& locale)> apply_language;
  std::function<void()> restart;
  // A game or an installation runs: no storage root may move meanwhile.
  std::function<bool()> busy;
  // Starts (again) the one save timer: `fire` runs after `delay_ms` unless a
  // later start replaced it.
  std::function<void(int delay_ms, std::function<void()> fire)> start_save_timer;
  // Changes the hooks of a storage move (tests put a failing copy in); none by default.
  std::function<void(usecases::storage::MoveHooks&)> adjust_move;
  // Ends the run: the window was closed while the data moved, and the move
  // has arrived. Unset: the launcher restarts as if nothing was asked.
  std::function<void()> close;

  static Services defaults();
};

struct Setup {
  SharedConfig config;
  storage::LauncherPaths paths;
  // PELMO_LOCALE is set: the stored language does not switch the UI.
  bool locale_from_environment = false;
};

// The settings view: registers the handlers of SettingsBridge and follows the
// restart prompt while it lives; a pending save is written when it goes. The
// handlers and the replies in flight hold its state weakly.
class SettingsController {
 public:
  struct State;

  // What an edit re-applies in the background's and the music panel's areas,
  // and the game view's wording that follows the chosen language.
  struct Links {
    std::function<void()> apply_background;
    std::function<void()> apply_music;
    std::function<void()> language_chosen;
  };

  // The program's view, with the real services; without settings it registers nothing.
  SettingsController(const Wiring& wiring, Links links);
  SettingsController(QPointer<QObject> window, Setup setup, Services services);
  ~SettingsController();
  SettingsController(const SettingsController&) = delete;
  SettingsController& operator=(const SettingsController&) = delete;

  // The restart prompt's "Restart now" (the window's restart_requested): moves a
  // chosen storage root first.
  void restart_requested();

  // Writes a pending save now (at exit, and before a restart). False when the
  // write failed; it then stays pending.
  bool finish_writes();

  // Writes the settings now when they differ from what was last written (a
  // pending save included) and drops the pending save.
  [[nodiscard]] std::expected<void, std::string> save_now();

  // The storage locations this view shows, which the first-run wizard's
  // storage step chooses too, and the window's notice of data moving between
  // them: busy while it moves, or why it did not.
  QString shown_location(usecases::storage::RootKind kind) const;
  void show_location(usecases::storage::RootKind kind, const QString& dir);
  void show_storage_notice(const QString& notice);
  void show_data_moving(bool moving);

 private:
  void install(QPointer<QObject> window, Setup setup, Services services);

  std::shared_ptr<State> state_;
};

}  // namespace ui::views::settings
