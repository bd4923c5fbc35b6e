#pragma once
// The first-run wizard's controller: the handlers of SetupWizardBridge for
// choosing the three storage folders, keeping or applying them when the
// wizard ends (the moves on a worker while the wizard holds still, then a
// restart into the new layout), and creating a first instance of the newest
// release or snapshot.

#include <QObject>
#include <QPointer>
#include <QString>

#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "shared/endpoints.hpp"
#include "shared/http_client.hpp"
#include "shared/service_times.hpp"
#include "storage/paths.hpp"
#include "ui/area_wiring.hpp"
#include "ui/services/selection.hpp"
#include "ui/shared_config.hpp"
#include "usecases/setup/setup.hpp"

namespace ui::views::setup {

inline constexpr std::string_view kTarget = "pelmo_launcher::ui::views::setup";

// What the controller reaches outside its bridges; `defaults` gives the real ones.
struct Services {
  // Waits for the user: runs on the blocking pool, never on the UI thread.
  std::function<std::optional<std::string>(const std::filesystem::path& start)> pick_folder;
  std::function<void()> restart;
  // Changes the hooks of the storage moves (tests put a failing or held copy in).
  std::function<void(usecases::storage::MoveHooks&)> adjust_move;
  // A first instance was created: the instance list shows it. Unset by `defaults`.
  std::function<void()> instances_changed;
  // Writes the settings now, an edit the settings view has not written yet
  // included. Unset by `defaults`: the settings store is saved as it is.
  using SaveSettings = std::function<std::expected<void, std::string>()>;
  SaveSettings save_settings;
  // Ends the run: the window was closed while the data moved, and it arrived.
  // Unset: the wizard restarts as if nothing was asked.
  std::function<void()> close;
  // The storage locations as the settings view shows them, which the storage
  // step chooses, and the window's notice of data moving: the settings
  // view's. Unset by `defaults`: the step shows no folder and no notice.
  struct Locations {
    std::function<QString(usecases::setup::RootKind kind)> shown;
    std::function<void(usecases::setup::RootKind kind, const QString& dir)> show;
    std::function<void(const QString& notice)> notice;
    std::function<void(bool moving)> moving;
  };
  Locations locations;

  static Services defaults();
};

struct Setup {
  SharedConfig config;
  storage::LauncherPaths paths;  // the layout in use
  shared::Endpoints endpoints;
  shared::HttpClientHandle http;
  // The deadlines of the version list asked for a new instance.
  shared::ServiceTimes times = shared::kServiceTimes;
};

// Whether the vendor's Java runtimes can be installed here: on Linux only on x86-64.
bool vendor_java_available();

// The wizard: registers the handlers of SetupWizardBridge while it lives;
// they and the replies in flight hold its state weakly.
class SetupController {
 public:
  struct State;

  // The program's wizard, which also sets SetupWizardBridge.storage_configured
  // (from locations.toml) and mojang_java_available.
  SetupController(const Wiring& wiring, services::Selection& selection,
                  Services::SaveSettings save_settings, Services::Locations locations);
  SetupController(QPointer<QObject> window, Setup setup, Services services);
  ~SetupController();
  SetupController(const SetupController&) = delete;
  SetupController& operator=(const SetupController&) = delete;

 private:
  void install(QPointer<QObject> window, Setup setup, Services services);

  std::shared_ptr<State> state_;
  QObject language_watch_;  // ends the language hook with this controller
};

}  // namespace ui::views::setup
