#pragma once
// The instance settings overlay's controller and the confirmation behind it:
// loads the instance into InstanceSettingsBridge, reads the form back after
// every edit and saves `instance.toml` 400 ms after the last one, copies or
// removes the background image, and deletes or resets the instance once the
// user confirms.

#include <QObject>
#include <QPointer>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

#include "ui/area_wiring.hpp"
#include "ui/services/selection.hpp"
#include "ui/shared_config.hpp"
#include "usecases/instance_removal/instance_removal.hpp"
#include "usecases/instance_settings/instance_settings.hpp"

namespace ui::overlays::instance_settings {

inline constexpr std::string_view kFormTarget =
    "pelmo_launcher::ui::overlays::instance_settings::form";
inline constexpr std::string_view kDialogsTarget =
    "pelmo_launcher::ui::overlays::instance_settings::dialogs";

// The quiet time after the last edit before the form is written.
inline constexpr int kSaveDelayMs = 400;

// What the controller reaches outside its bridges; `defaults` gives the real ones.
struct Services {
  std::function<std::optional<std::string>(std::string_view title)> pick_image;
  // The instance list changed (a name, a background, a deletion).
  std::function<void()> refresh_game_view;
  // Only the record of an instance changed.
  std::function<void(const std::string& id)> instance_saved;
  // The saves, mods and other content of an instance changed (a reset).
  std::function<void(const std::string& id)> content_changed;
  // Where a reset sends the instance's game data (the desktop's trash), and
  // whether it takes the entries of a folder (asked before the question).
  usecases::instance_removal::Trash trash;
  std::function<bool(const std::filesystem::path& dir)> trash_takes;
  // Seen before each entry a deletion or reset takes, on its thread, with
  // its stop request (the tests hold the work there).
  std::function<void(const instance::RemovalStep&, std::stop_token)> removal_step;

  // The real choosers; the two notices are left to the caller.
  static Services defaults();
};

struct Setup {
  std::filesystem::path instances_root;
  SharedConfig config;  // the launcher's launch settings, copied when an instance takes its own
  // Which instance the overlay opens on.
  services::Selection* selection = nullptr;
  // Where a running deletion or reset is recorded; none: not recorded.
  std::filesystem::path data_dir;
};

// The overlay: registers the handlers of InstanceSettingsBridge and
// InstanceConfirmBridge while it lives; they and the replies in flight hold
// its state weakly. Its writes are finished when it goes. A deletion or reset
// that an earlier run left unfinished is asked about again when it is made.
class InstanceSettingsController {
 public:
  struct State;

  // The program's overlay; without a window or an instances folder it registers nothing.
  InstanceSettingsController(const Wiring& wiring, services::Selection& selection);
  InstanceSettingsController(QPointer<QObject> window, Setup setup, Services services);
  ~InstanceSettingsController();
  InstanceSettingsController(const InstanceSettingsController&) = delete;
  InstanceSettingsController& operator=(const InstanceSettingsController&) = delete;

  // Opens the overlay on the selection's current instance.
  void open();

  // Asks to delete the instance: the confirmation names it, and names its
  // folder when its instance.toml does not load.
  void request_delete(const std::string& id);

  // Starts a pending save at once, stops a running deletion or reset (its
  // record stays for the next start) and waits (up to `limit_ms`) until every
  // write has finished. For the end of the program, after the event loop.
  void finish_writes(int limit_ms = 10'000);

 private:
  void install(QPointer<QObject> window, Setup setup, Services services);

  std::shared_ptr<State> state_;
};

}  // namespace ui::overlays::instance_settings
