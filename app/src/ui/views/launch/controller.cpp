#include "ui/views/launch/controller.hpp"

#include <QCoreApplication>
#include <QImage>
#include <QWindow>

#include <utility>

#include "context/app_context.hpp"
#include "logging/log.hpp"
#include "ui/common/error_text.hpp"
#include "ui/components/account_avatar/account_avatar.hpp"
#include "ui/globals/shared_state.hpp"
#include "ui/services/format_byte_size.hpp"
#include "ui/text/catalogue.hpp"
#include "ui/text/qstring.hpp"
#include "ui/views/launch/launch_bridge.hpp"

namespace ui::views::launch {

namespace {

using globals::LaunchProgressBridge;
using usecases::launch::LaunchEvent;

constexpr std::string_view kPortsTarget = "pelmo_launcher::ui::views::launch::ports";

QString bytes(std::uint64_t amount) {
  return QString::fromStdString(services::format_byte_size(amount));
}

Counts counts_of(const std::optional<download::ProgressSnapshot>& snapshot) {
  if (!snapshot) return {};
  return {snapshot->downloaded_bytes, snapshot->total_bytes, snapshot->downloading};
}

LaunchStageView waiting_stage(QString stage) {
  LaunchStageView view = LaunchStageView::text_stage(std::move(stage), {});
  view.launched = true;
  return view;
}

std::optional<LaunchStageView> install_stage(const install::InstallStage& stage,
                                             const QString& loader) {
  using Kind = install::InstallStage::Kind;
  switch (stage.kind()) {
    case Kind::InstallModLoader:
      return LaunchStageView::text_stage(QStringLiteral("install-mod-loader"), loader);
    case Kind::DownloadInstaller:
      return LaunchStageView::counted_stage(QStringLiteral("download-installer-progress"),
                                            QStringLiteral("download-installer"), loader,
                                            counts_of(stage.snapshot()));
    case Kind::DownloadDeps:
      return LaunchStageView::counted_stage(QStringLiteral("download-deps-progress"),
                                            QStringLiteral("download-deps"), loader,
                                            counts_of(stage.snapshot()));
    case Kind::RunInstaller: {
      LaunchStageView view = LaunchStageView::text_stage(QStringLiteral("run-installer"), loader);
      view.detail = text::qstring(stage.text().value_or(std::string_view{}));
      return view;
    }
    case Kind::Preparing:
      return LaunchStageView::text_stage(QStringLiteral("prepare-download"), {});
    case Kind::GameFiles:
      return LaunchStageView::counted_stage(QStringLiteral("download-files"),
                                            QStringLiteral("verify-files"), {},
                                            counts_of(stage.snapshot()));
    case Kind::JavaRuntime:
      return LaunchStageView::counted_stage(QStringLiteral("download-java"),
                                            QStringLiteral("check-java"), {},
                                            counts_of(stage.snapshot()));
  }
  return std::nullopt;
}

std::optional<LaunchStageView> launch_step(const ::launch::LaunchStep& step) {
  using Kind = ::launch::LaunchStep::Kind;
  switch (step.kind()) {
    case Kind::Preparing:
      return LaunchStageView::text_stage(QStringLiteral("preparing-launch"), {});
    case Kind::AuthlibDownload:
      return std::nullopt;
    case Kind::GameFiles:
      // The step carries the download's byte counts, shown like the install stages'.
      return LaunchStageView::counted_stage(QStringLiteral("download-files"),
                                            QStringLiteral("verify-files"), {},
                                            counts_of(step.snapshot()));
    case Kind::GeneratingScript:
      return LaunchStageView::text_stage(QStringLiteral("generate-script"), {});
    case Kind::Spawned:
    case Kind::UserSet:
    case Kind::LwjglFound:
    case Kind::OpenAlReady:
      return waiting_stage(QStringLiteral("wait-for-launch"));
    case Kind::GameStarted:
      return waiting_stage(QStringLiteral("game-started"));
  }
  return std::nullopt;
}

// The account part of the view: kind, player and a 48 px head.
void show_account(const std::optional<account::Account>& account) {
  auto& bridge = LaunchProgressBridge::get();
  bridge.set_has_account(account.has_value());
  bridge.set_account_kind(account ? text::qstring(account->variant_name()) : QString());
  bridge.set_player_name(account ? QString::fromStdString(account->player_name()) : QString());
  std::optional<QImage> avatar;
  if (account) avatar = components::account_avatar::avatar_for_account(&*account, 48);
  bridge.set_account_avatar(avatar.value_or(QImage()));
}

void show_instance(const std::optional<instance::Instance>& loaded) {
  auto& bridge = LaunchProgressBridge::get();
  bridge.set_has_instance(loaded.has_value());
  const instance::InstanceConfig* config = loaded ? &loaded->config : nullptr;
  const auto& loader = config ? config->runtime.mod_loader_type : std::nullopt;
  bridge.set_instance_name(config ? QString::fromStdString(config->name) : QString());
  bridge.set_minecraft_version(config ? QString::fromStdString(config->runtime.minecraft)
                                      : QString());
  bridge.set_has_mod_loader(loader.has_value());
  bridge.set_loader_name(loader ? text::qstring(instance::to_string(*loader)) : QString());
  bridge.set_loader_version(loader && config->runtime.mod_loader_version
                                ? QString::fromStdString(*config->runtime.mod_loader_version)
                                : QString());
}

void reset_view(LaunchController& view) {
  auto& bridge = LaunchProgressBridge::get();
  bridge.set_failed(false);
  LaunchStageView::text_stage(QStringLiteral("preparing"), {}).apply(bridge);
  view.show_failure(std::nullopt);
}

// `shown`: the attempt that renewed the account is still the current one.
void save_refreshed(const SharedConfig& config, const account::Account& account, bool shown) {
  if (config) {
    auto saved = config->update([&](config::Config& c) { c.current_account = account; });
    if (!saved) {
      logging::warn(kPortsTarget, "failed to save the refreshed account: {}",
                    saved.error().message());
    }
  }
  if (shown) show_account(account);
}

void game_started(QPointer<QObject> window, bool quit_launcher,
                  const std::function<void()>& pause_music) {
  // Without a music panel there is nothing to pause.
  if (pause_music) pause_music();
  if (quit_launcher) {
    if (auto* shown = qobject_cast<QWindow*>(window.data())) shown->hide();
    QCoreApplication::quit();
    return;
  }
  globals::NavigationState::get().go_back();
}

void set_prompt_flag(::launch::LaunchPrompt prompt) {
  auto& flags = globals::DialogFlags::get();
  switch (prompt) {
    case ::launch::LaunchPrompt::NoAccount:
      flags.set_no_account_notice_open(true);
      return;
    case ::launch::LaunchPrompt::AccountRefreshFailed:
      flags.set_account_refresh_notice_open(true);
      return;
    case ::launch::LaunchPrompt::NoJavaRuntime:
      flags.set_no_java_notice_open(true);
      return;
  }
}

// The UI-thread side of the listener for the events that are not stages.
std::function<void()> job_for(LaunchEvent event, const std::weak_ptr<LaunchController>& view,
                              QPointer<QObject> window, const std::function<void()>& pause_music) {
  return std::visit(
      [&](auto& value) -> std::function<void()> {
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, LaunchEvent::RefreshingAccount>) {
          return [] {
            auto& bridge = LaunchProgressBridge::get();
            bridge.set_stage(QStringLiteral("refresh-account"));
            bridge.set_indeterminate(true);
          };
        } else if constexpr (std::is_same_v<T, LaunchEvent::Prompt>) {
          std::optional<common::Failure> reason;
          if (value.reason) reason = common::failure_of(*value.reason);
          // The notice tells why, where there is a reason.
          return [view, prompt = value.prompt, reason = std::move(reason)] {
            LaunchProgressBridge::get().set_task_running(false);
            if (auto shown = view.lock()) shown->show_failure(reason);
            set_prompt_flag(prompt);
          };
        } else if constexpr (std::is_same_v<T, LaunchEvent::Failed>) {
          return [view, failure = common::failure_of(value.error)] {
            auto shown = view.lock();
            if (!shown) return;
            auto& bridge = LaunchProgressBridge::get();
            bridge.set_task_running(false);
            bridge.set_failed(true);
            bridge.set_stage(QStringLiteral("error"));
            shown->show_failure(failure);
            bridge.set_game_launched(false);
          };
        } else if constexpr (std::is_same_v<T, LaunchEvent::Finished>) {
          return [window, quit = value.quit_launcher,
                  pause = value.pause_music ? pause_music : nullptr] {
            // The game runs: that is said even when the line of its output that
            // says so is read after this, and would come to a view gone by then.
            if (auto started = launch_step(::launch::LaunchStep::game_started()))
              started->apply(LaunchProgressBridge::get());
            LaunchProgressBridge::get().set_task_running(false);
            game_started(window, quit, pause);
          };
        } else {
          return nullptr;
        }
      },
      event.value);
}

}  // namespace

