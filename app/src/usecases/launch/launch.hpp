#pragma once
// The Play flow: what runs when the user presses Play on an instance. It checks
// the account and the instance, refreshes the account's tokens, installs the
// game on the first Play and launches it, reporting everything as events.

#include <chrono>
#include <cstdint>
#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <variant>

#include "account/error.hpp"
#include "account/records.hpp"
#include "config/config.hpp"
#include "context/app_context.hpp"
#include "download/progress.hpp"
#include "install/error.hpp"
#include "install/progress.hpp"
#include "instance/instances.hpp"
#include "launch/error.hpp"
#include "launch/events.hpp"
#include "launch/progress.hpp"
#include "launch/watcher.hpp"
#include "shared/endpoints.hpp"
#include "shared/service_times.hpp"

namespace usecases::launch {

// Why a Play failed: the error of the library that failed, kept typed so the
// launch view can tell "offline" from "disk full" and word it itself.
struct PlayError {
  // The account's error: its tokens could not be renewed.
  std::variant<install::Error, ::launch::Error, account::Error> cause;

  // "install.http", "launch.no_suitable_java", ...
  std::string kind_name() const;
  std::string message() const;
  bool operator==(const PlayError&) const = default;
};

using LaunchEvent = ::launch::BasicLaunchEvent<install::InstallStage, account::Account, PlayError>;
using LaunchEventListener = ::launch::LaunchEventListener<LaunchEvent>;
using InstallListener = std::function<void(install::InstallStage)>;

InstallListener install_stage_adapter(LaunchEventListener listener);
::launch::ProgressReporter::Listener launch_step_adapter(LaunchEventListener listener);

// The longest a Yggdrasil server may take to renew the account's token before
// the Play gives up on it.
inline constexpr std::chrono::milliseconds kAccountRefreshTimeLimit =
    shared::kServiceTimes.renewal_whole;

// The operations the flow calls. `current` gives the real ones; tests replace them.
struct Services {
  // Renews the tokens of a stored Microsoft account when they are about to
  // expire; gives the account, renewed or not.
  std::function<std::expected<account::MicrosoftAccount, account::Error>(
      const account::MicrosoftAccount&)>
      refresh_microsoft;
  // Nothing when the server still accepts the token.
  std::function<std::expected<std::optional<account::YggdrasilAccount>, account::Error>(
      const account::YggdrasilAccount&)>
      refresh_yggdrasil;
  // Whether the instance must be installed before it can launch; unset, its
  // `.install.lock` alone decides.
  std::function<bool(const instance::Instance&)> needs_install;
  std::function<std::expected<void, install::Error>(const instance::Instance&,
                                                    const config::Config&, const InstallListener&)>
      install_game;
  std::function<std::expected<std::uint32_t, ::launch::Error>(
      const instance::Instance&, const config::Config&, ::launch::ProgressReporter::Listener)>
      launch_game;

  // The real operations against the context's services and layout (the
  // Microsoft services with the default client settings); `stop` cancels
  // downloads in flight and the wait for the game's start. Pass `game` to
  // follow the game after the launch (its start and its exit).
  static Services current(const context::AppContext& context, std::stop_token stop = {},
                          std::shared_ptr<::launch::GameStart> game = nullptr);
};

// Runs to its end; its outcome is its one final event (Prompt, Failed or
// Finished), also when a step throws. Once `stop` is requested it emits nothing
// more and stops at its next step.
void launch_instance(std::optional<instance::Instance> instance, config::Config settings,
                     LaunchEventListener listener, const Services& services,
                     std::stop_token stop = {});

// Runs a Play as a long task on the runtime's blocking pool: it downloads,
// installs and waits for the game's start, so it must never hold a worker.
// Stopping the handle cancels it as `stop` does above. `services` is called
// once on the pool with the task's stop token.
support::runtime::TaskHandle start_play(support::runtime::Runtime& runtime,
                                        std::optional<instance::Instance> instance,
                                        config::Config settings, LaunchEventListener listener,
                                        std::function<Services(std::stop_token)> services);

// The same with the context's runtime, settings and real services; pass `game`
// to follow the game after the launch.
support::runtime::TaskHandle start_play(const context::AppContext& app,
                                        std::optional<instance::Instance> instance,
                                        LaunchEventListener listener,
                                        std::shared_ptr<::launch::GameStart> game = nullptr);

}  // namespace usecases::launch
