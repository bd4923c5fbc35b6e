#include "ui/views/setup/controller.hpp"

#include <QCoreApplication>
#include <QSysInfo>

#include <algorithm>
#include <memory>
#include <utility>

#include "context/settings_store.hpp"
#include "logging/log.hpp"
#include "storage/locations.hpp"
#include "support/runtime/runtime.hpp"
#include "support/ui/post.hpp"
#include "ui/common/error_text.hpp"
#include "ui/common/while_alive.hpp"
#include "ui/globals/shared_state.hpp"
#include "ui/services/app_config/chooser.hpp"
#include "ui/services/app_config/desktop.hpp"
#include "ui/services/app_config/restart.hpp"
#include "ui/text/catalogue.hpp"
#include "ui/text/qstring.hpp"
#include "ui/views/settings/settings_bridge.hpp"
#include "ui/views/setup/markup/setup_rules.hpp"
#include "ui/views/setup/setup_bridge.hpp"
#include "usecases/storage/activity.hpp"

namespace ui::views::setup {
namespace {

namespace fs = std::filesystem;
namespace app_config = services::app_config;
using globals::SetupWizardBridge;
using usecases::setup::RootKind;

constexpr const char* kContext = "SetupView";

}  // namespace

// The UI thread's state; the handlers and the replies in flight hold it weakly.
struct SetupController::State : std::enable_shared_from_this<State> {
  QPointer<QObject> window;
  Setup setup;
  Services services;
  // One run per kind; a retry makes the answer of an earlier run stale.
  support::ui::RequestGeneration release_runs;
  support::ui::RequestGeneration snapshot_runs;
  // Finish was pressed while a creation still wrote into the instances
  // folder: the locations are applied once the last one ended.
  bool apply_waiting = false;
  // The kinds whose last creation failed, before Finish or while it waited:
  // Finish stops for them until the player retries them or skips.
  bool release_stopped = false;
  bool snapshot_stopped = false;
  // Why the last creation of each kind failed, kept typed for a switch of language.
  std::optional<common::Failure> release_failure;
  std::optional<common::Failure> snapshot_failure;
  // The folder chooser of the storage step; leaving the wizard drops its answer.
  app_config::Chooser chooser;
  QMetaObject::Connection left;

