#include "ui/overlays/dialogs/create_instance/controller.hpp"

#include <QCoreApplication>

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "install/metadata.hpp"
#include "instance/instances.hpp"
#include "logging/log.hpp"
#include "storage/paths.hpp"
#include "support/runtime/runtime.hpp"
#include "support/ui/post.hpp"
#include "ui/common/error_text.hpp"
#include "ui/common/picked_picture.hpp"
#include "ui/globals/shared_state.hpp"
#include "ui/globals/ui_globals.hpp"
#include "ui/overlays/dialogs/create_instance/create_instance_bridge.hpp"
#include "ui/overlays/dialogs/create_instance/create_instance_rules.hpp"
#include "ui/services/app_config/chooser.hpp"
#include "ui/services/app_config/desktop.hpp"
#include "ui/services/app_config/language.hpp"
#include "ui/text/catalogue.hpp"
#include "usecases/create_instance/create_instance.hpp"
#include "usecases/storage/activity.hpp"

namespace ui::overlays::dialogs::create_instance {

// The last fetched version list, kept on the UI thread for the category filter.
struct CreateInstanceController::Dialog {
  std::vector<VersionEntry> versions;
  // The dialog run that asked for a creation: closing the dialog leaves it, so
  // a creation that ends later selects its instance but neither closes a
  // reopened dialog nor shows its error there.
  support::ui::RequestGeneration creations;
  // Why the version list did not load.
  std::optional<common::Failure> versions_failure;
  // Why a loader's version list for the chosen game version did not load, by loader name.
  std::map<std::string, common::Failure> loader_failures;
  // The picture chooser; closing the dialog drops its answer.
  services::app_config::Chooser chooser;
  // The newest refresh of the version list: an earlier one's answer neither
  // replaces its list nor ends its loading.
  support::ui::RequestGeneration version_loads;
  // Ends the lists' requests still on their way when the dialog closes.
  std::stop_source requests;

