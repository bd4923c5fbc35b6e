/*
 * Connects the setup wizard's bridge to the work behind its buttons: choosing folders, moving
 * them, creating the first instances and finishing the setup. install() keeps one State in slot()
 * and binds handlers that look it up when called. Long work runs in background tasks that hold
 * copies of what they need and post their outcome back, where it is written to the bridges. The
 * applying flag ties the parts together: while it is set, folder choices and new creations are
 * refused, and a Finish pressed during a creation waits for resume_apply.
 */
#include "ui/views/setup/setup_controller.hpp"

#include <QCoreApplication>
#include <QSysInfo>

#include <memory>
#include <utility>

#include "logging/log.hpp"
#include "storage/locations.hpp"
#include "support/runtime/runtime.hpp"
#include "support/ui/post.hpp"
#include "ui/common/error_text.hpp"
#include "ui/globals/game_bridges.hpp"
#include "ui/globals/settings_bridge.hpp"
#include "ui/globals/shared_state.hpp"
#include "ui/services/app_config/chooser.hpp"
#include "ui/services/app_config/desktop.hpp"
#include "ui/services/app_config/restart.hpp"
#include "ui/text/catalogue.hpp"
#include "ui/views/settings/settings_controller.hpp"
#include "ui/views/setup/markup/setup_rules.hpp"
#include "usecases/storage/activity.hpp"

namespace ui::views::setup {
namespace {

namespace fs = std::filesystem;
namespace app_config = services::app_config;
using globals::SettingsBridge;
using globals::SetupWizardBridge;
using usecases::setup::RootKind;

// Must equal the context written in the QT_TRANSLATE_NOOP calls here; a text looked up under
// another context would not find its translation.
constexpr const char* kContext = "SetupView";

struct State {
  QPointer<QObject> window;
  Setup setup;
  Services services;
  // One run per kind; a retry makes the answer of an earlier run stale.
  support::ui::RequestGeneration release_runs;
  support::ui::RequestGeneration snapshot_runs;
  // Finish was pressed while a creation still wrote into the instances
  // folder: the locations are applied once the last one ended.
  bool apply_waiting = false;
  // Why the last creation of each kind failed, kept typed for a switch of language.
  std::optional<common::Failure> release_failure;
  std::optional<common::Failure> snapshot_failure;
  // The folder chooser of the storage step; leaving the wizard drops its answer.
  app_config::Chooser chooser;
  QMetaObject::Connection left;

