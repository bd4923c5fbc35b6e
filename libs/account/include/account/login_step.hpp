#pragma once
// The steps of a Microsoft sign-in as the add-account dialog shows them, and the
// listener that receives them.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace account {

// What the user needs to finish a device-code sign-in on another device.
struct DeviceAuthorization {
  std::string user_code;
  std::string verification_uri;
  std::uint64_t expires_in = 0;  // seconds
  std::uint64_t interval = 0;    // seconds, as the service sent it

  bool operator==(const DeviceAuthorization&) const = default;
};

struct MicrosoftLoginStep {
  // In the order a sign-in reaches them.
  enum class Kind {
    Prepare,
    RequestDeviceCode,
    WaitingForAuthorization,
    RedeemAccessToken,
    XboxAuthenticate,
    XstsAuthenticate,
    MinecraftAuthenticate,
    GetProfile,
    SaveAccount,
  };

  Kind kind = Kind::Prepare;
  std::optional<DeviceAuthorization> authorization;  // WaitingForAuthorization only

  static MicrosoftLoginStep waiting(DeviceAuthorization authorization) {
    return {Kind::WaitingForAuthorization, std::move(authorization)};
  }

  std::string_view name() const;
  // The variant name; for WaitingForAuthorization followed by its four fields:
  // WaitingForAuthorization { user_code: "AB12", verification_uri: "...", expires_in: 900,
  // interval: 5 }
  std::string debug_text() const;

  bool operator==(const MicrosoftLoginStep&) const = default;
};

// Called on whatever thread runs the sign-in; the dialog's body posts the step
// to the UI thread. An empty function means nobody listens.
using LoginStepListener = std::function<void(MicrosoftLoginStep)>;

namespace login_step {

// Logs "Microsoft login progress: " and the step's debug text, then calls the listener.
void report_step(const LoginStepListener& listener, MicrosoftLoginStep step);
// As report_step with a listener; without one the step is dropped unlogged.
void report_step_if_listening(const LoginStepListener& listener, MicrosoftLoginStep step);

}  // namespace login_step

}  // namespace account
