#include "account/login_step.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <array>

#include "logging/log.hpp"

namespace account {
namespace {

constexpr std::array<std::string_view, 9> kStepNames{
    "Prepare",          "RequestDeviceCode", "WaitingForAuthorization", "RedeemAccessToken",
    "XboxAuthenticate", "XstsAuthenticate",  "MinecraftAuthenticate",   "GetProfile",
    "SaveAccount",
};

// A text as a debug listing shows it: quoted, with escapes.
std::string debug_quoted(std::string_view text) {
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

std::string_view MicrosoftLoginStep::name() const {
  return kStepNames[static_cast<std::size_t>(kind)];
}

std::string MicrosoftLoginStep::debug_text() const {
  if (kind != Kind::WaitingForAuthorization || !authorization) return std::string(name());
  const auto& a = *authorization;
  return fmt::format("{} {{ user_code: {}, verification_uri: {}, expires_in: {}, interval: {} }}",
                     name(), debug_quoted(a.user_code), debug_quoted(a.verification_uri),
                     a.expires_in, a.interval);
}

namespace login_step {

void report_step(const LoginStepListener& listener, MicrosoftLoginStep step) {
  logging::info("account::microsoft::login_task", "Microsoft login progress: {}",
                step.debug_text());
  if (listener) listener(std::move(step));
}

void report_step_if_listening(const LoginStepListener& listener, MicrosoftLoginStep step) {
  if (listener) report_step(listener, std::move(step));
}

}  // namespace login_step

}  // namespace account