  State() = default;
  State(const State&) = delete;
  State& operator=(const State&) = delete;
  // The connection has no receiver object whose end would close it, so it would outlive a State
  // that install() replaces.
  ~State() { QObject::disconnect(left); }
};

// Null before install() and after an installed controller is destroyed, so callers check it. They
// take a shared_ptr copy, which keeps the State alive for the length of the call even if the slot
// is replaced meanwhile.
std::shared_ptr<State>& slot() {
  static std::shared_ptr<State> state;
  return state;
}

QString text(const std::string& s) {
  return QString::fromStdString(s);
}

// Not named `tr`: the catalogue tool would take the call for a translation.
QString tr_here(const char* source) {
  return QCoreApplication::translate(kContext, source);
}

QString location_name(RootKind kind) {
  switch (kind) {
    case RootKind::Launcher:
      return tr_here(QT_TRANSLATE_NOOP("SetupView", "Launcher data"));
    case RootKind::Minecraft:
      return tr_here(QT_TRANSLATE_NOOP("SetupView", "Minecraft install"));
    case RootKind::Instances:
      break;
  }
  return tr_here(QT_TRANSLATE_NOOP("SetupView", "Instances and game data"));
}

void log_move_failure(RootKind kind, const std::string& cause) {
  switch (kind) {
    case RootKind::Launcher:
      logging::error(kTarget, "failed to move the launcher data: {}", cause);
      return;
    case RootKind::Minecraft:
      logging::error(kTarget, "failed to move the Minecraft install: {}", cause);
      return;
    case RootKind::Instances:
      logging::error(kTarget, "failed to move the instances: {}", cause);
      return;
  }
}

QString bridge_dir(RootKind kind) {
  auto& bridge = SettingsBridge::get();
  return kind == RootKind::Launcher    ? bridge.launcher_dir()
         : kind == RootKind::Minecraft ? bridge.minecraft_dir()
                                       : bridge.instances_dir();
}

void set_bridge_dir(RootKind kind, const QString& dir) {
  auto& bridge = SettingsBridge::get();
  if (kind == RootKind::Launcher) bridge.set_launcher_dir(dir);
  if (kind == RootKind::Minecraft) bridge.set_minecraft_dir(dir);
  if (kind == RootKind::Instances) bridge.set_instances_dir(dir);
}

usecases::setup::Roots current_roots(const State& s) {
  return {s.setup.paths.launcher_dir, s.setup.paths.minecraft_dir, s.setup.paths.instances_dir};
}

// The folders shown in the storage step; an emptied one counts as unchanged.
usecases::setup::Roots chosen_roots(const State& s) {
  // Starts from the folders in use, so with only the instances folder picked the other two stay
  // equal to the current ones.
  auto roots = current_roots(s);
  for (RootKind kind : {RootKind::Launcher, RootKind::Minecraft, RootKind::Instances}) {
    const QString dir = bridge_dir(kind);
    if (!dir.isEmpty()) roots.of(kind) = fs::path(dir.toStdString());
  }
  return roots;
}

// The storage step shows the folders in use again: a choice the wizard
// abandoned must not look like the current location, nor be moved later.
void show_roots(const usecases::setup::Roots& roots) {
  for (RootKind kind : {RootKind::Launcher, RootKind::Minecraft, RootKind::Instances}) {
    set_bridge_dir(kind, QString::fromStdString(roots.of(kind).string()));
  }
}

void show_notice(const QString& notice) {
  SettingsBridge::get().set_storage_notice(notice);
}

void take_choice(RootKind kind, const std::string& picked);

void on_browse(const QString& kind_name) {
  auto s = slot();
  const auto kind = usecases::setup::root_kind(kind_name.toStdString());
  if (!s || !s->window || !kind) return;
  (void)s->chooser.open(
      s->window,
      [pick = s->services.pick_folder, start = fs::path(bridge_dir(*kind).toStdString())] {
        // The chooser starts in the folder shown at the moment of the click, which may be an
        // earlier pick not applied yet.
        return pick(start);
      },
      [kind = *kind](std::string picked) { take_choice(kind, picked); });
}

// Shows a chosen folder in the storage step, or why it cannot be used.
void take_choice(RootKind kind, const std::string& picked) {
  auto s = slot();
  // The wizard holds still while the folders are applied.
  if (!s || SetupWizardBridge::get().applying()) return;
  // Both sets are passed because a folder picked earlier for another location is in the chosen
  // roots but not yet in the current ones.
  const auto refusal =
      usecases::setup::check_choice(kind, current_roots(*s), chosen_roots(*s), picked);
  if (refusal == usecases::setup::Refusal::OwnPlace) {
    show_notice(tr_here(QT_TRANSLATE_NOOP("SetupView",
                                          "%1: the chosen folder lies inside the current one, "
                                          "or around it"))
                    .arg(location_name(kind)));
    return;
  }
  if (refusal == usecases::setup::Refusal::OtherRoot) {
    show_notice(tr_here(QT_TRANSLATE_NOOP("SetupView",
                                          "%1: the chosen folder overlaps the folder of other "
                                          "game data"))
                    .arg(location_name(kind)));
    return;
  }
  set_bridge_dir(kind, QString::fromStdString(picked));
}

// Marks the setup finished and writes config.toml once, with every pending
// edit, before anything moves or restarts.
void complete_setup(State& s) {
  config::Config settings = s.setup.config->get();
  settings.setup_completed = true;
  s.setup.config->set(settings);
  if (auto saved = settings::save_now(s.setup.config); !saved) {
    logging::error(kTarget, "failed to save config: {}", saved.error());
  }
}

// Finishes the setup with the folders already in use: show_roots overwrites picks in the bridge
// that were not applied.
void on_save_locations() {
  auto s = slot();
  if (!s || !s->window || SetupWizardBridge::get().applying()) return;
  complete_setup(*s);
  show_roots(current_roots(*s));
  if (auto kept = usecases::setup::keep_locations(); !kept) {
    logging::error(kTarget, "failed to save the storage locations: {}", kept.error());
  }
}

// The roots in use once a failed apply has ended: the current ones, with
// those that arrived and were recorded before the failure.
usecases::setup::Roots roots_after(const State& s, const usecases::setup::Applied& applied,
                                   const usecases::setup::Roots& chosen) {
  // If all three were to move and the second failed after the launcher folder had arrived, only
  // the launcher shows its new path; the other two show the current ones.
  auto roots = current_roots(s);
  for (RootKind kind : applied.moved) roots.of(kind) = chosen.of(kind);
  return roots;
}

void finish_apply(const usecases::setup::Applied& applied, const usecases::setup::Roots& chosen) {
  auto s = slot();
  // Cleared on every outcome and even without a State, since the flag blocks choices, creations
  // and another Finish.
  SetupWizardBridge::get().set_applying(false);
  if (s && (applied.locations_error || applied.failure))
    show_roots(roots_after(*s, applied, chosen));
  if (applied.locations_error) {
    logging::error(kTarget, "failed to save the storage locations: {}", *applied.locations_error);
    show_notice(tr_here(QT_TRANSLATE_NOOP("SetupView", "Could not save the storage locations: %1"))
                    .arg(text(*applied.locations_error)));
    return;
  }
  if (applied.failure) {
    const auto& failure = *applied.failure;
    // Moving the files and recording where they lie can fail separately; the log tells the two
    // apart, while the user gets one wording for both.
    if (failure.error.kind() == usecases::storage::Error::Kind::Locations) {
      logging::error(kTarget, "failed to save the storage locations: {}", failure.error.text());
    } else {
      log_move_failure(failure.kind, failure.error.text());
    }
    show_notice(tr_here(QT_TRANSLATE_NOOP("SetupView", "Could not move %1: %2"))
                    .arg(location_name(failure.kind), text(failure.error.text())));
    return;
  }
  if (applied.restart() && s) s->services.restart();
}

bool creating() {
  const auto& wizard = SetupWizardBridge::get();
  return wizard.creating_release() || wizard.creating_snapshot();
}

void start_apply(State& s) {
  // The roots are read here and copied into the task, so the worker touches neither the bridges
  // nor the State. The same chosen roots go on to finish_apply, which needs them to tell where the
  // moved folders ended up.
  const auto current = current_roots(s);
  const auto chosen = chosen_roots(s);
  // Moving may take minutes: the window keeps drawing meanwhile.
  support::runtime::spawn_blocking_task(
      [window = s.window, current, chosen, adjust = s.services.adjust_move](std::stop_token) {
        usecases::setup::ApplyHooks hooks;
        hooks.adjust = adjust;
        hooks.leftover = [](const fs::path& path, const std::string& error) {
          logging::warn(kTarget, "could not remove the old '{}': {}", path.string(), error);
        };
        auto applied = usecases::setup::apply_locations(current, chosen, hooks);
        support::ui::post(
            window, [applied = std::move(applied), chosen] { finish_apply(applied, chosen); });
      });
}

void on_apply_locations() {
  auto s = slot();
  auto& wizard = SetupWizardBridge::get();
  if (!s || !s->window || wizard.applying()) return;
  complete_setup(*s);
  // Set before the test for running creations: create_latest refuses while it is set, so no new
  // creation can begin and prolong the wait.
  wizard.set_applying(true);
  // A creation still writes into the instances folder, which may move.
  if (creating()) {
    s->apply_waiting = true;
    return;
  }
  start_apply(*s);
}

// A creation ended: a Finish that waited for it goes on once none runs.
void resume_apply() {
  auto s = slot();
  // With both kinds running, the first to end finds the other still creating and returns here; the
  // second one starts the move. A failed creation counts as ended too.
  if (!s || !s->apply_waiting || creating()) return;
  s->apply_waiting = false;
  start_apply(*s);
}

void show_creation_failures(const State& s) {
  auto& wizard = SetupWizardBridge::get();
  wizard.set_release_error(s.release_failure ? common::failure_text(*s.release_failure)
                                             : QString());
  wizard.set_snapshot_error(s.snapshot_failure ? common::failure_text(*s.snapshot_failure)
                                               : QString());
}

// Takes one kind from click to result: clears its last failure, marks it as creating, does the
// work in a task and reports through post_result. The two kinds have separate flags and tickets,
// so they may run side by side, while a second click on a running kind is ignored.
void create_latest(usecases::setup::Channel channel) {
  auto s = slot();
  if (!s || !s->window) return;
  auto& wizard = SetupWizardBridge::get();
  const bool release = channel == usecases::setup::Channel::Release;
  // Finish is pending: the folders are about to move.
  if (wizard.applying()) return;
  if (release ? wizard.creating_release() : wizard.creating_snapshot()) return;
  // A click after a failure tries again.
  release ? wizard.set_release_failed(false) : wizard.set_snapshot_failed(false);
  (release ? s->release_failure : s->snapshot_failure).reset();
  show_creation_failures(*s);
  release ? wizard.set_creating_release(true) : wizard.set_creating_snapshot(true);
  // The bridge label doubles as the instance name, so the name is in the language in use at the
  // click.
  const std::string name =
      (release ? wizard.latest_release_label() : wizard.latest_snapshot_label()).toStdString();
  auto ticket = release ? s->release_runs.bump() : s->snapshot_runs.bump();
  support::runtime::spawn_blocking_task(
      [window = s->window, ticket, http = s->setup.http, endpoints = s->setup.endpoints,
       root = s->setup.paths.instances_dir, channel, name](std::stop_token) {
        // The lambda called on the spot limits `running` to the creation itself: it is destroyed
        // before the result is posted, and the posted callback may start a move.
        auto created = [&] {
          const auto running =
              usecases::storage::activity().hold(usecases::storage::Activity::Kind::Install);
          return usecases::setup::create_latest_instance(*http, endpoints, root, channel, name);
        }();
        support::ui::post_result(window, ticket, [created = std::move(created), channel] {
          auto& bridge = SetupWizardBridge::get();
          const bool release = channel == usecases::setup::Channel::Release;
          if (created) {
            release ? bridge.set_release_version(text(created->version))
                    : bridge.set_snapshot_version(text(created->version));
            release ? bridge.set_release_created(true) : bridge.set_snapshot_created(true);
          } else {
            logging::error(kTarget, "failed to create the latest-{} instance: {}",
                           release ? "release" : "snapshot", created.error().message());
            if (auto s = slot()) {
              (release ? s->release_failure : s->snapshot_failure) =
                  common::failure_of(created.error());
              show_creation_failures(*s);
            }
            release ? bridge.set_release_failed(true) : bridge.set_snapshot_failed(true);
          }
          // Must come before resume_apply, which would otherwise still see this creation running
          // and leave the waiting Finish stuck.
          release ? bridge.set_creating_release(false) : bridge.set_creating_snapshot(false);
          // Called after a failure as well. The hook is optional: Services::defaults does not set
          // it, the controller does.
          if (auto s = slot(); s && s->services.instances_changed) s->services.instances_changed();
          resume_apply();
        });
      });
}

}  // namespace

Services Services::defaults() {
  Services services;
  services.pick_folder = [](const fs::path& start) { return app_config::pick_folder(start); };
  services.restart = [] { app_config::restart_launcher(); };
  return services;
}

void install(QPointer<QObject> window, Setup setup, Services services) {
  auto state = std::make_shared<State>();
  state->window = std::move(window);
  state->setup = std::move(setup);
  state->services = std::move(services);
  // The slot is filled before the handlers are bound, because they capture nothing and rely on it.
  // Calling install() again replaces the State; tasks already started keep their own copies.
  slot() = state;

  // A folder chosen after the wizard was left was not asked for any more.
  state->left = QObject::connect(
      &globals::NavigationState::get(), &globals::NavigationState::current_viewChanged, [] {
        if (globals::NavigationState::get().current_view() == QLatin1String("setup")) return;
        if (auto s = slot()) s->chooser.forget();
      });

  auto& bridge = SetupWizardBridge::get();
  bridge.on_browse_storage_location(on_browse);
  bridge.on_save_storage_locations(on_save_locations);
  bridge.on_apply_storage_locations(on_apply_locations);
  bridge.on_create_release_instance([] { create_latest(usecases::setup::Channel::Release); });
  bridge.on_create_snapshot_instance([] { create_latest(usecases::setup::Channel::Snapshot); });
  // A fresh State holds no failures, so this empties error texts left in the bridge by an earlier
  // one.
  show_creation_failures(*state);
  // The language callback is registered once per bridge, so repeated installs do not stack it. The
  // QPointer turns null when the bridge is destroyed, so a new bridge at the same address still
  // counts as new.
  static QPointer<QObject> watched;
  if (watched != &bridge) {
    watched = &bridge;
    ::ui::text::on_language_change(&bridge, [] {
      if (auto s = slot()) show_creation_failures(*s);
    });
  }
}

bool vendor_java_available() {
  // buildCpuArchitecture names the processor the launcher was built for, not the one it runs on:
  // an x86_64 build emulated on an arm64 machine is judged as x86_64.
  return mojang_java_available(QSysInfo::kernelType(), QSysInfo::buildCpuArchitecture());
}

SetupController::SetupController(const Wiring& wiring, services::Selection& selection) {
  // Without a config nothing is bound and installed_ is not set here, so the destructor leaves the
  // slot alone.
  if (!wiring.config) return;
  auto& bridge = SetupWizardBridge::get();
  bridge.set_storage_configured(::storage::locations::load().initialized);
  bridge.set_mojang_java_available(vendor_java_available());
  auto services = Services::defaults();
  // Captured by reference, so the selection must outlive the installed State.
  services.instances_changed = [&selection] { selection.instances_changed(); };
  install(QPointer<QObject>(wiring.window.data()),
          {wiring.config, wiring.paths, wiring.endpoints, wiring.http}, std::move(services));
  installed_ = true;
}

SetupController::~SetupController() {
  // With the slot empty the bound handlers return early. A task still running keeps its copies,
  // and a callback it posts finds no State.
  if (installed_) slot().reset();
}

}  // namespace ui::views::setup
