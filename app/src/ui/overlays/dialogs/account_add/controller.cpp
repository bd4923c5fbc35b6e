#include "ui/overlays/dialogs/account_add/controller.hpp"

#include <QCoreApplication>
#include <QTimer>

#include <chrono>
#include <utility>
#include <vector>

#include "account/microsoft.hpp"
#include "account/offline.hpp"
#include "account/stores.hpp"
#include "account/yggdrasil.hpp"
#include "context/settings_store.hpp"
#include "logging/log.hpp"
#include "shared/text.hpp"
#include "support/runtime/runtime.hpp"
#include "support/ui/post.hpp"
#include "ui/common/error_text.hpp"
#include "ui/common/while_alive.hpp"
#include "ui/components/account_avatar/account_avatar.hpp"
#include "ui/globals/shared_state.hpp"
#include "ui/globals/ui_globals.hpp"
#include "ui/overlays/dialogs/account_add/account_add_bridge.hpp"
#include "ui/overlays/dialogs/account_add/account_add_rules.hpp"
#include "ui/overlays/dialogs/account_add/controller_state.hpp"
#include "ui/services/app_config/desktop.hpp"
#include "ui/text/qstring.hpp"
#include "usecases/accounts/manage.hpp"

namespace ui::overlays::dialogs::account_add {
namespace {

using globals::AccountAddBridge;

AccountAddBridge& bridge() {
  return AccountAddBridge::get();
}

std::string text(const QString& s) {
  return s.toStdString();
}

// Gives up on a request after the time limit unless it has been left before:
// the run is left, so its transfer stops there and then and what it still
// answers is dropped, and `expired` shows that it ended.
void give_up_after(ControllerState& state, Runs ControllerState::*runs,
                   support::ui::RequestTicket ticket, std::function<void()> expired) {
  if (state.window.isNull()) return;
  QTimer::singleShot(state.services.whole_sign_in_time, state.window.data(),
                     [weak = state.weak_from_this(), runs, ticket, expired = std::move(expired)] {
                       auto current = weak.lock();
                       if (!current || !ticket.is_current()) return;
                       ((*current).*runs).leave();
                       if (expired) expired();
                     });
}

// The server had the request and was still at it: it was reached, it was slow.
QString timed_out_text() {
  const shared::HttpError timeout{shared::HttpError::Kind::TooSlow, {}, 0};
  return common::failure_text(common::failure_of(timeout));
}

// --- offline -------------------------------------------------------------------------------

void recompute_offline_can_add() {
  auto& b = bridge();
  b.set_offline_can_add(
      offline_can_add(text(b.offline_name()), b.offline_custom_uuid(), text(b.offline_uuid())));
}

void reset_offline_form() {
  auto& b = bridge();
  b.set_offline_name(QString());
  b.set_offline_custom_uuid(false);
  b.set_offline_uuid(text::qstring(offline_uuid_text("")));
  b.set_offline_uuid_flag(false);
  b.set_offline_error(QString());
  recompute_offline_can_add();
}

void offline_uuid_edited() {
  auto& b = bridge();
  b.set_offline_error(QString());
  if (b.offline_custom_uuid()) {
    b.set_offline_uuid_flag(typed_uuid_invalid(text(b.offline_uuid())));
  } else {
    b.set_offline_uuid_flag(false);
    b.set_offline_uuid(text::qstring(offline_uuid_text(text(b.offline_name()))));
  }
  recompute_offline_can_add();
}

void toggle_offline_custom_uuid() {
  auto& b = bridge();
  const bool on = !b.offline_custom_uuid();
  b.set_offline_custom_uuid(on);
  b.set_offline_uuid_flag(false);
  b.set_offline_uuid(on ? QString() : text::qstring(offline_uuid_text(text(b.offline_name()))));
  recompute_offline_can_add();
}

void add_offline_account(ControllerState& state) {
  auto& b = bridge();
  const std::string name(shared::text::trim(text(b.offline_name())));
  if (name.empty()) return;
  std::optional<uuid::Uuid> id;
  if (b.offline_custom_uuid()) {
    id = parse_typed_uuid(text(b.offline_uuid()));
  } else {
    id = account::offline::uuid_from_name(name);
  }
  if (!id) return;
  b.set_offline_error(QString());
  QPointer<QObject> w = state.window;
  auto ticket = state.saves.bump();
  support::runtime::spawn_blocking_task([services = account_services(state.services), name,
                                         id = *id, w, weak = state.weak_from_this(),
                                         ticket](std::stop_token) {
    auto saved = usecases::accounts::add_offline(services, name, id);
    if (!saved) {
      logging::error(kWiringTarget, "failed to add the offline account: {}",
                     saved.error().message());
      // The form keeps what was typed, so the player can try again.
      support::ui::post_result(
          w, ticket, [weak, failure = common::failure_text(common::failure_of(saved.error()))] {
            if (!weak.expired()) bridge().set_offline_error(failure);
          });
      return;
    }
    support::ui::post(w, [weak, ticket, stored = account::Account(std::move(*saved))] {
      if (auto current = weak.lock()) after_account_saved(*current, ticket, {stored});
    });
  });
}

// --- Yggdrasil -----------------------------------------------------------------------------

void recompute_can_sign_in() {
  auto& b = bridge();
  b.set_yggdrasil_can_sign_in(yggdrasil_can_sign_in(
      text(b.yggdrasil_server()), text(b.yggdrasil_username()), text(b.yggdrasil_password())));
}

// What the External tab has under way ends for the view: a sign-in and a
// look-up stop, a save still stores but no longer closes the dialog.
void leave_yggdrasil_runs(ControllerState& state) {
  state.yggdrasil_runs.leave();
  state.lookups.leave();
  state.saves.retire();
}

void reset_yggdrasil_form(ControllerState& state) {
  // A fresh form is not touched by what an earlier sign-in or look-up answers.
  leave_yggdrasil_runs(state);
  state.looked_up_server.clear();
  auto& b = bridge();
  b.set_yggdrasil_state(QStringLiteral("form"));
  b.set_yggdrasil_server(QString());
  b.set_yggdrasil_password(QString());
  b.set_yggdrasil_username(QString());
  b.set_yggdrasil_server_name(QString());
  b.set_yggdrasil_server_error(QString());
  b.set_yggdrasil_error(QString());
  b.set_yggdrasil_profiles_chosen(false);
  b.set_profiles_error(QString());
  recompute_can_sign_in();
}

// Each edit: what the line or a failed look-up said about another address
// goes at once; the next look-up waits until the typing rests.
void yggdrasil_form_edited(ControllerState& state) {
  recompute_can_sign_in();
  auto& b = bridge();
  const std::string server(shared::text::trim(text(b.yggdrasil_server())));
  if (server == state.looked_up_server) return;
  state.looked_up_server.clear();
  state.lookups.leave();
  b.set_yggdrasil_server_name(QString());
  b.set_yggdrasil_server_error(QString());
}

void yggdrasil_server_edited(ControllerState& state) {
  auto& b = bridge();
  // The line names the server the password would go to: until the new
  // address answers it names none, and an answer for an earlier one is dropped.
  auto ticket = state.lookups.start();
  b.set_yggdrasil_server_name(QString());
  b.set_yggdrasil_server_error(QString());
  const std::string server(shared::text::trim(text(b.yggdrasil_server())));
  state.looked_up_server = server;
  if (server.empty()) {
    state.lookups.leave();
    return;
  }
  QPointer<QObject> w = state.window;
  give_up_after(state, &ControllerState::lookups, ticket,
                [] { bridge().set_yggdrasil_server_error(timed_out_text()); });
  state.lookups.task = support::runtime::spawn_blocking_task(
      [services = account_services(state.services), server, w, weak = state.weak_from_this(),
       ticket](std::stop_token stop) {
        auto found = usecases::accounts::server_name(services, server, {.stop = stop});
        std::optional<std::string> name;
        QString failure;
        if (!found) {
          logging::warn(kWiringTarget, "failed to look up the server {}: {}", server,
                        found.error().message());
          failure = common::failure_text(common::failure_of(found.error()));
        } else {
          name = std::move(*found);
        }
        // A server that gives no name is no failure: no line is shown, but the
        // look-up has ended before its time limit.
        support::ui::post_result(w, ticket, [weak, server, name, failure] {
          auto current = weak.lock();
          if (!current) return;
          // The box may hold another address already, its look-up not yet started.
          if (std::string(shared::text::trim(text(bridge().yggdrasil_server()))) != server) return;
          current->lookups.ended();
          if (name) bridge().set_yggdrasil_server_name(text::qstring(*name));
          bridge().set_yggdrasil_server_error(failure);
        });
      });
}

QImage profile_avatar(const account::YggdrasilProfile& profile) {
  auto skin = account::yggdrasil::parse_textures_property(profile);
  auto head = components::account_avatar::avatar_from_skin(skin, profile.id.to_string(), 28);
  return head.value_or(QImage());
}

// Stores one account per profile, in order; the dialog closes when all are stored.
void save_yggdrasil_accounts(ControllerState& state,
                             const usecases::accounts::YggdrasilSignIn& sign_in,
                             std::vector<account::YggdrasilProfile> profiles, bool show_failure) {
  QPointer<QObject> w = state.window;
  auto ticket = state.saves.bump();
  support::runtime::spawn_blocking_task(
      [services = account_services(state.services), sign_in, profiles = std::move(profiles), w,
       weak = state.weak_from_this(), show_failure, ticket](std::stop_token) mutable {
        auto saved =
            usecases::accounts::add_yggdrasil_accounts(services, sign_in, std::move(profiles));
        if (!saved) {
          logging::error(kLoginTarget, "failed to add the Yggdrasil account: {}",
                         saved.error().message());
          const QString failure = common::failure_text(common::failure_of(saved.error()));
          support::ui::post_result(w, ticket, [weak, failure, show_failure] {
            if (weak.expired()) return;
            if (show_failure) {
              bridge().set_yggdrasil_error(failure);
              bridge().set_yggdrasil_state(QStringLiteral("error"));
            } else {
              // The choice stays on screen to be tried again.
              bridge().set_profiles_error(failure);
            }
          });
          return;
        }
        std::vector<account::Account> stored(saved->begin(), saved->end());
        support::ui::post(w, [weak, ticket, stored = std::move(stored)] {
          if (auto current = weak.lock()) after_account_saved(*current, ticket, stored);
        });
      });
}

void show_profile_choice(ControllerState& state, usecases::accounts::YggdrasilSignIn sign_in) {
  const auto stored =
      account::stores::Stores(state.services.accounts_dir).load_for_view().yggdrasil;
  std::vector<models::YggdrasilProfileRow> rows;
  for (const auto& p : sign_in.profiles) {
    models::YggdrasilProfileRow row;
    row.id = text::qstring(p.profile.id.to_string());
    row.name = text::qstring(p.profile.name);
    row.avatar = profile_avatar(p.profile);
    for (const auto& a : stored) {
      if (same_api_root(a.api_root, sign_in.api_root) && a.profile.name == p.profile.name &&
          a.profile.id == p.profile.id) {
        row.already_added = true;
      }
    }
    rows.push_back(std::move(row));
  }
  bridge().yggdrasil_profiles().set_rows(std::move(rows));
  bridge().set_yggdrasil_profiles_chosen(false);
  bridge().set_profiles_error(QString());
  state.pending = std::move(sign_in);
  bridge().set_yggdrasil_state(QStringLiteral("profiles"));
}

void yggdrasil_signed_in(ControllerState& state, usecases::accounts::YggdrasilSignIn sign_in) {
  auto single = usecases::accounts::single_profile(sign_in);
  if (!single && sign_in.profiles.size() > 1) {
    show_profile_choice(state, std::move(sign_in));
    return;
  }
  if (!single) {
    bridge().set_yggdrasil_error(bridge().no_profile_text());
    bridge().set_yggdrasil_state(QStringLiteral("error"));
    return;
  }
  save_yggdrasil_accounts(state, sign_in, {std::move(*single)}, true);
}

void yggdrasil_sign_in(ControllerState& state) {
  auto& b = bridge();
  const std::string server(shared::text::trim(text(b.yggdrasil_server())));
  const std::string username(shared::text::trim(text(b.yggdrasil_username())));
  const std::string password = text(b.yggdrasil_password());
  if (!yggdrasil_can_sign_in(server, username, password)) return;
  b.set_yggdrasil_state(QStringLiteral("processing"));
  b.set_yggdrasil_error(QString());
  auto ticket = state.yggdrasil_runs.start();
  QPointer<QObject> w = state.window;
  // A server that never answers leaves the form with an error and a way to
  // try again; its answer, should it still come, stores nothing.
  give_up_after(state, &ControllerState::yggdrasil_runs, ticket, [] {
    bridge().set_yggdrasil_error(timed_out_text());
    bridge().set_yggdrasil_state(QStringLiteral("error"));
  });
  state.yggdrasil_runs.task = support::runtime::spawn_blocking_task(
      [services = account_services(state.services), server, username, password, w,
       weak = state.weak_from_this(), ticket](std::stop_token stop) {
        auto result = usecases::accounts::sign_in_yggdrasil(services, server, username, password,
                                                            {.stop = stop});
        support::ui::post_result(w, ticket, [weak, result = std::move(result)]() mutable {
          auto current = weak.lock();
          if (!current) return;
          // The run has ended: the time limit no longer applies to it.
          current->yggdrasil_runs.ended();
          if (!result) {
            bridge().set_yggdrasil_error(common::failure_text(common::failure_of(result.error())));
            bridge().set_yggdrasil_state(QStringLiteral("error"));
            return;
          }
          yggdrasil_signed_in(*current, std::move(*result));
        });
      });
}

void toggle_yggdrasil_profile(int index) {
  auto& rows = bridge().yggdrasil_profiles();
  if (index < 0 || index >= static_cast<int>(rows.rows().size())) return;
  auto row = rows.rows()[static_cast<std::size_t>(index)];
  if (row.already_added) return;
  row.selected = !row.selected;
  rows.set_row(index, row);
  bool chosen = false;
  for (const auto& r : rows.rows()) chosen = chosen || (r.selected && !r.already_added);
  bridge().set_yggdrasil_profiles_chosen(chosen);
}

void add_selected_profiles(ControllerState& state) {
  if (!state.pending) return;
  const auto& rows = bridge().yggdrasil_profiles().rows();
  std::vector<account::YggdrasilProfile> chosen;
  for (const auto& p : state.pending->profiles) {
    const QString id = text::qstring(p.profile.id.to_string());
    for (const auto& r : rows) {
      if (r.id == id && r.selected && !r.already_added) {
        chosen.push_back(p.profile);
        break;
      }
    }
  }
  if (chosen.empty()) return;
  bridge().set_profiles_error(QString());
  save_yggdrasil_accounts(state, *state.pending, std::move(chosen), false);
}

// --- the dialog ----------------------------------------------------------------------------

void reset(ControllerState& state) {
  auto& b = bridge();
  b.set_method(QStringLiteral("microsoft"));
  reset_offline_form();
  reset_microsoft_login(state);
  reset_yggdrasil_form(state);
}

// Another tab leaves what the External tab had under way; the tab starts
// from a fresh form when it comes back.
void select_method(ControllerState& state, const QString& method) {
  auto& b = bridge();
  if (method != QLatin1String("yggdrasil")) {
    leave_yggdrasil_runs(state);
    // The form keeps what was typed; nothing is under way any more.
    if (b.yggdrasil_state() == QLatin1String("processing"))
      b.set_yggdrasil_state(QStringLiteral("form"));
  }
  b.set_method(method);
}

void close_dialog(ControllerState& state) {
  leave_yggdrasil_runs(state);
  abandon_microsoft_login(state);
  forget_secrets(state);
  globals::UiGlobals::require().dialog_flags().set_account_add_open(false);
}

bool copy_text(ControllerState& state, const QString& value) {
  if (!state.services.copy_text) return false;
  if (auto copied = state.services.copy_text(text(value)); !copied) {
    logging::warn(kWiringTarget, "failed to write to the clipboard: {}", copied.error());
    return false;
  }
  return true;
}

void open_url(ControllerState& state, const QString& url) {
  if (!state.services.open_url || url.isEmpty()) return;
  if (auto opened = state.services.open_url(text(url)); !opened) {
    logging::warn(kWiringTarget, "failed to open '{}': {}", text(url), opened.error());
  }
}

}  // namespace

usecases::accounts::Services account_services(const Services& services) {
  return {.endpoints = services.endpoints,
          .http = services.http,
          .accounts_dir = services.accounts_dir,
          .client_id = services.client_id};
}

void forget_secrets(ControllerState& state) {
  bridge().set_yggdrasil_password(QString());
  recompute_can_sign_in();
  state.pending.reset();
}

void after_account_stored(ControllerState& state, const std::vector<account::Account>& stored) {
  if (state.window.isNull()) return;
  if (state.services.accounts_changed) state.services.accounts_changed(stored);
}

void after_account_added(ControllerState& state, const std::vector<account::Account>& stored) {
  if (state.window.isNull()) return;
  after_account_stored(state, stored);
  forget_secrets(state);
  globals::UiGlobals::require().dialog_flags().set_account_add_open(false);
}

void after_account_saved(ControllerState& state, const support::ui::RequestTicket& ticket,
                         const std::vector<account::Account>& stored) {
  if (ticket.is_current()) {
    after_account_added(state, stored);
  } else {
    after_account_stored(state, stored);
  }
}

namespace {

// The current account follows a copy of it that a sign-in stored in its
// place: the bottom bar, the account view and the next launch use the new
// token and skin, and config.toml keeps them.
void follow_current(context::SettingsStore& settings, const std::vector<account::Account>& stored) {
  const auto current = settings.get().current_account;
  if (!current) return;
  auto copy = usecases::accounts::stored_in_place_of(*current, stored);
  if (!copy || *copy == *current) return;
  logging::info(kWiringTarget, "the current account was stored anew");
  auto saved = settings.update([&](config::Config& c) { c.current_account = std::move(*copy); });
  if (!saved) {
    logging::warn(kWiringTarget, "failed to save the current account: {}", saved.error().message());
  }
}

}  // namespace

Services Services::defaults(const Wiring& wiring, services::Selection* selection) {
  Services services;
  services.endpoints = wiring.app.endpoints;
  services.http = wiring.app.http;
  services.accounts_dir = wiring.app.paths.accounts_dir;
  services.client_id = std::string(account::microsoft::build_client_id());
  services.copy_text = [](std::string_view value) -> std::expected<void, std::string> {
    if (auto copied = services::app_config::copy_to_toolkit_clipboard(value); !copied) {
      return std::unexpected(copied.error().text());
    }
    return {};
  };
  services.open_url = [](std::string_view url) -> std::expected<void, std::string> {
    if (auto opened = services::app_config::open_web_link(url); !opened) {
      return std::unexpected(opened.error().text());
    }
    return {};
  };
  // Only the lists: whether the dialog closes is the business of the run
  // that stored the account.
  services.accounts_changed =
      [selection, settings = wiring.app.settings](const std::vector<account::Account>& stored) {
        // A sign-in to the current account again: it plays with the new copy.
        if (settings) follow_current(*settings, stored);
        if (selection) selection->account_added();
      };
  return services;
}

AccountAddController::AccountAddController(const Wiring& wiring, services::Selection& selection)
    : AccountAddController(QPointer<QObject>(wiring.window.data()),
                           Services::defaults(wiring, &selection)) {}

AccountAddController::AccountAddController(QPointer<QObject> window, Services services)
    : state_(std::make_shared<ControllerState>()) {
  state_->window = std::move(window);
  state_->services = std::move(services);

  auto with = [this](auto handler) { return common::while_alive(state_, handler); };
  auto& b = bridge();
  b.on_select_method(with(select_method));
  b.on_reset(with(reset));
  b.on_close_requested(with(close_dialog));
  b.on_cancel_requested(with(close_dialog));
  b.on_copy_text([weak = std::weak_ptr<ControllerState>(state_)](const QString& value) {
    auto state = weak.lock();
    return state && copy_text(*state, value);
  });
  b.on_open_url(with(open_url));
  b.on_reset_yggdrasil_form(with(reset_yggdrasil_form));
  b.on_yggdrasil_form_edited(with(yggdrasil_form_edited));
  b.on_yggdrasil_server_edited(with(yggdrasil_server_edited));
  b.on_yggdrasil_sign_in(with(yggdrasil_sign_in));
  b.on_toggle_yggdrasil_profile([](int index) { toggle_yggdrasil_profile(index); });
  b.on_add_selected_profiles(with(add_selected_profiles));
  b.on_reset_offline_form([] { reset_offline_form(); });
  b.on_offline_uuid_edited([] { offline_uuid_edited(); });
  b.on_toggle_offline_custom_uuid([] { toggle_offline_custom_uuid(); });
  b.on_add_offline_account(with(add_offline_account));
  register_login_handlers(state_, language_watch_);
}

AccountAddController::~AccountAddController() {
  // Nothing is left to show what they answer.
  state_->yggdrasil_runs.leave();
  state_->lookups.leave();
  // Nor to sign in: the Microsoft sign-in and the browser's listener stop
  // (the bridge may be gone already, so it is left as it is).
  ++state_->login.run;
  account::microsoft_task::cancel(*state_->login.slot);
  if (state_->login.listener) state_->login.listener->stop();
  forget_secrets(*state_);
}

}  // namespace ui::overlays::dialogs::account_add
