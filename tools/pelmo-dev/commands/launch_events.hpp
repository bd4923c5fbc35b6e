#pragma once
// Launch events and steps as JSON, for the commands that run a launch.

#include <nlohmann/json.hpp>

#include <expected>
#include <string>

#include "config/config.hpp"

#include "usecases/launch/launch.hpp"

namespace pelmo_dev {

nlohmann::json step_json(const launch::LaunchStep& step);
nlohmann::json stage_json(const install::InstallStage& stage);
// Tokens never appear: an account is shown by its kind and player name.
nlohmann::json event_json(const usecases::launch::LaunchEvent& event);

// The saved settings as they are (the defaults when there is no file); unlike
// the launcher's start-up, nothing is written back.
std::expected<config::Config, std::string> saved_settings();

}  // namespace pelmo_dev
