/*
 * Runs one Play from the account refresh through an install, if needed, to the game's launch, and
 * reports it as events. `start_play` puts the work on a blocking task, `launch_instance` wraps the
 * caller's listener with the rules on stopping and on final events, and `run_flow` goes through
 * the stages in order. The stages are callables in `Services`; `Services::current` binds them to
 * the application's context. A stage's result decides whether the next one runs, and the caller
 * learns of the outcome through the listener alone.
 */
#include "usecases/launch/launch.hpp"

#include <atomic>
#include <memory>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <variant>

#include "account/microsoft.hpp"
#include "account/yggdrasil.hpp"
#include "install/game.hpp"
#include "launch/game.hpp"
#include "logging/log.hpp"
#include "shared/exception.hpp"
#include "usecases/storage/activity.hpp"

namespace usecases::launch {
namespace {

constexpr std::string_view kTarget = "launch";

using Event = LaunchEvent;

// The account step's outcome: a new account, none, or why it failed.
using Refreshed = std::expected<std::optional<account::Account>, account::Error>;

// An empty value is not a failure: the flow goes on with the account it has. Only the error side
// ends the Play.
Refreshed refresh(const account::Account& account, const Services& services) {
  if (const auto* microsoft = std::get_if<account::MicrosoftAccount>(&account.as_variant())) {
    if (!services.refresh_microsoft) {
      logging::warn(kTarget,
                    "no Microsoft token refresh is available; launching with the "
                    "stored tokens");
      return std::nullopt;
    }
    auto refreshed = services.refresh_microsoft(*microsoft);
    if (!refreshed) return std::unexpected(refreshed.error());
    return account::Account(std::move(*refreshed));
  }
  if (const auto* yggdrasil = std::get_if<account::YggdrasilAccount>(&account.as_variant())) {
    // Unlike the Microsoft callable, this one is not tested first, so services used with a
    // Yggdrasil account have to carry it.
    auto refreshed = services.refresh_yggdrasil(*yggdrasil);
    if (!refreshed) return std::unexpected(refreshed.error());
    if (!*refreshed) return std::nullopt;
    return account::Account(std::move(**refreshed));
  }
  return std::nullopt;  // offline accounts have no tokens to refresh
}

// Visitor for `PlayError::cause`. The prefix tells install and launch kinds of the same name
// apart, and a new alternative in the variant does not compile until it has an overload here.
struct KindName {
  std::string operator()(const install::Error& e) const {
    return "install." + std::string(install::to_name(e.kind()));
  }
  std::string operator()(const ::launch::Error& e) const {
    return "launch." + std::string(::launch::to_name(e.kind()));
  }
  std::string operator()(const account::Error&) const { return "account"; }
};

// The events that end a Play. A new ending event has to be added here, or `launch_instance` would
// let another final event follow it.
bool is_final(const Event::Value& value) {
  return std::holds_alternative<Event::Prompt>(value) ||
         std::holds_alternative<Event::Failed>(value) ||
         std::holds_alternative<Event::Finished>(value);
}

// Declared ahead because `launch_instance` calls it and its body comes last. `settings` is taken
// by reference and changed: a renewed account is put into it for the later stages.
void run_flow(std::optional<instance::Instance>& instance, config::Config& settings,
              const LaunchEventListener& guarded, const Services& services,
              const std::stop_token& stop);

}  // namespace

std::string PlayError::kind_name() const {
  return std::visit(KindName{}, cause);
}

std::string PlayError::message() const {
  return std::visit([](const auto& e) { return e.message(); }, cause);
}

InstallListener install_stage_adapter(LaunchEventListener listener) {
  return ::launch::install_stage_adapter<Event>(std::move(listener));
}

::launch::ProgressReporter::Listener launch_step_adapter(LaunchEventListener listener) {
  return ::launch::launch_step_adapter<Event>(std::move(listener));
}

namespace {

// Counts the game as running until its watcher saw it exit; on a thread of
// its own, as a game may run for hours.
void follow_game(std::shared_ptr<::launch::GameStart> start) {
  if (!start) return;
  // Taken before the thread starts, so the game counts as running by the time this returns. The
  // thread owns the hold and lets it go once the wait ends. If the thread cannot start, the hold
  // goes with the discarded closure and the game is no longer counted.
  auto running = storage::activity().hold(storage::Activity::Kind::Game);
  try {
    std::thread([start = std::move(start), running = std::move(running)] {
      start->wait_for_exit();
    }).detach();
  } catch (const std::system_error& e) {
    logging::warn(kTarget, "cannot follow the game: {}", e.what());
  }
}

}  // namespace

Services Services::current(const context::AppContext& app, std::stop_token stop,
                           std::shared_ptr<::launch::GameStart> game) {
  const shared::Endpoints& endpoints = app.endpoints;
  const account::stores::Stores accounts(app.paths.accounts_dir);
  const shared::HttpClientHandle http = app.http;
  Services services;
  // Endpoints, stores and client are captured by value, so this callable does not depend on the
  // locals of this function.
  services.refresh_microsoft = [endpoints, accounts, http,
                                stop](const account::MicrosoftAccount& account) {
    return account::microsoft::refresh_account({endpoints, {}, accounts, http},
                                               account.profile.uuid, stop);
  };
  // A stopped Play ends the transfer under way; a server that never answers
  // ends the refresh at the time limit.
  services.refresh_yggdrasil = [http, accounts, stop](const account::YggdrasilAccount& account) {
    return account::yggdrasil::refresh_account(
        *http, accounts, account, shared::Wait::within(kAccountRefreshTimeLimit, stop));
  };
  // The launch's file check takes what the installation just proved as proved.
  auto verified = std::make_shared<download::VerifiedFiles>();
  // Shared by the two install callables below, so the check and the install use the same folders
  // and the same stop token.
  auto install =
      std::make_shared<install::GameInstall>(install::GameInstall::at(app.paths, endpoints, http));
  install->stop = stop;
  install->context.times = app.times;
  install->context.verified = verified;
  services.needs_install = [install](const instance::Instance& instance) {
    return install::needs_install(instance, install->instances_dir, install->context.dirs);
  };
  services.install_game = [install](const instance::Instance& instance,
                                    const config::Config& settings,
                                    const InstallListener& listener) {
    return install::install_game(instance, settings, listener, *install);
  };
  auto context = std::make_shared<::launch::LaunchContext>(
      ::launch::LaunchContext::at(app.paths, endpoints, app.version, http));
  context->stop = stop;
  context->times = app.times;
  // The installation's context already has its own copy of this pointer, so moving it here leaves
  // both contexts with the same set. Two separate sets would lose what the installation proved.
  context->verified = std::move(verified);
  // A start handed in by the caller replaces the context's own, which lets the caller follow the
  // same game; `follow_game` below uses whichever is in place.
  if (game) context->start = std::move(game);
  services.launch_game = [context](const instance::Instance& instance,
                                   const config::Config& settings,
                                   ::launch::ProgressReporter::Listener listener) {
    // Shared because the listener that sets it is moved into the launch while this function still
    // reads it, and atomic so that steps may be reported from another thread.
    auto spawned = std::make_shared<std::atomic<bool>>(false);
    auto watched = [listener = std::move(listener), spawned](::launch::LaunchStep step) {
      // The flag is set before the step is passed on, so it is already up whatever the listener
      // does.
      if (step.kind() == ::launch::LaunchStep::Kind::Spawned) spawned->store(true);
      listener(std::move(step));
    };
    auto launched = ::launch::launch_game(instance, settings, std::move(watched), *context);
    // A spawned game runs on, whatever the launch made of it, until it exits.
    if (spawned->load()) follow_game(context->start);
    return launched;
  };
  return services;
}

// Blocks until the flow has ended. Instance and settings are copies, so what the flow changes in
// them is not seen by the caller.
void launch_instance(std::optional<instance::Instance> instance, config::Config settings,
                     LaunchEventListener listener, const Services& services, std::stop_token stop) {
  // After a stop the flow says and does nothing more; neither do its stages.
  // Past the final event nothing else is final: a throw after it adds no Failed.
  auto ended = std::make_shared<std::atomic<bool>>(false);
  // A renewed account is the one exception: the server has let the old token
  // go, so the new one must reach the settings even after a stop.
  LaunchEventListener guarded = [listener = std::move(listener), stop, ended](Event event) {
    // This test comes before the one for final events, so a final event held back by a stop does
    // not count as the end.
    if (stop.stop_requested() && !std::holds_alternative<Event::AccountRefreshed>(event.value))
      return;
    // `exchange` returns the earlier value: the first final event gets false and passes, a second
    // gets true and is dropped. Events that are not final never touch the flag.
    if (is_final(event.value) && ended->exchange(true)) return;
    listener(std::move(event));
  };
  // Whatever throws (a thread that cannot start, an allocation) still ends the
  // Play with one event, so the caller never waits for ever.
  try {
    run_flow(instance, settings, guarded, services, stop);
    return;
  } catch (...) {
    const std::string failure = shared::current_exception_text();
    logging::error(kTarget, "launch flow failed: {}", failure);
    // Goes through `guarded` like the rest, so after a stop this event is dropped too and only the
    // log tells of the failure.
    if (!ended->load()) guarded(Event{Event::Failed{{::launch::Error::task_failed(failure)}}});
  }
}

// `services` is a factory, not a finished set, because the stop token the stages need exists only
// once the task runs.
support::runtime::TaskHandle start_play(support::runtime::Runtime& runtime,
                                        std::optional<instance::Instance> instance,
                                        config::Config settings, LaunchEventListener listener,
                                        std::function<Services(std::stop_token)> services) {
  return runtime.spawn_blocking_task(
      [instance = std::move(instance), settings = std::move(settings),
       listener = std::move(listener), services = std::move(services)](std::stop_token stop) {
        // Held for the whole flow, the account refresh included. With the services of
        // `Services::current`, a spawned game takes its own hold before this one is released,
        // leaving no gap between them.
        const auto installing = storage::activity().hold(storage::Activity::Kind::Install);
        launch_instance(instance, settings, listener, services(stop), stop);
      });
}

support::runtime::TaskHandle start_play(const context::AppContext& app,
                                        std::optional<instance::Instance> instance,
                                        LaunchEventListener listener,
                                        std::shared_ptr<::launch::GameStart> game) {
  // The context outlives every task: main keeps it until the program ends.
  return start_play(*app.runtime, std::move(instance), app.settings->get(), std::move(listener),
                    [&app, game = std::move(game)](std::stop_token stop) {
                      return Services::current(app, stop, game);
                    });
}

namespace {

void run_flow(std::optional<instance::Instance>& instance, config::Config& settings,
              const LaunchEventListener& guarded, const Services& services,
              const std::stop_token& stop) {
  const auto emit = [&](Event::Value value) { guarded(Event{std::move(value)}); };
  logging::info(kTarget, "launch flow started");
  // The account is checked first, so with neither an account nor an instance only the account
  // prompt is shown.
  if (!settings.current_account) {
    logging::info(kTarget, "refused: no current account");
    emit(Event::Prompt{::launch::LaunchPrompt::NoAccount});
    return;
  }
  if (!instance) {
    logging::info(kTarget, "refused: no current instance");
    emit(Event::Failed{{::launch::Error::no_instance()}});
    return;
  }

  if (!settings.launch.skip_refresh_account) {
    logging::info(kTarget, "refreshing the {} account", settings.current_account->variant_name());
    emit(Event::RefreshingAccount{});
    auto refreshed = refresh(*settings.current_account, services);
    // The outer test is for success, the inner one for a new account. The copy into `settings` has
    // to come before the move into the event, or the later stages would get a moved-from account.
    if (refreshed && *refreshed) {
      settings.current_account = **refreshed;
      emit(Event::AccountRefreshed{std::move(**refreshed)});
    }
    // Checked after the renewed account was passed on, which must happen even when stopped, and
    // before the error, so that a refresh broken off by the stop is not logged as a failure.
    if (stop.stop_requested()) return;
    if (!refreshed) {
      logging::error(kTarget, "failed to refresh the account: {}", refreshed.error().message());
      // There is no falling back on the stored tokens here: the prompt ends this Play and carries
      // the cause with it.
      emit(Event::Prompt{::launch::LaunchPrompt::AccountRefreshFailed,
                         PlayError{std::move(refreshed.error())}});
      return;
    }
  }

  // Without a `needs_install` callable, the record's own `installed` flag decides.
  if (services.needs_install ? services.needs_install(*instance) : !instance->installed) {
    logging::info(kTarget, "instance '{}' is not installed, starting the install",
                  instance->config.name);
    auto installed = services.install_game(*instance, settings, install_stage_adapter(guarded));
    // A stopped install may come back as an error; leaving here keeps it from being logged as one.
    if (stop.stop_requested()) return;
    if (!installed) {
      logging::error(kTarget, "install failed ({}): {}", install::to_name(installed.error().kind()),
                     installed.error().message());
      emit(Event::Failed{{installed.error()}});
      return;
    }
  }

  logging::info(kTarget, "launching instance '{}'", instance->config.name);
  auto launched = services.launch_game(*instance, settings, launch_step_adapter(guarded));
  if (stop.stop_requested()) return;
  if (!launched) {
    const auto& error = launched.error();
    logging::error(kTarget, "launch failed ({}): {}", ::launch::to_name(error.kind()),
                   error.message());
    // A missing Java is something the player can act on, so it becomes a prompt. Either way the
    // event is final.
    if (error.kind() == ::launch::Error::Kind::NoSuitableJava) {
      emit(Event::Prompt{::launch::LaunchPrompt::NoJavaRuntime});
    } else {
      emit(Event::Failed{{error}});
    }
    return;
  }
  logging::info(kTarget, "launch task finished");
  // The instance's own choice wins when it is set: false there with true in the launcher gives
  // false, and only an unset value takes the launcher's. Pausing the music has no such override
  // here.
  emit(Event::Finished{instance->config.launch_config.quit_app_after_launch.value_or(
                           settings.launch.quit_app_after_launch),
                       settings.music.pause_on_launch});
}

}  // namespace

}  // namespace usecases::launch