  void stop_requests() {
    requests.request_stop();
    requests = {};
  }
};

namespace {

using Dialog = CreateInstanceController::Dialog;

using globals::CreateInstanceBridge;

std::string text(const QString& s) {
  return s.toStdString();
}

void show_category(const std::vector<VersionEntry>& all, const QString& category) {
  std::vector<models::CreateInstanceListRow> rows;
  for (const auto& e : filter_category(all, text(category))) {
    rows.push_back({QString::fromStdString(e.id), QString::fromStdString(e.type), e.date.year,
                    e.date.month, e.date.day});
  }
  CreateInstanceBridge::get().versions().set_rows(std::move(rows));
}

struct LoaderSlot {
  const char* name;
  void (CreateInstanceBridge::*set_loading)(const bool&);
  void (CreateInstanceBridge::*set_available)(const bool&);
  models::RowModel<models::LoaderVersionRow>& (CreateInstanceBridge::*list)();
  void (CreateInstanceBridge::*set_error)(const QString&);
};

constexpr LoaderSlot kLoaders[] = {
    {"Fabric", &CreateInstanceBridge::set_fabric_loading,
     &CreateInstanceBridge::set_fabric_available, &CreateInstanceBridge::fabric_versions,
     &CreateInstanceBridge::set_fabric_error},
    {"Quilt", &CreateInstanceBridge::set_quilt_loading, &CreateInstanceBridge::set_quilt_available,
     &CreateInstanceBridge::quilt_versions, &CreateInstanceBridge::set_quilt_error},
    {"Forge", &CreateInstanceBridge::set_forge_loading, &CreateInstanceBridge::set_forge_available,
     &CreateInstanceBridge::forge_versions, &CreateInstanceBridge::set_forge_error},
    {"Neoforge", &CreateInstanceBridge::set_neoforge_loading,
     &CreateInstanceBridge::set_neoforge_available, &CreateInstanceBridge::neoforge_versions,
     &CreateInstanceBridge::set_neoforge_error},
};

const LoaderSlot& slot_of(std::string_view name) {
  for (const auto& s : kLoaders)
    if (name == s.name) return s;
  return kLoaders[3];  // anything else is NeoForge
}

// Each loader's failure in the current language; "" where its list loaded.
void show_loader_failures(const Dialog& dialog) {
  auto& bridge = CreateInstanceBridge::get();
  for (const auto& s : kLoaders) {
    const auto found = dialog.loader_failures.find(s.name);
    (bridge.*s.set_error)(
        found == dialog.loader_failures.end() ? QString() : common::failure_text(found->second));
  }
}

void apply_loader_result(Dialog& dialog, const install::LoaderVersionsResult& result) {
  auto& bridge = CreateInstanceBridge::get();
  // An answer for a game version chosen before must not replace the lists of
  // the one chosen now; that choice has its own answers coming.
  if (!result.is_current(text(bridge.game_version()))) return;
  const auto& s = slot_of(result.loader_name);
  if (result.versions) {
    std::vector<models::LoaderVersionRow> rows;
    for (const auto& v : *result.versions) rows.push_back({QString::fromStdString(v)});
    (bridge.*s.set_available)(!rows.empty());
    (bridge.*s.list)().set_rows(std::move(rows));
    dialog.loader_failures.erase(s.name);
  } else {
    logging::error(kLogTarget, "failed to fetch the {} version list: {}", result.loader_name,
                   result.versions.error().message());
    // A failure is no empty list: the chooser shows why, with a way to ask again.
    dialog.loader_failures.insert_or_assign(s.name, common::failure_of(result.versions.error()));
  }
  show_loader_failures(dialog);
  (bridge.*s.set_loading)(false);
}

// Asks for one loader's list of `game`; the answer lands while the dialog lives.
void fetch_loader_versions(QPointer<QObject> window, std::shared_ptr<Services> shared,
                           const std::shared_ptr<Dialog>& dialog, std::string loader,
                           std::string game) {
  support::runtime::spawn_blocking_task(
      [window, shared = std::move(shared), weak = std::weak_ptr<Dialog>(dialog),
       stop = dialog->requests.get_token(), loader = std::move(loader),
       game = std::move(game)](std::stop_token) {
        auto result = shared->loader_versions(loader, game, stop);
        support::ui::post(window, [weak, result = std::move(result)] {
          if (auto dialog = weak.lock()) apply_loader_result(*dialog, result);
        });
      });
}

// The version list's failure in the current language.
void show_versions_failure(const Dialog& dialog) {
  auto& bridge = CreateInstanceBridge::get();
  const auto& failure = dialog.versions_failure;
  bridge.set_versions_error(failure ? common::failure_text(*failure) : QString());
  bridge.set_versions_failed(failure.has_value());
}

QString create_error_text(const common::Failure& failure) {
  return QCoreApplication::translate("CreateInstanceDialog", "Could not create the instance: %1")
      .arg(common::failure_text(failure));
}

// The chosen picture becomes the form's icon and preview when it decodes;
// otherwise the form keeps what it had (creating must not copy a file the
// preview never showed), and the player is told why.
void show_picked_image(const std::string& chosen) {
  auto picture = common::read_picked_picture(chosen);
  if (!picture) {
    common::tell_refused_picture(chosen, std::move(picture.error()));
    return;
  }
  common::withdraw_picture_refusal();
  auto& bridge = CreateInstanceBridge::get();
  bridge.set_image(*picture);
  bridge.set_icon(QString::fromStdString(chosen));
}

}  // namespace

Services Services::defaults(const shared::Endpoints& endpoints, shared::HttpClientHandle http,
                            shared::ServiceTimes times) {
  Services s;
  s.manifest = [endpoints, http, times](std::stop_token stop) {
    return install::version_manifest(*http, endpoints, {std::move(stop), times});
  };
  // The Forge and NeoForge lists are kept for the controller's whole life.
  s.loader_versions = [endpoints, http, times,
                       lists = std::make_shared<install::LoaderVersionLists>()](
                          std::string loader, std::string game_version, std::stop_token stop) {
    return install::load_loader_versions(*lists, *http, std::move(loader), std::move(game_version),
                                         endpoints, {std::move(stop), times});
  };
  s.pick_image = [](std::string_view name) { return services::app_config::pick_image_file(name); };
  s.open_link = [](std::string_view url) -> std::expected<void, std::string> {
    auto opened = services::app_config::open_web_link(url);
    if (!opened) return std::unexpected(opened.error().text());
    return {};
  };
  return s;
}

void CreateInstanceController::install(QPointer<QObject> window, Setup setup, Services services) {
  // A handler or reply finds the dialog only while the controller lives.
  const std::weak_ptr<Dialog> weak = dialog_;
  if (window) {
    QObject::connect(&globals::DialogFlags::get(),
                     &globals::DialogFlags::create_instance_openChanged, &watch_, [state = weak] {
                       if (globals::DialogFlags::get().create_instance_open()) return;
                       if (auto s = state.lock()) {
                         s->stop_requests();
                         s->creations.retire();
                         s->chooser.forget();
                         s->loader_failures.clear();
                         show_loader_failures(*s);
                       }
                     });
  }
  auto& bridge = CreateInstanceBridge::get();
  ::ui::text::on_language_change(&watch_, [weak] {
    if (auto dialog = weak.lock()) {
      show_versions_failure(*dialog);
      show_loader_failures(*dialog);
    }
  });
  auto shared = std::make_shared<Services>(std::move(services));
  auto config = std::make_shared<Setup>(std::move(setup));

  bridge.on_refresh_versions([window, shared, weak] {
    auto dialog = weak.lock();
    if (!window || !dialog) return;
    CreateInstanceBridge::get().set_versions_loading(true);
    dialog->versions_failure.reset();
    show_versions_failure(*dialog);
    auto ticket = dialog->version_loads.bump();
    support::runtime::spawn_blocking_task(
        [window, shared, weak, ticket, stop = dialog->requests.get_token()](std::stop_token) {
          auto manifest = shared->manifest(stop);
          support::ui::post_result(window, ticket, [weak, manifest = std::move(manifest)] {
            auto dialog = weak.lock();
            if (!dialog) return;
            auto& bridge = CreateInstanceBridge::get();
            if (manifest) {
              dialog->versions = version_entries(*manifest);
              show_category(dialog->versions, bridge.version_category());
            } else {
              logging::error(kLogTarget, "failed to fetch the Minecraft version list: {}",
                             manifest.error().message());
              dialog->versions_failure = common::failure_of(manifest.error());
            }
            show_versions_failure(*dialog);
            bridge.set_versions_loading(false);
          });
        });
  });

  bridge.on_select_version_category([weak](QString category) {
    auto dialog = weak.lock();
    if (!dialog) return;
    auto& bridge = CreateInstanceBridge::get();
    bridge.set_version_category(category);
    show_category(dialog->versions, category);
  });

  bridge.on_select_game_version([window, shared, weak](QString version) {
    auto& bridge = CreateInstanceBridge::get();
    auto dialog = weak.lock();
    if (!window || !dialog || version == bridge.game_version()) return;
    bridge.set_game_version(version);
    // The old lists, failures and loader version belong to the old game version.
    bridge.set_loader_version(QString());
    dialog->loader_failures.clear();
    show_loader_failures(*dialog);
    for (const auto& s : kLoaders) {
      (bridge.*s.set_loading)(true);
      (bridge.*s.set_available)(false);
      (bridge.*s.list)().set_rows({});
    }
    for (const auto& s : kLoaders)
      fetch_loader_versions(window, shared, dialog, s.name, text(version));
  });

  bridge.on_retry_loader_versions([window, shared, weak](QString loader) {
    auto& bridge = CreateInstanceBridge::get();
    auto dialog = weak.lock();
    const auto& s = slot_of(text(loader));
    if (!window || !dialog || !dialog->loader_failures.contains(s.name)) return;
    dialog->loader_failures.erase(s.name);
    show_loader_failures(*dialog);
    (bridge.*s.set_loading)(true);
    fetch_loader_versions(window, shared, dialog, s.name, text(bridge.game_version()));
  });

  bridge.on_pick_image([window, shared, weak](QString filter_name) {
    auto dialog = weak.lock();
    if (!window || !dialog) return;
    (void)dialog->chooser.open(
        window, [shared, name = text(filter_name)] { return shared->pick_image(name); },
        show_picked_image);
  });

  bridge.on_open_version_wiki([shared, config, weak](QString version) {
    if (weak.expired()) return;
    const auto url =
        wiki_url(config->wiki_host, config->wiki_zh_host, config->chinese, text(version));
    if (auto opened = shared->open_link(url); !opened)
      logging::warn(kLogTarget, "failed to open '{}': {}", url, opened.error());
  });

  bridge.on_create([window, shared, config, weak] {
    auto& bridge = CreateInstanceBridge::get();
    auto dialog = weak.lock();
    if (!window || !dialog || bridge.creating()) return;
    CreateRequest request;
    request.name = text(bridge.name().isEmpty() ? bridge.display_name() : bridge.name());
    request.game_version = text(bridge.game_version());
    request.loader = text(bridge.loader());
    request.loader_version = text(bridge.loader_version());
    request.image_path = text(bridge.icon());
    request.use_as_launcher_background = bridge.use_as_launcher_background();
    bridge.set_create_error(QString());
    bridge.set_creating(true);
    auto ticket = dialog->creations.bump();
    support::runtime::spawn_blocking_task([window, shared, config, weak, ticket,
                                           request = std::move(request)](std::stop_token) {
      const auto writing =
          usecases::storage::activity().hold(usecases::storage::Activity::Kind::Install);
      auto created = usecases::create_instance::create_instance(config->instances_root,
                                                                instance_config(request));
      std::expected<std::string, common::Failure> outcome;
      std::optional<std::string> picture_failure;
      if (created) {
        outcome = created->id;
        if (!request.image_path.empty()) {
          auto copied =
              instance::set_background(config->instances_root, request.image_path, created->id);
          // The instance exists and works without its picture; the player hears why.
          if (!copied) {
            logging::warn(kLogTarget, "failed to copy the instance background: {}",
                          copied.error().message());
            picture_failure = copied.error().message();
          }
        }
      } else {
        logging::error(kLogTarget, "failed to create the instance: {}", created.error().message());
        outcome = std::unexpected(common::failure_of(created.error()));
      }
      support::ui::post(window, [shared, weak, ticket, outcome = std::move(outcome),
                                 picture = request.image_path, picture_failure] {
        if (weak.expired()) return;
        auto& bridge = CreateInstanceBridge::get();
        bridge.set_creating(false);
        if (picture_failure) {
          common::tell_refused_picture(
              picture, {common::PictureRefusal::Kind::Unreadable, *picture_failure});
        }
        // The instance exists whichever dialog is open now: the list shows it.
        if (outcome && shared->reload_and_select)
          shared->reload_and_select(QString::fromStdString(*outcome));
        if (!ticket.is_current()) return;
        if (!outcome) {
          bridge.set_create_error(create_error_text(outcome.error()));
          return;
        }
        globals::DialogFlags::get().set_create_instance_open(false);
      });
    });
  });
}

CreateInstanceController::CreateInstanceController(const Wiring& wiring,
                                                   services::Selection& selection)
    : dialog_(std::make_shared<Dialog>()) {
  Setup setup;
  setup.instances_root = wiring.app.paths.instances_dir;
  setup.wiki_host = wiring.app.endpoints.minecraft_wiki;
  setup.wiki_zh_host = wiring.app.endpoints.minecraft_wiki_zh;
  const auto language = wiring.app.settings ? wiring.app.settings->get().language.value_or("") : "";
  setup.chinese = services::app_config::effective_language(language).starts_with("zh");
  auto services = Services::defaults(wiring.app.endpoints, wiring.app.http, wiring.app.times);
  services.reload_and_select = [&selection](QString id) {
    selection.instances_changed(id.toStdString());
  };
  install(QPointer<QObject>(wiring.window.data()), std::move(setup), std::move(services));
}

CreateInstanceController::CreateInstanceController(QPointer<QObject> window, Setup setup,
                                                   Services services)
    : dialog_(std::make_shared<Dialog>()) {
  install(std::move(window), std::move(setup), std::move(services));
}

CreateInstanceController::~CreateInstanceController() {
  // Replies still on their way find no dialog and land nowhere; a picture
  // chosen meanwhile is dropped.
  dialog_->stop_requests();
  dialog_->version_loads.retire();
  dialog_->creations.retire();
  dialog_->chooser.forget();
}

}  // namespace ui::overlays::dialogs::create_instance
