#pragma once
// State of the add-account controller kept on the UI thread, shared by its
// Microsoft sign-in part and its form handlers.

#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "account/microsoft_task.hpp"
#include "support/runtime/runtime.hpp"
#include "support/ui/post.hpp"
#include "ui/overlays/dialogs/account_add/controller.hpp"
#include "usecases/accounts/add.hpp"

namespace ui::overlays::dialogs::account_add {

// The Microsoft sign-in: the library's task slot (one sign-in at a time), the
// number of the run the dialog follows and the browser listener's task.
struct LoginState {
  std::shared_ptr<account::microsoft_task::TaskSlot> slot =
      std::make_shared<account::microsoft_task::TaskSlot>();
  // Bumped when the user leaves a run (other mode, close, cancel): what that
  // run still reports is not shown.
  std::uint64_t run = 0;
  std::optional<support::runtime::TaskHandle> listener;
  std::uint64_t listener_id = 0;  // outcomes of an earlier listener are dropped
  // The refusal last shown. Unlike the library's messages it is a text of
  // ours, so while it is shown it follows a switch of language.
  QString refusal_shown;
};

// Requests of one kind that the dialog follows one at a time. Leaving the
// current one drops what it still answers and stops its transfer.
struct Runs {
  support::ui::RequestGeneration generation;
  std::optional<support::runtime::TaskHandle> task;

  support::ui::RequestTicket start() {
    leave();
    return generation.bump();
  }
  void leave() {
    generation.retire();
    if (task) task->stop();
    task.reset();
  }
  // The run has answered: nothing is left to stop.
  void ended() {
    generation.retire();
    task.reset();
  }
};

// The handlers and the replies in flight hold it weakly.
struct ControllerState : std::enable_shared_from_this<ControllerState> {
  QPointer<QObject> window;
  Services services;
  LoginState login;
  // The password sign-ins and the server-name look-ups: a reset form, a closed
  // dialog, another tab, a newer address or the time limit leaves a run.
  Runs yggdrasil_runs;
  Runs lookups;
  // The trimmed address the server line or the look-up's reason speak of (or
  // whose look-up runs); an edit away from it makes them stale.
  std::string looked_up_server;
  // Saves of added accounts: one that ends after the dialog was closed or
  // reset stores its accounts but no longer closes or marks the dialog.
  support::ui::RequestGeneration saves;
  // The sign-in that answered with several profiles, kept for "Add profiles".
  std::optional<usecases::accounts::YggdrasilSignIn> pending;
};

// The account use cases' services of the dialog's.
usecases::accounts::Services account_services(const Services& services);

// The accounts `stored` were stored: the views that list accounts reload, the
// dialog closes.
void after_account_added(ControllerState& state, const std::vector<account::Account>& stored);
// Accounts were stored for a run the player has left: the views that list
// accounts reload, and the dialog, perhaps opened again since, stays as it is.
void after_account_stored(ControllerState& state, const std::vector<account::Account>& stored);
// One of the two, by whether the save started under `ticket` is still the dialog's.
void after_account_saved(ControllerState& state, const support::ui::RequestTicket& ticket,
                         const std::vector<account::Account>& stored);

// Microsoft sign-in handlers (login.cpp); the shown refusal follows the
// language while `language_watch` lives.
void register_login_handlers(const std::shared_ptr<ControllerState>& state,
                             QObject& language_watch);
// The Microsoft pane as a fresh form shows it: the browser sign-in, or the
// reason this build has none.
void reset_microsoft_login(ControllerState& state);
// Drops the running sign-in and the browser listener (closing, cancelling).
void abandon_microsoft_login(ControllerState& state);
// The secrets the dialog holds: the typed password and a pending sign-in's tokens.
void forget_secrets(ControllerState& state);

}  // namespace ui::overlays::dialogs::account_add
