// The Microsoft sign-in of the add-account dialog: the browser listener, the
// sign-in run through the library's task slot, the steps it reports and its
// outcome. Everything here runs on the UI thread except the two tasks.

#include <QColor>
#include <QCoreApplication>
#include <QPointer>
#include <QVariantMap>

#include <chrono>
#include <utility>
#include <variant>

#include "account/login_listener.hpp"
#include "account/microsoft.hpp"
#include "account/microsoft_task.hpp"
#include "logging/log.hpp"
#include "support/runtime/runtime.hpp"
#include "support/ui/post.hpp"
#include "ui/common/error_text.hpp"
#include "ui/common/while_alive.hpp"
#include "ui/overlays/dialogs/account_add/account_add_bridge.hpp"
#include "ui/overlays/dialogs/account_add/controller_state.hpp"
#include "ui/services/app_config/language.hpp"
#include "ui/text/catalogue.hpp"
#include "ui/text/qstring.hpp"

namespace ui::overlays::dialogs::account_add {
namespace {

using account::MicrosoftLoginMethod;
using account::MicrosoftLoginStep;
using globals::AccountAddBridge;
namespace login_listener = account::login_listener;

enum class Mode { Browser, DeviceCode };

AccountAddBridge& login_bridge() {
  return AccountAddBridge::get();
}

std::string_view step_id(MicrosoftLoginStep::Kind kind) {
  using Kind = MicrosoftLoginStep::Kind;
  switch (kind) {
    case Kind::Prepare:
      return "prepare";
    case Kind::RequestDeviceCode:
      return "request-device-code";
    case Kind::WaitingForAuthorization:
      return "";
    case Kind::RedeemAccessToken:
      return "redeem-access-token";
    case Kind::XboxAuthenticate:
      return "xbox-authenticate";
    case Kind::XstsAuthenticate:
      return "xsts-authenticate";
    case Kind::MinecraftAuthenticate:
      return "minecraft-authenticate";
    case Kind::GetProfile:
      return "get-profile";
    case Kind::SaveAccount:
      return "save-account";
  }
  return "";
}

QString not_set_up_text() {
  return QCoreApplication::translate(
      "AccountAddDialog", "Microsoft sign-in is not set up in this build (no application id)");
}

void keep_refusal_translated(ControllerState& state) {
  QString& shown = state.login.refusal_shown;
  if (shown.isEmpty() || login_bridge().microsoft_error() != shown) return;
  shown = not_set_up_text();
  login_bridge().set_microsoft_error(shown);
}

// A build without its own application id must not send anyone to sign in.
bool refuse_without_client_id(ControllerState& state) {
  if (!account::microsoft::is_placeholder_client_id(state.services.client_id)) return false;
  logging::warn(kLoginTarget, "this build has no Microsoft application id; sign-in is off");
  state.login.refusal_shown = not_set_up_text();
  login_bridge().set_microsoft_error(state.login.refusal_shown);
  login_bridge().set_microsoft_state(QStringLiteral("error"));
  return true;
}

void show_login_step(ControllerState& state, const MicrosoftLoginStep& step) {
  auto& b = login_bridge();
  if (step.kind != MicrosoftLoginStep::Kind::WaitingForAuthorization || !step.authorization) {
    b.set_microsoft_step(text::qstring(step_id(step.kind)));
    b.set_microsoft_state(QStringLiteral("processing"));
    return;
  }
  const auto& code = *step.authorization;
  b.set_device_code(text::qstring(code.user_code));
  b.set_verification_url(text::qstring(code.verification_uri));
  b.set_microsoft_step_index(static_cast<int>(std::min<std::uint64_t>(code.expires_in, 1u << 30)));
  if (state.services.copy_text) {
    if (auto copied = state.services.copy_text(code.user_code); !copied) {
      logging::warn(kLoginTarget, "failed to copy the device code: {}", copied.error());
    }
  }
  b.set_microsoft_state(QStringLiteral("device-code"));
}

void start_microsoft_login(ControllerState& state, MicrosoftLoginMethod method, Mode mode);

void handle_outcome(ControllerState& state, std::uint64_t run, Mode mode,
                    const std::expected<account::MicrosoftAccount, account::Error>& outcome) {
  // A run the user has left (other mode, closed, cancelled) is not shown:
  // its pane would replace the one the user chose, and its account, stored
  // all the same, does not close a dialog opened since.
  if (run != state.login.run) {
    if (outcome) after_account_stored(state, {account::Account(*outcome)});
    return;
  }
  if (outcome) {
    after_account_added(state, {account::Account(*outcome)});
    return;
  }
  const auto& error = outcome.error();
  using Kind = account::Error::Kind;
  if (error.kind() == Kind::DeviceCodeExpired && mode == Mode::DeviceCode) {
    start_microsoft_login(state, {MicrosoftLoginMethod::DeviceCode{}}, Mode::DeviceCode);
    return;
  }
  if (error.kind() == Kind::TaskJoin) {
    login_bridge().set_microsoft_state(mode == Mode::DeviceCode ? QStringLiteral("device-code")
                                                                : QStringLiteral("auth-code"));
    return;
  }
  login_bridge().set_microsoft_error(common::failure_text(common::failure_of(error)));
  login_bridge().set_microsoft_state(QStringLiteral("error"));
}

void start_microsoft_login(ControllerState& state, MicrosoftLoginMethod method, Mode mode) {
  if (state.window.isNull()) return;
  if (refuse_without_client_id(state)) return;
  auto& b = login_bridge();
  b.set_microsoft_state(QStringLiteral("processing"));
  b.set_microsoft_step(QStringLiteral("prepare"));
  b.set_microsoft_error(QString());
  const std::uint64_t run = ++state.login.run;
  QPointer<QObject> window = state.window;
  std::weak_ptr<ControllerState> weak = state.weak_from_this();
  account::LoginStepListener listener = [window, weak, run](MicrosoftLoginStep step) {
    support::ui::post(window, [weak, run, step = std::move(step)] {
      auto current = weak.lock();
      if (current && current->login.run == run) show_login_step(*current, step);
    });
  };
  auto slot = state.login.slot;
  auto services = account_services(state.services);
  auto* clock = state.services.poll_clock;
  support::runtime::spawn_blocking_task([slot, services = std::move(services),
                                         method = std::move(method), listener, clock, mode, run,
                                         window, weak](std::stop_token stop) {
    auto outcome =
        usecases::accounts::sign_in_microsoft(*slot, services, method, listener, stop, *clock);
    support::ui::post(window, [weak, run, mode, outcome = std::move(outcome)] {
      if (auto current = weak.lock()) handle_outcome(*current, run, mode, outcome);
    });
  });
}

login_listener::PageColor page_color(const QVariant& value) {
  const QColor c = value.value<QColor>();
  return login_listener::PageColor::from_rgba8(
      static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
      static_cast<std::uint8_t>(c.blue()), static_cast<std::uint8_t>(c.alpha()));
}

// The landing page in the launcher's colours and the UI language.
login_listener::PageLook page_look(const Services& services) {
  const QVariantMap texts = login_bridge().signin_page_texts();
  const QVariantMap style = login_bridge().signin_page_style();
  auto text = [&](const char* key) {
    return texts.value(QLatin1String(key)).toString().toStdString();
  };
  login_listener::PageLook look = login_listener::PageLook::defaults();
  if (!texts.isEmpty()) {
    look.waiting = {text("waiting_title"), text("waiting_text")};
    look.success = {text("success_title"), text("success_text")};
    look.failure = {text("failure_title"), text("failure_text")};
  }
  if (!style.isEmpty()) {
    auto& theme = look.theme;
    theme.font_family = style.value(QStringLiteral("font_family")).toString().toStdString();
    theme.window = page_color(style.value(QStringLiteral("background")));
    theme.card = page_color(style.value(QStringLiteral("card")));
    theme.card_border = page_color(style.value(QStringLiteral("border")));
    theme.title = page_color(style.value(QStringLiteral("text")));
    theme.body = page_color(style.value(QStringLiteral("text_soft")));
    theme.success = page_color(style.value(QStringLiteral("accent")));
    theme.danger = page_color(style.value(QStringLiteral("error")));
    theme.dark = style.value(QStringLiteral("dark")).toBool();
  }
  // The language of the window as it is now: the player may have switched it
  // since start-up.
  look.lang = services.page_language.empty() ? ui::services::app_config::current_locale_tag()
                                             : services.page_language;
  return look;
}

void stop_browser_login(ControllerState& state) {
  if (!state.login.listener) return;
  state.login.listener->stop();
  state.login.listener.reset();
  ++state.login.listener_id;
  login_bridge().set_browser_login_url(QString());
}

void start_browser_login(ControllerState& state);

void handle_browser_answer(ControllerState& state, std::uint64_t listener_id,
                           usecases::accounts::BrowserAnswer answer,
                           std::chrono::milliseconds waited) {
  if (listener_id != state.login.listener_id || !state.login.listener) return;
  stop_browser_login(state);
  if (auto* code = std::get_if<usecases::accounts::BrowserCode>(&answer)) {
    start_microsoft_login(state, std::move(code->method), Mode::Browser);
    return;
  }
  if (const auto* refused = std::get_if<usecases::accounts::BrowserRefused>(&answer)) {
    logging::info(kLoginTarget, "the browser refused the sign-in: {}", refused->text);
  } else {
    logging::info(kLoginTarget, "no browser came back to the sign-in callback in {}s",
                  std::chrono::duration_cast<std::chrono::seconds>(waited).count());
  }
  // The browser view stays up: it gets a fresh listener and link to try again.
  login_bridge().set_microsoft_state(QStringLiteral("auth-code"));
  start_browser_login(state);
}

void start_browser_login(ControllerState& state) {
  if (state.window.isNull() || state.login.listener) return;
  if (refuse_without_client_id(state)) return;
  auto login =
      login_listener::prepare_browser_login(state.services.endpoints.microsoft_login,
                                            state.services.client_id, page_look(state.services));
  if (!login) {
    logging::warn(kLoginTarget, "cannot listen for the Microsoft sign-in callback: {}",
                  login.error().message());
    return;
  }
  login_bridge().set_browser_login_url(text::qstring(login->authorize_url));
  const std::uint64_t id = ++state.login.listener_id;
  QPointer<QObject> window = state.window;
  const auto limits = state.services.listener_limits;
  state.login.listener = support::runtime::spawn_blocking_task(
      [login = std::make_shared<login_listener::BrowserLogin>(std::move(*login)), limits, id,
       window, weak = state.weak_from_this()](std::stop_token stop) {
        auto answer = usecases::accounts::wait_for_browser(std::move(*login), stop, limits);
        // A stopped listener reports nothing: whoever stopped it has moved on.
        if (std::holds_alternative<usecases::accounts::ListenerStopped>(answer)) return;
        support::ui::post(window,
                          [weak, id, answer = std::move(answer), waited = limits.wait]() mutable {
                            if (auto current = weak.lock())
                              handle_browser_answer(*current, id, std::move(answer), waited);
                          });
      });
}

}  // namespace

void reset_microsoft_login(ControllerState& state) {
  auto& b = login_bridge();
  b.set_microsoft_step(QString());
  b.set_microsoft_error(QString());
  b.set_device_code(QString());
  b.set_verification_url(QString());
  b.set_microsoft_step_index(0);
  b.set_device_code_copied(false);
  b.set_browser_link_copied(false);
  // A build that cannot sign in says so from the start, wherever the form shows.
  if (!refuse_without_client_id(state)) b.set_microsoft_state(QStringLiteral("auth-code"));
}

void abandon_microsoft_login(ControllerState& state) {
  ++state.login.run;
  account::microsoft_task::cancel(*state.login.slot);
  stop_browser_login(state);
}

void register_login_handlers(const std::shared_ptr<ControllerState>& state,
                             QObject& language_watch) {
  auto& b = login_bridge();
  b.on_use_device_code(common::while_alive(state, [](ControllerState& s) {
    if (s.login.slot->busy()) {
      login_bridge().set_microsoft_state(QStringLiteral("device-code"));
      return;
    }
    login_bridge().set_device_code(QString());
    login_bridge().set_verification_url(QString());
    start_microsoft_login(s, {MicrosoftLoginMethod::DeviceCode{}}, Mode::DeviceCode);
  }));
  b.on_use_browser_login(common::while_alive(state, [](ControllerState& s) {
    ++s.login.run;
    account::microsoft_task::cancel(*s.login.slot);
    login_bridge().set_microsoft_state(QStringLiteral("auth-code"));
  }));
  b.on_start_browser_login(common::while_alive(state, start_browser_login));
  b.on_stop_browser_login(common::while_alive(state, stop_browser_login));
  ui::text::on_language_change(&language_watch,
                               common::while_alive(state, keep_refusal_translated));
}

}  // namespace ui::overlays::dialogs::account_add
