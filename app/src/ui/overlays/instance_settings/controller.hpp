#pragma once
// The instance settings overlay's controller: loads the instance into
// InstanceSettingsBridge, reads the form back after every edit and saves
// `instance.toml` 400 ms after the last one, and copies or removes the
// background image. Its Delete and Reset buttons hand the instance to the
// removal dialog (ui/overlays/instance_removal).

#include <QObject>
#include <QPointer>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ui/area_wiring.hpp"
#include "ui/services/instance_file_queue.hpp"
#include "ui/services/selection.hpp"
#include "ui/shared_config.hpp"

namespace ui::overlays::instance_settings {

inline constexpr std::string_view kFormTarget =
    "pelmo_launcher::ui::overlays::instance_settings::form";

// The quiet time after the last edit before the form is written.
inline constexpr int kSaveDelayMs = 400;

// The removal dialog's questions, asked about the instance the form shows.
struct RemovalLinks {
  std::function<void(const std::string& id)> request_delete;
  std::function<void(const std::string& id)> request_reset;
};

// What the controller reaches outside its bridges; `defaults` gives the real ones.
struct Services {
  std::function<std::optional<std::string>(std::string_view title)> pick_image;
  // The instance list changed (a name, a background).
  std::function<void()> refresh_game_view;
  // Only the record of an instance changed.
  std::function<void(const std::string& id)> instance_saved;
  RemovalLinks removal;

  // The real chooser; the notices and the links are left to the caller.
  static Services defaults();
};

struct Setup {
  std::filesystem::path instances_root;
  SharedConfig config;  // the launcher's launch settings, copied when an instance takes its own
  // Which instance the overlay opens on.
  services::Selection* selection = nullptr;
  // The order of the instance's file steps, shared with the removal dialog;
  // none: one of its own.
  std::shared_ptr<services::InstanceFileQueue> files;
};

// The overlay: registers the handlers of InstanceSettingsBridge while it
// lives; they and the replies in flight hold its state weakly. Its writes are
// finished when it goes.
class InstanceSettingsController {
 public:
  struct State;

  // The program's overlay; without a window or an instances folder it registers nothing.
  InstanceSettingsController(const Wiring& wiring, services::Selection& selection,
                             std::shared_ptr<services::InstanceFileQueue> files,
                             RemovalLinks removal);
  InstanceSettingsController(QPointer<QObject> window, Setup setup, Services services);
  ~InstanceSettingsController();
  InstanceSettingsController(const InstanceSettingsController&) = delete;
  InstanceSettingsController& operator=(const InstanceSettingsController&) = delete;

  // Opens the overlay on the selection's current instance.
  void open();

  // For the removal dialog. Writes the pending edit now, so that the steps
  // decided after it see it.
  void save_pending();
  // Writes the pending edit and closes the overlay; a load still on its way
  // does not open it again.
  void close();
  // The instance is about to be deleted: an edit of it still waiting, or one
  // that failed, would only fail once it is gone.
  void drop_saves_of(const std::string& id);

  // Starts a pending save and the failed ones at once and waits (up to
  // `limit_ms`) until every step of the file queue has finished. For the end
  // of the program, after the event loop.
  void finish_writes(int limit_ms = 10'000);

 private:
  void install(QPointer<QObject> window, Setup setup, Services services);

  std::shared_ptr<State> state_;
};

}  // namespace ui::overlays::instance_settings
