#pragma once
// The first-run wizard's controller: the handlers of SetupWizardBridge for
// choosing the three storage folders, keeping or applying them when the
// wizard ends (the moves on a worker while the wizard holds still, then a
// restart into the new layout), and creating a first instance of the newest
// release or snapshot.

#include <QPointer>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "shared/endpoints.hpp"
#include "shared/http_client.hpp"
#include "storage/paths.hpp"
#include "ui/services/selection.hpp"
#include "ui/shared_config.hpp"
#include "ui/wiring.hpp"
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

  static Services defaults();
};

struct Setup {
  SharedConfig config;
  storage::LauncherPaths paths;  // the layout in use
  shared::Endpoints endpoints;
  shared::HttpClientHandle http;
};

// Registers the five handlers of SetupWizardBridge; replaces an earlier controller.
void install(QPointer<QObject> window, Setup setup, Services services);

// Whether the vendor's Java runtimes can be installed here: on Linux only on x86-64.
bool vendor_java_available();

// The program's wizard: registers the handlers and sets
// SetupWizardBridge.storage_configured (from locations.toml) and
// mojang_java_available; installed while this lives.
class SetupController {
 public:
  SetupController(const Wiring& wiring, services::Selection& selection);
  ~SetupController();
  SetupController(const SetupController&) = delete;
  SetupController& operator=(const SetupController&) = delete;

 private:
  bool installed_ = false;
};

}  // namespace ui::views::setup