LaunchStageView LaunchStageView::text_stage(QString stage, QString subject) {
  LaunchStageView view;
  view.stage = std::move(stage);
  view.subject = std::move(subject);
  return view;
}

LaunchStageView LaunchStageView::counted_stage(QString active, QString idle, QString subject,
                                               Counts counts) {
  if (!counts.active || counts.total == 0) return text_stage(std::move(idle), std::move(subject));
  LaunchStageView view = text_stage(std::move(active), std::move(subject));
  view.current_text = bytes(counts.current);
  view.total_text = bytes(counts.total);
  view.current = static_cast<float>(counts.current);
  view.total = static_cast<float>(counts.total);
  view.indeterminate = false;
  return view;
}

void LaunchStageView::apply(LaunchProgressBridge& bridge) const {
  bridge.set_stage(stage);
  bridge.set_stage_subject(subject);
  bridge.set_done_text(current_text);
  bridge.set_total_text(total_text);
  bridge.set_detail_text(detail);
  bridge.set_done(current);
  bridge.set_total(total);
  bridge.set_indeterminate(indeterminate);
  bridge.set_game_launched(launched);
}

std::optional<LaunchStageView> stage_of(const LaunchEvent& event, const QString& loader_name) {
  if (const auto* install = std::get_if<LaunchEvent::Install>(&event.value)) {
    return install_stage(install->stage, loader_name);
  }
  if (const auto* step = std::get_if<LaunchEvent::Launch>(&event.value)) {
    return launch_step(step->step);
  }
  return std::nullopt;
}

