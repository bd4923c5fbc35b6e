#pragma once
// Launch events and steps as JSON, for the commands that run a launch.

#include <nlohmann/json.hpp>

#include <expected>
#include <filesystem>
#include <memory>
#include <string>

#include "config/config.hpp"
#include "context/app_context.hpp"

#include "usecases/launch/launch.hpp"

namespace pelmo_dev {

nlohmann::json step_json(const launch::LaunchStep& step);
nlohmann::json stage_json(const install::InstallStage& stage);
// Tokens never appear: an account is shown by its kind and player name.
nlohmann::json event_json(const usecases::launch::LaunchEvent& event);

// The saved settings as they are (the defaults when there is no file); unlike
// the launcher's start-up, nothing is written back.
[[nodiscard]] std::expected<config::Config, std::string> saved_settings(
    const std::filesystem::path& config_file);

// The launcher's context over the data directory, with the services of
// --endpoints and these settings (not read again, not written), and an HTTP
// client with the version and proxy choice as the launcher builds it.
std::unique_ptr<context::AppContext> app_context(const storage::LauncherPaths& paths,
                                                 const shared::Endpoints& endpoints,
                                                 config::Config settings);

}  // namespace pelmo_dev
