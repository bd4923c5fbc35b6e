#pragma once
// What a Play attempt tells the launch view. The installation stage, the
// account and the failure types belong to the libraries and the use case, so
// the event is a template the application instantiates once:
//   using LaunchEvent =
//       launch::BasicLaunchEvent<install::InstallStage, account::Account, PlayError>;

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "launch/step.hpp"

namespace launch {

// Conditions the user can resolve; each opens its own dialog.
enum class LaunchPrompt {
  NoAccount,             // the settings hold no current account
  AccountRefreshFailed,  // validating or refreshing the account's tokens failed
  NoJavaRuntime,         // no suitable Java runtime was found
};

// The prompt's name in logs and tools, e.g. "no_account".
constexpr std::string_view to_name(LaunchPrompt prompt) {
  switch (prompt) {
    case LaunchPrompt::NoAccount:
      return "no_account";
    case LaunchPrompt::AccountRefreshFailed:
      return "account_refresh_failed";
    case LaunchPrompt::NoJavaRuntime:
      return "no_java_runtime";
  }
  return "unknown";
}

template <class InstallStageT, class AccountT, class ErrorT>
struct BasicLaunchEvent {
  using InstallStage = InstallStageT;
  using Account = AccountT;
  using Error = ErrorT;

  struct Install {  // a stage of the installation
    InstallStage stage;
    bool operator==(const Install&) const = default;
  };
  struct Launch {  // a step of the game launch
    LaunchStep step;
    bool operator==(const Launch&) const = default;
  };
  struct RefreshingAccount {
    bool operator==(const RefreshingAccount&) const = default;
  };
  struct Prompt {  // the attempt ended on something the user can resolve
    LaunchPrompt prompt;
    std::optional<Error> reason;  // what went wrong, where something did
    bool operator==(const Prompt&) const = default;
  };
  struct Failed {  // the attempt ended with this error, typed for the view
    Error error;
    bool operator==(const Failed&) const = default;
  };
  struct AccountRefreshed {  // the whole refreshed account, for the view to save
    Account account;
    bool operator==(const AccountRefreshed&) const = default;
  };
  struct Finished {  // the game was launched
    bool quit_launcher = false;
    bool pause_music = false;
    bool operator==(const Finished&) const = default;
  };

  using Value =
      std::variant<Install, Launch, RefreshingAccount, Prompt, Failed, AccountRefreshed, Finished>;
  Value value;

  bool operator==(const BasicLaunchEvent&) const = default;
};

// Made by the launch view's controller for one attempt; called from any thread,
// sometimes under a reporter's lock, so it only hands the event on.
template <class Event>
using LaunchEventListener = std::function<void(Event)>;

// Wraps each launch step into an event for the listener.
template <class Event>
std::function<void(LaunchStep)> launch_step_adapter(LaunchEventListener<Event> listener) {
  return [listener = std::move(listener)](LaunchStep step) {
    listener(Event{typename Event::Launch{std::move(step)}});
  };
}

// Wraps each installation stage into an event for the listener.
template <class Event>
std::function<void(typename Event::InstallStage)> install_stage_adapter(
    LaunchEventListener<Event> listener) {
  return [listener = std::move(listener)](typename Event::InstallStage stage) {
    listener(Event{typename Event::Install{std::move(stage)}});
  };
}

}  // namespace launch