LaunchController::LaunchController() {
  ::ui::text::on_language_change(&language_watch_, [this] {
    if (shown_failure_)
      LaunchProgressBridge::get().set_error_message(common::failure_text(*shown_failure_));
  });
}

void LaunchController::show_failure(std::optional<common::Failure> failure) {
  shown_failure_ = std::move(failure);
  LaunchProgressBridge::get().set_error_message(
      shown_failure_ ? common::failure_text(*shown_failure_) : QString());
}

bool LaunchController::cancel() {
  attempts.retire();
  std::optional<support::runtime::TaskHandle> stored = std::exchange(task, std::nullopt);
  if (stored) stored->stop();
  return stored.has_value();
}

usecases::launch::LaunchEventListener make_listener(std::weak_ptr<LaunchController> view,
                                                    QString loader_name, QPointer<QObject> window,
                                                    support::ui::RequestTicket ticket,
                                                    SharedConfig config,
                                                    std::function<void()> pause_music) {
  auto once = std::make_shared<std::atomic<bool>>(false);
  return [view = std::move(view), loader_name = std::move(loader_name), window, ticket, config,
          once, pause_music = std::move(pause_music)](LaunchEvent event) {
    const auto* step = std::get_if<LaunchEvent::Launch>(&event.value);
    // Once the game process runs the quit confirmation has nothing left to guard.
    if (step && step->step.number() > 5 && !once->exchange(true)) {
      support::ui::post_result(window, ticket, [] {
        LaunchProgressBridge::get().set_task_running(false);
        globals::DialogFlags::get().set_launch_quit_prompt_open(false);
      });
    }
    // Saved even for an attempt that was left: the old token no longer works.
    if (auto* renewed = std::get_if<LaunchEvent::AccountRefreshed>(&event.value)) {
      support::ui::post(window, [config, ticket, account = std::move(renewed->account)] {
        save_refreshed(config, account, ticket.is_current());
      });
      return;
    }
    if (auto stage = stage_of(event, loader_name)) {
      support::ui::post_result(window, ticket, [stage = std::move(*stage)] {
        stage.apply(LaunchProgressBridge::get());
      });
      return;
    }
    if (auto job = job_for(std::move(event), view, window, pause_music)) {
      support::ui::post_result(window, ticket, std::move(job));
    }
  };
}

LaunchServices LaunchServices::real(const context::AppContext& app) {
  LaunchServices services;
  services.runtime = app.runtime;
  services.load_instance = [root = app.paths.instances_dir](const std::string& id) {
    return instance::load_instance(root, id);
  };
  services.start_play = [&app](std::optional<instance::Instance> loaded, config::Config settings,
                               usecases::launch::LaunchEventListener listener) {
    return usecases::launch::start_play(
        *app.runtime, std::move(loaded), std::move(settings), std::move(listener),
        [&app](std::stop_token stop) { return usecases::launch::Services::current(app, stop); });
  };
  return services;
}