  State() = default;
  State(const State&) = delete;
  State& operator=(const State&) = delete;
  ~State() { QObject::disconnect(left); }
};

namespace {

using common::while_alive;
using State = SetupController::State;

QString location_name(RootKind kind) {
  switch (kind) {
    case RootKind::Launcher:
      return text::translated(kContext, QT_TRANSLATE_NOOP("SetupView", "Launcher data"));
    case RootKind::Minecraft:
      return text::translated(kContext, QT_TRANSLATE_NOOP("SetupView", "Minecraft install"));
    case RootKind::Instances:
      break;
  }
  return text::translated(kContext, QT_TRANSLATE_NOOP("SetupView", "Instances and game data"));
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

QString shown_dir(const State& s, RootKind kind) {
  return s.services.locations.shown ? s.services.locations.shown(kind) : QString();
}

void show_dir(const State& s, RootKind kind, const QString& dir) {
  if (s.services.locations.show) s.services.locations.show(kind, dir);
}

usecases::setup::Roots current_roots(const State& s) {
  return {s.setup.paths.launcher_dir, s.setup.paths.minecraft_dir, s.setup.paths.instances_dir};
}

// The folders shown in the storage step; an emptied one counts as unchanged.
usecases::setup::Roots chosen_roots(const State& s) {
  auto roots = current_roots(s);
  for (RootKind kind : {RootKind::Launcher, RootKind::Minecraft, RootKind::Instances}) {
    const QString dir = shown_dir(s, kind);
    if (!dir.isEmpty()) roots.of(kind) = fs::path(dir.toStdString());
  }
  return roots;
}

// The storage step shows the folders in use again: a choice the wizard
// abandoned must not look like the current location, nor be moved later.
void show_roots(const State& s, const usecases::setup::Roots& roots) {
  for (RootKind kind : {RootKind::Launcher, RootKind::Minecraft, RootKind::Instances}) {
    show_dir(s, kind, QString::fromStdString(roots.of(kind).string()));
  }
}

void show_notice(const State& s, const QString& notice) {
  if (s.services.locations.notice) s.services.locations.notice(notice);
}

void show_moving(const State& s, bool moving) {
  if (s.services.locations.moving) s.services.locations.moving(moving);
}

void take_choice(State& s, RootKind kind, const std::string& picked);

void on_browse(State& s, const QString& kind_name) {
  const auto kind = usecases::setup::root_kind(kind_name.toStdString());
  if (!s.window || !kind) return;
  (void)s.chooser.open(
      s.window,
      [pick = s.services.pick_folder, start = fs::path(shown_dir(s, *kind).toStdString())] {
        return pick(start);
      },
      [weak = s.weak_from_this(), kind = *kind](std::string picked) {
        if (auto state = weak.lock()) take_choice(*state, kind, picked);
      });
}

// Shows a chosen folder in the storage step, or why it cannot be used.
void take_choice(State& s, RootKind kind, const std::string& picked) {
  // The wizard holds still while the folders are applied.
  if (SetupWizardBridge::get().applying()) return;
  const auto refusal =
      usecases::setup::check_choice(kind, current_roots(s), chosen_roots(s), picked);
  const char* why = nullptr;
  if (refusal == usecases::setup::Refusal::OwnPlace) {
    why = QT_TRANSLATE_NOOP("SetupView",
                            "%1: the chosen folder lies inside the current one, or around it");
  } else if (refusal == usecases::setup::Refusal::OtherRoot) {
    why = QT_TRANSLATE_NOOP("SetupView",
                            "%1: the chosen folder overlaps the folder of other game data");
  }
  if (why != nullptr) {
    show_notice(s, text::translated(kContext, why).arg(location_name(kind)));
    return;
  }
  show_dir(s, kind, QString::fromStdString(picked));
}

std::expected<void, std::string> save_settings(const State& s) {
  if (s.services.save_settings) return s.services.save_settings();
  if (auto saved = s.setup.config->save(); !saved) return std::unexpected(saved.error().message());
  return {};
}

// Writes config.toml with every pending edit; before anything moves, so the
// moved launcher folder takes them along.
void save_pending(State& s) {
  if (auto saved = save_settings(s); !saved) {
    logging::error(kTarget, "failed to save config: {}", saved.error());
  }
}

// Marks the setup finished, once the storage locations are recorded: a run
// that ends before that (a closed window, a failed move) shows the wizard
// again rather than forget the folders chosen in it. `file` is where the
// settings live now: a moved launcher folder took them along.
void complete_setup(State& s, const fs::path& file) {
  config::Config settings = s.setup.config->get();
  settings.setup_completed = true;
  s.setup.config->set(settings);
  if (file == s.setup.config->file()) {
    save_pending(s);
    return;
  }
  if (auto saved = context::SettingsStore(file, settings).save(); !saved) {
    logging::error(kTarget, "failed to save config: {}", saved.error().message());
  }
}

// The settings file once the roots in `applied` moved to `chosen`.
fs::path settings_file_after(const State& s, const usecases::setup::Applied& applied,
                             const usecases::setup::Roots& chosen) {
  const fs::path& file = s.setup.config->file();
  if (std::ranges::find(applied.moved, RootKind::Launcher) == applied.moved.end()) return file;
  const fs::path inside = file.lexically_relative(s.setup.paths.launcher_dir);
  if (inside.empty() || *inside.begin() == "..") return file;
  return chosen.launcher / inside;
}

void on_save_locations(State& s) {
  if (!s.window || SetupWizardBridge::get().applying()) return;
  show_roots(s, current_roots(s));
  if (auto kept = usecases::setup::keep_locations(); !kept) {
    logging::error(kTarget, "failed to save the storage locations: {}", kept.error());
    save_pending(s);
    return;
  }
  complete_setup(s, s.setup.config->file());
}

// The roots in use once a failed apply has ended: the current ones, with
// those that arrived and were recorded before the failure.
usecases::setup::Roots roots_after(const State& s, const usecases::setup::Applied& applied,
                                   const usecases::setup::Roots& chosen) {
  auto roots = current_roots(s);
  for (RootKind kind : applied.moved) roots.of(kind) = chosen.of(kind);
  return roots;
}

void finish_apply(State& s, const usecases::setup::Applied& applied,
                  const usecases::setup::Roots& chosen) {
  SetupWizardBridge::get().set_applying(false);
  show_moving(s, false);
  // A close asked for while the data moved ends the run once it arrived;
  // after a failure the window stays to tell why.
  const bool close = globals::DialogFlags::get().close_after_move();
  globals::DialogFlags::get().set_close_after_move(false);
  if (applied.locations_error || applied.failure) show_roots(s, roots_after(s, applied, chosen));
  if (applied.locations_error) {
    logging::error(kTarget, "failed to save the storage locations: {}", *applied.locations_error);
    show_notice(
        s, text::translated(
               kContext, QT_TRANSLATE_NOOP("SetupView", "Could not save the storage locations: %1"))
               .arg(text::qstring(*applied.locations_error)));
    return;
  }
  if (applied.failure) {
    const auto& failure = *applied.failure;
    if (failure.error.kind() == usecases::storage::Error::Kind::Locations) {
      logging::error(kTarget, "failed to save the storage locations: {}", failure.error.text());
    } else {
      log_move_failure(failure.kind, failure.error.text());
    }
    show_notice(s,
                text::translated(kContext, QT_TRANSLATE_NOOP("SetupView", "Could not move %1: %2"))
                    .arg(location_name(failure.kind), text::qstring(failure.error.text())));
    return;
  }
  complete_setup(s, settings_file_after(s, applied, chosen));
  if (!applied.restart()) return;
  if (close && s.services.close) {
    s.services.close();
    return;
  }
  s.services.restart();
}

bool creating() {
  const auto& wizard = SetupWizardBridge::get();
  return wizard.creating_release() || wizard.creating_snapshot();
}

void start_apply(State& s) {
  SetupWizardBridge::get().set_waiting_for_creation(false);
  SetupWizardBridge::get().set_finish_stopped(false);
  save_pending(s);
  const auto current = current_roots(s);
  const auto chosen = chosen_roots(s);
  // The window says that the data moves, and waits for it before it closes.
  for (RootKind kind : {RootKind::Launcher, RootKind::Minecraft, RootKind::Instances}) {
    if (!usecases::setup::same_place(current.of(kind), chosen.of(kind))) {
      show_moving(s, true);
    }
  }
  // Moving may take minutes: the window keeps drawing meanwhile.
  support::runtime::spawn_blocking_task([window = s.window, weak = s.weak_from_this(), current,
                                         chosen, adjust = s.services.adjust_move](std::stop_token) {
    usecases::setup::ApplyHooks hooks;
    hooks.adjust = adjust;
    hooks.leftover = [](const fs::path& path, const std::string& error) {
      logging::warn(kTarget, "could not remove the old '{}': {}", path.string(), error);
    };
    auto applied = usecases::setup::apply_locations(current, chosen, hooks);
    support::ui::post(window, [weak, applied = std::move(applied), chosen] {
      if (auto s = weak.lock()) finish_apply(*s, applied, chosen);
    });
  });
}

// Finish waits for the creations that run now; nothing is written meanwhile.
void wait_for_creations(State& s) {
  auto& wizard = SetupWizardBridge::get();
  s.apply_waiting = true;
  wizard.set_applying(true);
  wizard.set_waiting_for_creation(true);
}

bool creation_failed(const State& s) {
  return s.release_stopped || s.snapshot_stopped;
}

void on_apply_locations(State& s) {
  auto& wizard = SetupWizardBridge::get();
  if (!s.window || wizard.applying()) return;
  // Finish pressed again after it stopped (Skip): the player goes on without
  // the instances that failed, and no later Finish stops for them.
  if (wizard.finish_stopped()) s.release_stopped = s.snapshot_stopped = false;
  // A creation still writes into the instances folder, which may move. The
  // wizard says so and offers to stop waiting.
  if (creating()) {
    wizard.set_finish_stopped(false);
    wait_for_creations(s);
    return;
  }
  // A creation failed before Finish: it stops as if it had waited for it.
  if (creation_failed(s)) {
    wizard.set_finish_stopped(true);
    return;
  }
  wizard.set_applying(true);
  start_apply(s);
}

// The player stops waiting for the creation: the wizard is theirs again, as
// before Finish (nothing was written or moved).
void on_cancel_apply(State& s) {
  auto& wizard = SetupWizardBridge::get();
  if (!s.apply_waiting) return;
  s.apply_waiting = false;
  wizard.set_waiting_for_creation(false);
  wizard.set_applying(false);
}

// A creation ended: a Finish that waited for it goes on once none runs, or
// stops when one it waited for failed, so the player does not land in an
// empty game view with the reason only in the log.
void resume_apply(State& s) {
  if (!s.apply_waiting || creating()) return;
  s.apply_waiting = false;
  if (creation_failed(s)) {
    auto& wizard = SetupWizardBridge::get();
    wizard.set_waiting_for_creation(false);
    // Before `applying` falls: the wizard reads it to stay on its step.
    wizard.set_finish_stopped(true);
    wizard.set_applying(false);
    return;
  }
  start_apply(s);
}

void show_creation_failures(const State& s) {
  auto& wizard = SetupWizardBridge::get();
  wizard.set_release_error(s.release_failure ? common::failure_text(*s.release_failure)
                                             : QString());
  wizard.set_snapshot_error(s.snapshot_failure ? common::failure_text(*s.snapshot_failure)
                                               : QString());
}

void create_latest(State& s, usecases::setup::Channel channel) {
  if (!s.window) return;
  auto& wizard = SetupWizardBridge::get();
  const bool release = channel == usecases::setup::Channel::Release;
  // Finish is pending: the folders are about to move.
  if (wizard.applying()) return;
  if (release ? wizard.creating_release() : wizard.creating_snapshot()) return;
  // A click after a failure tries again; a Finish stopped by it waits for a new one.
  wizard.set_finish_stopped(false);
  release ? wizard.set_release_failed(false) : wizard.set_snapshot_failed(false);
  (release ? s.release_stopped : s.snapshot_stopped) = false;
  (release ? s.release_failure : s.snapshot_failure).reset();
  show_creation_failures(s);
  release ? wizard.set_creating_release(true) : wizard.set_creating_snapshot(true);
  const std::string name =
      (release ? wizard.latest_release_label() : wizard.latest_snapshot_label()).toStdString();
  auto ticket = release ? s.release_runs.bump() : s.snapshot_runs.bump();
  support::runtime::spawn_blocking_task([window = s.window, weak = s.weak_from_this(), ticket,
                                         http = s.setup.http, endpoints = s.setup.endpoints,
                                         times = s.setup.times, root = s.setup.paths.instances_dir,
                                         channel, name](std::stop_token stop) {
    auto created = [&] {
      const auto running =
          usecases::storage::activity().hold(usecases::storage::Activity::Kind::Install);
      return usecases::setup::create_latest_instance(*http, endpoints, {std::move(stop), times},
                                                     root, channel, name);
    }();
    support::ui::post_result(window, ticket, [weak, created = std::move(created), channel] {
      auto s = weak.lock();
      if (!s) return;
      auto& bridge = SetupWizardBridge::get();
      const bool release = channel == usecases::setup::Channel::Release;
      if (created) {
        release ? bridge.set_release_version(text::qstring(created->version))
                : bridge.set_snapshot_version(text::qstring(created->version));
        release ? bridge.set_release_created(true) : bridge.set_snapshot_created(true);
      } else {
        logging::error(kTarget, "failed to create the latest-{} instance: {}",
                       release ? "release" : "snapshot", created.error().message());
        (release ? s->release_failure : s->snapshot_failure) = common::failure_of(created.error());
        (release ? s->release_stopped : s->snapshot_stopped) = true;
        show_creation_failures(*s);
        release ? bridge.set_release_failed(true) : bridge.set_snapshot_failed(true);
      }
      release ? bridge.set_creating_release(false) : bridge.set_creating_snapshot(false);
      if (s->services.instances_changed) s->services.instances_changed();
      resume_apply(*s);
    });
  });
}

// The wizard starts again: what failed in its last run is forgotten (what was
// created stays created), and Finish no longer stops for it. A creation still
// running reports as it ends.
void forget_failures(State& s) {
  auto& wizard = SetupWizardBridge::get();
  if (wizard.applying()) return;
  s.release_stopped = s.snapshot_stopped = false;
  s.release_failure.reset();
  s.snapshot_failure.reset();
  show_creation_failures(s);
  wizard.set_release_failed(false);
  wizard.set_snapshot_failed(false);
  wizard.set_finish_stopped(false);
}

// Try again after a stopped Finish: the creations that failed run anew, and
// Finish goes on once they end.
void on_retry_finish(State& s) {
  auto& wizard = SetupWizardBridge::get();
  if (!s.window || !wizard.finish_stopped() || wizard.applying()) return;
  const bool release = s.release_stopped;
  const bool snapshot = s.snapshot_stopped;
  s.release_stopped = s.snapshot_stopped = false;
  if (release) create_latest(s, usecases::setup::Channel::Release);
  if (snapshot) create_latest(s, usecases::setup::Channel::Snapshot);
  if (creating()) wait_for_creations(s);
}

}  // namespace

Services Services::defaults() {
  Services services;
  services.pick_folder = [](const fs::path& start) { return app_config::pick_folder(start); };
  services.restart = [] { app_config::restart_launcher(); };
  services.close = [] { QCoreApplication::quit(); };
  return services;
}

bool vendor_java_available() {
  return mojang_java_available(QSysInfo::kernelType(), QSysInfo::buildCpuArchitecture());
}

SetupController::SetupController(const Wiring& wiring, services::Selection& selection,
                                 Services::SaveSettings save_settings,
                                 Services::Locations locations) {
  if (!wiring.app.settings) return;
  auto& bridge = SetupWizardBridge::get();
  bridge.set_storage_configured(::storage::locations::load().initialized);
  bridge.set_mojang_java_available(vendor_java_available());
  auto services = Services::defaults();
  services.instances_changed = [&selection] { selection.instances_changed(); };
  services.save_settings = std::move(save_settings);
  services.locations = std::move(locations);
  install(QPointer<QObject>(wiring.window.data()),
          {wiring.app.settings, wiring.app.paths, wiring.app.endpoints, wiring.app.http,
           wiring.app.times},
          std::move(services));
}

SetupController::SetupController(QPointer<QObject> window, Setup setup, Services services) {
  install(std::move(window), std::move(setup), std::move(services));
}

SetupController::~SetupController() = default;

void SetupController::install(QPointer<QObject> window, Setup setup, Services services) {
  state_ = std::make_shared<State>();
  auto& state = *state_;
  state.window = std::move(window);
  state.setup = std::move(setup);
  state.services = std::move(services);

  // A folder chosen after the wizard was left was not asked for any more; a
  // wizard opened again starts without the failures of its last run.
  state.left = QObject::connect(
      &globals::NavigationState::get(), &globals::NavigationState::current_viewChanged,
      while_alive(state_, [](State& s) {
        if (globals::NavigationState::get().current_view() == QLatin1String("setup")) {
          forget_failures(s);
          return;
        }
        s.chooser.forget();
      }));

  auto& bridge = SetupWizardBridge::get();
  bridge.on_browse_storage_location(while_alive(state_, on_browse));
  bridge.on_save_storage_locations(while_alive(state_, on_save_locations));
  bridge.on_apply_storage_locations(while_alive(state_, on_apply_locations));
  bridge.on_cancel_apply(while_alive(state_, on_cancel_apply));
  bridge.on_retry_finish(while_alive(state_, on_retry_finish));
  bridge.on_create_release_instance(
      while_alive(state_, [](State& s) { create_latest(s, usecases::setup::Channel::Release); }));
  bridge.on_create_snapshot_instance(
      while_alive(state_, [](State& s) { create_latest(s, usecases::setup::Channel::Snapshot); }));
  show_creation_failures(state);
  ::ui::text::on_language_change(&language_watch_, while_alive(state_, show_creation_failures));
}

}  // namespace ui::views::setup
