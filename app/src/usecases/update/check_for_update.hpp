#pragma once
// The once-per-start update check: asks the update service for a newer build
// on the configured channel and stages it for the apply step at exit. Every
// outcome goes to the log; nothing reaches the UI.

#include <string_view>

#include "config/config.hpp"
#include "context/app_context.hpp"
#include "update/context.hpp"
#include "update/install.hpp"

namespace usecases::update {

// "beta" for the beta channel, "stable" for every other one.
std::string_view channel_text(config::UpdateChannel channel);

// The self-update code's view of this process: its data directory, the update
// service, the release key, the running version and executable.
::update::Context update_context(const context::AppContext& app);

// With the process's install form.
void check_for_update(const ::update::Context& context, config::UpdateChannel channel);
void check_for_update(const ::update::Context& context, config::UpdateChannel channel,
                      const ::update::install::Verdict& verdict);

}  // namespace usecases::update