namespace {

struct Attempt {
  std::shared_ptr<LaunchController> controller;
  std::shared_ptr<const LaunchServices> services;
  SharedConfig config;
  QPointer<QObject> window;
  // The instance the view that navigated here listed; the next start takes it.
  std::shared_ptr<std::optional<instance::Instance>> handed;
};

QString loader_of(const std::optional<instance::Instance>& loaded) {
  if (loaded && loaded->config.runtime.mod_loader_type) {
    return text::qstring(instance::to_string(*loaded->config.runtime.mod_loader_type));
  }
  return {};
}

// On the UI thread, once the instance has been read.
void start_job(const Attempt& attempt, support::ui::RequestTicket ticket,
               std::optional<instance::Instance> loaded, config::Config settings,
               QString loader_name) {
  reset_view(*attempt.controller);
  LaunchProgressBridge::get().set_task_running(true);
  show_instance(loaded);
  show_account(settings.current_account);
  auto listener = make_listener(attempt.controller, std::move(loader_name), attempt.window, ticket,
                                attempt.config, attempt.services->pause_music);
  attempt.controller->task =
      attempt.services->start_play(std::move(loaded), std::move(settings), std::move(listener));
}

void post_start(const Attempt& attempt, support::ui::RequestTicket ticket,
                std::optional<instance::Instance> loaded, config::Config settings) {
  QString loader = loader_of(loaded);
  support::ui::post_result(attempt.window, ticket,
                           [attempt, ticket, loaded = std::move(loaded),
                            settings = std::move(settings), loader]() mutable {
                             start_job(attempt, ticket, std::move(loaded), std::move(settings),
                                       loader);
                           });
}

std::string current_id(const Attempt& attempt) {
  const auto* selection = attempt.services->selection;
  return selection ? selection->current_instance() : std::string();
}

void start_launch(const Attempt& attempt) {
  if (!attempt.window) return;
  attempt.controller->cancel();
  const support::ui::RequestTicket ticket = attempt.controller->attempts.bump();
  const std::string id = current_id(attempt);
  config::Config settings = attempt.config ? attempt.config->get() : config::Config{};
  auto handed = std::exchange(*attempt.handed, std::nullopt);
  if (handed && handed->id == id) {
    post_start(attempt, ticket, std::move(handed), std::move(settings));
    return;
  }
  attempt.services->runtime->spawn([attempt, ticket, id, settings](std::stop_token) mutable {
    post_start(attempt, ticket, attempt.services->load_instance(id), std::move(settings));
  });
}

// The instance list shows the play time and the last launch of what ran.
void instances_changed(const Attempt& attempt) {
  if (auto* selection = attempt.services->selection) selection->instances_changed();
}

}  // namespace

LaunchWiring wire_launch(QPointer<QObject> window, SharedConfig config, LaunchServices services) {
  Attempt attempt{std::make_shared<LaunchController>(),
                  std::make_shared<const LaunchServices>(std::move(services)), std::move(config),
                  window, std::make_shared<std::optional<instance::Instance>>()};
  auto& bridge = LaunchProgressBridge::get();
  bridge.on_start_launch([attempt] { start_launch(attempt); });
  bridge.on_cancel_launch([attempt] {
    const bool had_task = attempt.controller->cancel();
    LaunchProgressBridge::get().set_task_running(false);
    if (!attempt.window) return;
    globals::NavigationState::get().go_back();
    if (had_task) instances_changed(attempt);
  });
  LaunchWiring wired;
  wired.controller = attempt.controller;
  wired.view_changed = [attempt](const QString& view) {
    if (view == QLatin1String("launch")) return;
    LaunchProgressBridge::get().set_task_running(false);
    if (attempt.controller->cancel() && attempt.window) instances_changed(attempt);
  };
  wired.hand_over = [handed = attempt.handed](instance::Instance chosen) {
    *handed = std::move(chosen);
  };
  return wired;
}

LaunchViewController::LaunchViewController(const context::AppContext& app, QPointer<QObject> window,
                                           SharedConfig config, services::Selection& selection,
                                           std::function<void()> pause_music) {
  auto services = LaunchServices::real(app);
  services.selection = &selection;
  services.pause_music = std::move(pause_music);
  wired_ = wire_launch(std::move(window), std::move(config), std::move(services));
}

LaunchViewController::~LaunchViewController() {
  wired_.controller->cancel();
}

void LaunchViewController::hand_over(instance::Instance chosen) {
  wired_.hand_over(std::move(chosen));
}

void LaunchViewController::view_changed(const QString& view) {
  wired_.view_changed(view);
}

}  // namespace ui::views::launch
