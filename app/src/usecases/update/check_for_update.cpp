/*
 * Runs one update check from the install form through the offer for the channel to the download
 * and staging. Each stage needs the result of the one before, and the first that fails or finds
 * nothing to do logs that and returns. The shorter overload detects the install form itself; the
 * longer one takes the verdict as an argument, so a caller can choose it.
 */
#include "usecases/update/check_for_update.hpp"

#include "logging/log.hpp"
#include "update/manifest.hpp"
#include "update/staged.hpp"

namespace usecases::update {
namespace {

constexpr std::string_view kTarget = "pelmo_launcher::usecases::update";

}  // namespace

std::string_view channel_text(config::UpdateChannel channel) {
  return channel == config::UpdateChannel::Beta ? "beta" : "stable";
}

::update::Context update_context(const context::AppContext& app) {
  return ::update::process_context(app.paths.launcher_dir, app.endpoints.update_service,
                                   app.version, app.http);
}

void check_for_update(const ::update::Context& context, config::UpdateChannel channel) {
  check_for_update(context, channel, ::update::install::detect());
}

void check_for_update(const ::update::Context& context, config::UpdateChannel channel,
                      const ::update::install::Verdict& verdict) {
  // get_if gives null when the verdict holds another alternative, and each of those is treated as
  // a managed install, before anything is asked of the update service.
  const auto* form = std::get_if<::update::install::InstallForm>(&verdict);
  if (form == nullptr) {
    logging::info(kTarget, "update check skipped: this install is managed by a package manager");
    return;
  }
  const std::string_view text = channel_text(channel);
  const std::string& running = context.running_version;
  logging::info(kTarget, "checking for updates on the {} channel (running {})", text, running);

  auto offer = ::update::manifest::check(context, text, *form, running);
  if (!offer) {
    logging::warn(kTarget, "update check failed: {}", offer.error().message());
    return;
  }
  // The result has two layers: the outer one says whether the check worked, the inner one whether
  // it found an update. Both must be tested before the double dereference below.
  if (!offer->has_value()) {
    logging::info(kTarget, "no update available (running {})", running);
    return;
  }
  // Refers into `offer`, which has to outlive the staging call and the last log line.
  const auto& info = **offer;
  logging::info(kTarget, "update {} is available; downloading", info.version);
  auto staged = ::update::staged::download_and_stage(context, info, *form, nullptr);
  if (!staged) {
    logging::warn(kTarget, "update download failed: {}", staged.error().message());
    return;
  }
  logging::info(kTarget,
                "update {} downloaded and staged; it will be applied as the launcher exits",
                info.version);
}

}  // namespace usecases::update
