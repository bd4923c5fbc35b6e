#pragma once
// The Microsoft sign-in task: a device code that the user approves on any
// device, or the authorization code the browser sign-in received; either way
// the token chain follows and the account is stored in microsoft.json.
//
// One sign-in runs at a time through the task slot (account/microsoft_task.hpp).

#include <chrono>
#include <expected>
#include <stop_token>
#include <string>
#include <string_view>
#include <variant>

#include "account/error.hpp"
#include "account/login_step.hpp"
#include "account/microsoft.hpp"
#include "account/records.hpp"

namespace account {

struct MicrosoftLoginMethod {
  // The code the loopback listener received, with the redirect URI and the
  // PKCE verifier of the authorize request it answers.
  struct AuthCode {
    std::string code;
    std::string redirect_uri;
    std::string code_verifier;
  };
  struct DeviceCode {};

  std::variant<AuthCode, DeviceCode> value;
};

namespace login_task {

using microsoft::Services;

inline constexpr std::string_view kDeviceCodePath = "/consumers/oauth2/v2.0/devicecode";
inline constexpr int kMaxFailedPolls = 3;
inline constexpr std::chrono::seconds kSlowDownStep{5};

// The monotonic clock the device-code polling waits on; tests replace it.
class PollClock {
 public:
  virtual ~PollClock() = default;
  virtual std::chrono::steady_clock::time_point now() = 0;
  // Waits for `duration`; false when `stop` fired first.
  virtual bool sleep(std::chrono::seconds duration, std::stop_token stop) = 0;
};
PollClock& steady_poll_clock();

// Reports Prepare, then the steps of its mode; ends with the stored account.
// Cancelled by `stop` at its next wait (a request or the polling pause); it
// then stores nothing unless the account was already written.
[[nodiscard]] std::expected<MicrosoftAccount, Error> run(const Services& services,
                                                         const MicrosoftLoginMethod& method,
                                                         const LoginStepListener& listener,
                                                         std::stop_token stop = {},
                                                         PollClock& clock = steady_poll_clock());

// The token chain, then SaveAccount: every stored account with the new one's
// profile UUID is dropped and the new one appended.
[[nodiscard]] std::expected<MicrosoftAccount, Error> authenticate_and_save(
    const Services& services, std::string_view access_token, std::string_view refresh_token,
    const LoginStepListener& listener, std::stop_token stop = {});

}  // namespace login_task

}  // namespace account
