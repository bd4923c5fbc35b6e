#pragma once
// The create-instance dialog's controller: the version list from the game's
// manifest, the four loaders' version lists for the chosen game version, the
// background picture, the wiki link of a version and the creation itself.

#include <QObject>
#include <QPointer>
#include <QString>

#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

#include "install/error.hpp"
#include "install/loader_versions.hpp"
#include "shared/endpoints.hpp"
#include "shared/http_client.hpp"
#include "shared/service_times.hpp"
#include "ui/area_wiring.hpp"
#include "ui/services/selection.hpp"
#include "version/manifest.hpp"

namespace ui::overlays::dialogs::create_instance {

inline constexpr std::string_view kLogTarget =
    "pelmo_launcher::ui::overlays::dialogs::create_instance";

// What the controller reaches outside the UI; `defaults` gives the real ones.
// The version list and a loader's list end at their stop (the dialog closed)
// or, against a server that stops answering, at their deadlines.
struct Services {
  std::function<std::expected<version::VersionManifest, install::Error>(std::stop_token)> manifest;
  std::function<install::LoaderVersionsResult(std::string loader, std::string game_version,
                                              std::stop_token)>
      loader_versions;
  std::function<std::optional<std::string>(std::string_view filter_name)> pick_image;
  std::function<std::expected<void, std::string>(std::string_view url)> open_link;
  // The instance list: show the new instance. Unset by `defaults`.
  std::function<void(QString id)> reload_and_select;

  static Services defaults(const shared::Endpoints& endpoints, shared::HttpClientHandle http,
                           shared::ServiceTimes times = shared::kServiceTimes);
};

struct Setup {
  std::filesystem::path instances_root;
  std::string wiki_host;
  std::string wiki_zh_host;
  bool chinese = false;  // the start-up UI language begins with "zh"
};

// The dialog's controller: registers the handlers of CreateInstanceBridge,
// which, like the replies still in flight, do nothing once it has gone.
class CreateInstanceController {
 public:
  // What the handlers work on; they and the replies hold it weakly.
  struct Dialog;

  CreateInstanceController(const Wiring& wiring, services::Selection& selection);
  CreateInstanceController(QPointer<QObject> window, Setup setup, Services services);
  ~CreateInstanceController();
  CreateInstanceController(const CreateInstanceController&) = delete;
  CreateInstanceController& operator=(const CreateInstanceController&) = delete;

 private:
  void install(QPointer<QObject> window, Setup setup, Services services);

  std::shared_ptr<Dialog> dialog_;
  QObject watch_;  // ends the language hook and the dialog flag's follower with the controller
};

}  // namespace ui::overlays::dialogs::create_instance
