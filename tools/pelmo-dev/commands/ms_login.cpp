// pelmo-dev ms-login --device-code | --browser [--client-id ID] [--wait SECONDS]
// Adds a Microsoft account. Prints each sign-in step as a JSON line
// ({"step": name, ...}); the browser sign-in first prints
// {"authorize_url", "redirect_uri", "port"} and waits for the browser on the
// loopback listener (at most --wait seconds, 600 by default). Ends with
// {"account": {...}}: the profile and expiry, never a token.

#include <charconv>

#include "account/login_listener.hpp"
#include "account/microsoft_task.hpp"
#include "command.hpp"
#include "usecases/accounts/add.hpp"

namespace {

// The name is present for every step. The four sign-in code fields are added only when the step
// carries an authorization, so a reader of the output must treat them as optional.
nlohmann::json step_json(const account::MicrosoftLoginStep& step) {
  nlohmann::json line = {{"step", step.name()}};
  if (step.authorization) {
    line["user_code"] = step.authorization->user_code;
    line["verification_uri"] = step.authorization->verification_uri;
    line["expires_in"] = step.authorization->expires_in;
    line["interval"] = step.authorization->interval;
  }
  return line;
}

// Last stage of both sign-in ways: turns the result into the exit status and the closing account
// line. Skins and capes are printed as counts, so a profile with two skins gives "skins": 2.
int finish(const std::expected<account::MicrosoftAccount, account::Error>& account) {
  if (!account) return pelmo_dev::fail(account.error().message());
  const auto& profile = account->profile;
  pelmo_dev::print_json_line({{"account",
                               {{"profile_name", profile.profile_name},
                                {"uuid", profile.uuid.to_string()},
                                {"expires_at", account->expires_at},
                                {"skins", profile.skins.size()},
                                {"capes", profile.capes.size()}}}});
  return 0;
}

// Shared by the device code and the browser way, which differ only in the method passed in. The
// callback prints each step as it is reported, so step lines come before the account line of
// finish.
int sign_in(const usecases::accounts::Services& services, account::MicrosoftLoginMethod method) {
  return finish(usecases::accounts::sign_in_microsoft(
      account::microsoft_task::task_slot(), services, std::move(method),
      [](account::MicrosoftLoginStep step) { pelmo_dev::print_json_line(step_json(step)); }));
}

int browser(const usecases::accounts::Services& services, std::chrono::seconds wait) {
  namespace login_listener = account::login_listener;
  // The listeners must exist before the address is printed, since the port and redirect address
  // shown belong to them.
  auto login = login_listener::prepare_browser_login(
      services.endpoints.microsoft_login, services.client_id, login_listener::PageLook::defaults());
  if (!login) return pelmo_dev::fail(login.error().message());
  pelmo_dev::print_json_line({{"authorize_url", login->authorize_url},
                              {"redirect_uri", login->redirect_uri},
                              {"port", login->listeners.port()}});
  login_listener::ServeLimits limits;
  limits.wait = wait;
  // Hands over the whole login, listeners included, so its fields have to be printed before this
  // call.
  auto answer = usecases::accounts::wait_for_browser(std::move(*login), {}, limits);
  if (auto* code = std::get_if<usecases::accounts::BrowserCode>(&answer)) {
    return sign_in(services, std::move(code->method));
  }
  if (const auto* refused = std::get_if<usecases::accounts::BrowserRefused>(&answer)) {
    return pelmo_dev::fail("the browser refused the sign-in: " + refused->text);
  }
  // Neither a code nor a refusal came back, which is reported as the wait running out.
  return pelmo_dev::fail("no browser came back to the sign-in callback in " +
                         std::to_string(wait.count()) + "s");
}

pelmo_dev::Registration reg{
    "ms-login", "--device-code | --browser [--client-id ID] [--wait SECONDS]",
    [](pelmo_dev::Context& ctx) {
      usecases::accounts::Services services{
          .endpoints = ctx.endpoints, .http = ctx.http(), .accounts_dir = ctx.paths().accounts_dir};
      // Options with a value are taken out of the arguments first. The check further down counts
      // whatever is still there as a usage error.
      if (auto id = pelmo_dev::take_option(ctx.args, "--client-id")) services.client_id = *id;
      std::chrono::seconds wait{600};
      if (auto text = pelmo_dev::take_option(ctx.args, "--wait")) {
        long seconds = 0;
        auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), seconds);
        // The whole text must be a number above zero: "90" passes, "90s" stops at the s and is
        // refused, and so are "0", "-5" and an empty text. A number too large for long is refused
        // through ec.
        if (ec != std::errc() || end != text->data() + text->size() || seconds <= 0) {
          return pelmo_dev::fail("--wait takes a whole number of seconds");
        }
        wait = std::chrono::seconds(seconds);
      }
      const bool device = pelmo_dev::take_flag(ctx.args, "--device-code");
      const bool in_browser = pelmo_dev::take_flag(ctx.args, "--browser");
      // Equal flags mean that both or neither were given, so this one comparison demands exactly
      // one way to sign in.
      if (device == in_browser || !ctx.args.empty()) {
        return pelmo_dev::fail(
            "usage: ms-login --device-code | --browser [--client-id ID] [--wait SECONDS]");
      }
      // The wait applies to the browser way only; here a valid --wait is accepted and has no
      // effect.
      if (device) return sign_in(services, {account::MicrosoftLoginMethod::DeviceCode{}});
      return browser(services, wait);
    }};

}  // namespace
