// The Microsoft sign-in task: device-code polling or authorization-code
// redemption, then the token chain and the store.

#include <condition_variable>
#include <mutex>

#include "account/json_form.hpp"
#include "account/login_listener.hpp"
#include "account/login_task.hpp"
#include "account/stores.hpp"
#include "account/wire.hpp"
#include "logging/log.hpp"
#include "microsoft_http.hpp"
#include "shared/url.hpp"

namespace account::login_task {
namespace {

using namespace account::microsoft;  // the sign-in runs the Microsoft chain
using login_step::report_step;

constexpr std::string_view kTarget = "account::microsoft::login_task";

using Step = MicrosoftLoginStep::Kind;
using shared::percent_encode;

// The clock is monotonic, so a change of the system time neither shortens nor extends the life of
// a device code.
class SteadyPollClock final : public PollClock {
 public:
  std::chrono::steady_clock::time_point now() override { return std::chrono::steady_clock::now(); }
  // Nothing notifies the condition variable and its predicate stays false, so the wait ends either
  // when the time is up or when a stop fires. False means stopped, also when the stop arrives just
  // as the time runs out.
  bool sleep(std::chrono::seconds duration, std::stop_token stop) override {
    std::mutex mutex;
    std::condition_variable_any never;
    std::unique_lock lock(mutex);
    never.wait_for(lock, stop, duration, [] { return false; });
    return !stop.stop_requested();
  }
};

// The body goes out as the caller joined it, so a value that could hold "&" or "=" has to be
// percent-encoded before it gets here.
shared::HttpRequest token_request(const Services& services, std::string body) {
  auto request = shared::HttpRequest::post(services.endpoints.microsoft_login +
                                           std::string(detail::kTokenPath));
  request.header("Content-Type", "application/x-www-form-urlencoded");
  request.form(std::move(body));
  return request;
}

struct Tokens {
  std::string access_token;
  std::string refresh_token;
};

// Both tokens are required before the chain starts. The access token is looked up first, so a
// reply without either gives the error that names "access_token".
std::expected<Tokens, Error> take_tokens(const nlohmann::json& value) {
  auto access = detail::text_member(value, "access_token", "access_token");
  if (!access) return std::unexpected(access.error());
  auto refresh = detail::text_member(value, "refresh_token", "refresh_token");
  if (!refresh) return std::unexpected(refresh.error());
  return Tokens{std::move(*access), std::move(*refresh)};
}

// One exchange without a retry: the first failure of the request, the reply or the tokens ends the
// sign-in, and nothing has been stored by then.
std::expected<MicrosoftAccount, Error> redeem_code(const Services& services,
                                                   const MicrosoftLoginMethod::AuthCode& method,
                                                   const LoginStepListener& listener,
                                                   std::stop_token stop) {
  report_step(listener, {Step::RedeemAccessToken});
  // The code comes from outside: encoded, it can only ever be the code value.
  auto request = token_request(
      services, "client_id=" + services.client.client_id + "&grant_type=authorization_code" +
                    "&code=" + percent_encode(method.code) +
                    "&redirect_uri=" + percent_encode(method.redirect_uri) +
                    "&scope=" + std::string(detail::kScopeEncoded) +
                    "&code_verifier=" + percent_encode(method.code_verifier));
  auto reply = detail::send(services, request, stop);
  if (!reply) return std::unexpected(reply.error());
  auto value = microsoft_auth_step::read_token_reply(*reply);
  if (!value) return std::unexpected(value.error());
  auto tokens = take_tokens(*value);
  if (!tokens) return std::unexpected(tokens.error());
  return authenticate_and_save(services, tokens->access_token, tokens->refresh_token, listener,
                               stop);
}

std::expected<DeviceCodeResponse, Error> request_device_code(const Services& services,
                                                             std::stop_token stop) {
  auto request =
      shared::HttpRequest::post(services.endpoints.microsoft_login + std::string(kDeviceCodePath));
  request.header("Content-Type", "application/x-www-form-urlencoded");
  request.form("client_id=" + services.client.client_id + "&scope=XboxLive.signin offline_access");
  auto reply = detail::send(services, request, stop);
  if (!reply) return std::unexpected(reply.error());
  std::string text = reply->text();
  // The status is checked before parsing, so a refusal keeps its status and body text instead of
  // turning into a JSON error.
  if (reply->status < 200 || reply->status > 299) {
    return std::unexpected(Error::http_status(static_cast<std::uint16_t>(reply->status), text));
  }
  auto response = json_form::parse<DeviceCodeResponse>(text);
  if (!response) return std::unexpected(Error(Error::Kind::Json, response.error()));
  return std::move(*response);
}

// One poll's reply: a failure, or a result named by its "error" text or "success".
struct PollResult {
  std::string name;
  std::optional<std::string> access_token;
  std::optional<std::string> refresh_token;
};

// Sorts a reply into a failure, which device_code counts and may retry, or a named result, which
// it acts on at once. A 503 with an HTML body is a failure with its status, and a 200 that is not
// JSON is a Json failure.
std::expected<PollResult, Error> classify(const shared::HttpResponse& reply) {
  const bool ok = reply.status >= 200 && reply.status <= 299;
  std::string text = reply.text();
  auto document = json_form::Document::parse(text);
  if (!document) {
    if (ok) return std::unexpected(Error(Error::Kind::Json, document.error()));
    return std::unexpected(Error::http_status(static_cast<std::uint16_t>(reply.status), text));
  }
  const auto& value = document->root().value();
  // A missing member and one that is not text look the same here: a 200 with {"error": 5} passes
  // as "success" without tokens, and device_code then reports the missing access token.
  auto text_of = [&](std::string_view key) -> std::optional<std::string> {
    if (!value.is_object()) return std::nullopt;
    auto it = value.find(key);
    if (it == value.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
  };
  // This comes before the status check because the endpoint answers a poll that is still waiting
  // with an error status. A 400 with {"error": "authorization_pending"} must become that name, not
  // count as a failed poll.
  if (auto error = text_of("error")) return PollResult{*error, {}, {}};
  if (!ok) {
    return std::unexpected(Error::http_status(static_cast<std::uint16_t>(reply.status), text));
  }
  return PollResult{"success", text_of("access_token"), text_of("refresh_token")};
}

// Asks for a code, shows it through the listener, then polls until the user has decided, the code
// expires, a stop fires or too many polls fail in a row.
std::expected<MicrosoftAccount, Error> device_code(const Services& services,
                                                   const LoginStepListener& listener,
                                                   std::stop_token stop, PollClock& clock) {
  report_step(listener, {Step::RequestDeviceCode});
  auto code = request_device_code(services, stop);
  if (!code) return std::unexpected(code.error());
  report_step(listener, MicrosoftLoginStep::waiting({code->user_code, code->verification_uri,
                                                     code->expires_in, code->interval}));

  // The lifetime counts from here, after the reply has arrived and the listener has returned.
  const auto deadline = clock.now() + std::chrono::seconds(code->expires_in);
  // An interval of 0 is raised to one second, since the loop would otherwise poll without a pause.
  std::chrono::seconds interval(std::max<std::uint64_t>(code->interval, 1));
  int failures = 0;
  const std::string body = "grant_type=urn:ietf:params:oauth:grant-type:device_code&client_id=" +
                           services.client.client_id +
                           "&device_code=" + percent_encode(code->device_code);
  while (true) {
    // The wait comes before the poll, the first one included, and the deadline is checked after
    // the wait so that no poll starts with an expired code. With an interval of 5 and a lifetime
    // of 900 seconds, the last poll starts at about 895 and the wake-up at 900 ends the login.
    if (!clock.sleep(interval, stop)) return std::unexpected(detail::cancelled());
    if (clock.now() >= deadline) return std::unexpected(Error(Error::Kind::DeviceCodeExpired));
    auto reply = detail::send(services, token_request(services, body), stop);
    auto result = reply ? classify(*reply) : std::unexpected(reply.error());
    if (!result) {
      // A stop during the request also shows up as a failed reply. It is checked before counting
      // so that the caller gets the cancellation and not a network error.
      if (stop.stop_requested()) return std::unexpected(detail::cancelled());
      // Transport errors and unusable replies share this count. The poll that reaches the limit
      // returns its own error, and the ones before it are only logged.
      if (++failures >= kMaxFailedPolls) return std::unexpected(result.error());
      logging::warn(kTarget, "device code poll failed ({}/{}): {}", failures, kMaxFailedPolls,
                    result.error().message());
      continue;
    }
    // A named reply, even "authorization_pending", shows that the service answers, so only
    // failures in a row add up. Were the limit 3, two failures, a pending reply and two more
    // failures would still go on polling.
    failures = 0;
    const std::string& name = result->name;
    if (name == "success") {
      // classify does not insist on the tokens, so they are checked here before they are
      // dereferenced.
      if (!result->access_token) return std::unexpected(Error(Error::Kind::Other, "access_token"));
      if (!result->refresh_token) {
        return std::unexpected(Error(Error::Kind::Other, "refresh_token"));
      }
      return authenticate_and_save(services, *result->access_token, *result->refresh_token,
                                   listener, stop);
    }
    if (name == "authorization_pending") continue;
    if (name == "slow_down") {
      // The longer interval holds for the rest of this login, and repeated replies add up: from 5
      // seconds, two steps of 5 would give 15.
      interval += kSlowDownStep;
      continue;
    }
    if (name == "authorization_declined") {
      return std::unexpected(Error(Error::Kind::AuthorizationDeclined));
    }
    if (name == "bad_verification_code") {
      return std::unexpected(Error(Error::Kind::BadVerificationCode));
    }
    if (name == "expired_token") return std::unexpected(Error(Error::Kind::DeviceCodeExpired));
    // A name not handled above ends the login with that name as the error text, rather than being
    // polled again.
    return std::unexpected(Error(Error::Kind::Other, name));
  }
}

}  // namespace

// One instance serves all callers for the life of the program. It has no members, so logins share
// no state through it.
PollClock& steady_poll_clock() {
  static SteadyPollClock clock;
  return clock;
}

// Both ways of signing in end here. The store is touched only after the whole chain has succeeded,
// so a failed sign-in leaves the stored account as it was.
std::expected<MicrosoftAccount, Error> authenticate_and_save(const Services& services,
                                                             std::string_view access_token,
                                                             std::string_view refresh_token,
                                                             const LoginStepListener& listener,
                                                             std::stop_token stop) {
  auto account = authenticate_chain(services, access_token, refresh_token, listener, stop);
  if (!account) return std::unexpected(account.error());
  report_step(listener, {Step::SaveAccount});
  // The last point at which a stop has an effect: the store change below does not get the token,
  // so a later stop still leaves the account saved.
  if (stop.stop_requested()) return std::unexpected(detail::cancelled());
  auto saved =
      services.stores.modify<MicrosoftAccount>([&](std::vector<MicrosoftAccount>& accounts) {
        // Erasing and adding happen in one store change, so signing in again replaces the account
        // instead of listing it twice. The new entry goes to the end: [A, B] becomes [B, A] after
        // A signs in again.
        std::erase_if(accounts, [&](const MicrosoftAccount& stored) {
          return stored.profile.uuid == account->profile.uuid;
        });
        accounts.push_back(*account);
      });
  if (!saved) return std::unexpected(saved.error());
  return account;
}

std::expected<MicrosoftAccount, Error> run(const Services& services,
                                           const MicrosoftLoginMethod& method,
                                           const LoginStepListener& listener, std::stop_token stop,
                                           PollClock& clock) {
  report_step(listener, {Step::Prepare});
  // An authorization code is redeemed directly; any other method value takes the device-code way,
  // the only one that uses the clock.
  if (const auto* code = std::get_if<MicrosoftLoginMethod::AuthCode>(&method.value)) {
    return redeem_code(services, *code, listener, stop);
  }
  return device_code(services, listener, stop, clock);
}

}  // namespace account::login_task
