/*
 * Turns launch events, launch steps and install stages into JSON, and builds the settings and
 * application context that commands need to run launcher code. An event goes through a visitor,
 * which hands nested steps and stages to the same functions that callers can use directly, so
 * their shape is the same either way. The saved settings are meant to be read first and then
 * passed into the context.
 */
#include "launch_events.hpp"

#include <string_view>

#include "storage/files.hpp"
#include "storage/paths.hpp"

namespace pelmo_dev {
namespace {

using nlohmann::json;
using Event = usecases::launch::LaunchEvent;

// Without a snapshot the three keys are left out, not set to null or zero, so a reader must test
// for them.
void add_snapshot(json& out, const std::optional<download::ProgressSnapshot>& snapshot) {
  if (!snapshot) return;
  out["done"] = snapshot->downloaded_bytes;
  out["total"] = snapshot->total_bytes;
  out["downloading"] = snapshot->downloading;
}

// Used with std::visit, which needs an overload for every alternative of the event: a new kind
// does not compile until it is handled here.
struct ToJson {
  json operator()(const Event::Install& e) const {
    return {{"event", "install"}, {"stage", stage_json(e.stage)}};
  }
  json operator()(const Event::Launch& e) const {
    return {{"event", "launch"}, {"step", step_json(e.step)}};
  }
  json operator()(const Event::RefreshingAccount&) const {
    return {{"event", "refreshing_account"}};
  }
  json operator()(const Event::Prompt& e) const {
    json out = {{"event", "prompt"}, {"prompt", launch::to_name(e.prompt)}};
    // The message key is present only when the prompt has a reason.
    if (e.reason) out["message"] = e.reason->message();
    return out;
  }
  json operator()(const Event::Failed& e) const {
    return {{"event", "failed"}, {"kind", e.error.kind_name()}, {"message", e.error.message()}};
  }
  json operator()(const Event::AccountRefreshed& e) const {
    return {{"event", "account_refreshed"},
            {"kind", e.account.variant_name()},
            {"player_name", e.account.player_name()}};
  }
  json operator()(const Event::Finished& e) const {
    return {
        {"event", "finished"}, {"quit_launcher", e.quit_launcher}, {"pause_music", e.pause_music}};
  }
};

}  // namespace

json step_json(const launch::LaunchStep& step) {
  json out = {{"kind", launch::to_name(step.kind())}};
  add_snapshot(out, step.snapshot());
  return out;
}

json stage_json(const install::InstallStage& stage) {
  json out = {{"kind", install::to_name(stage.kind())}};
  add_snapshot(out, stage.snapshot());
  if (auto text = stage.text()) out["text"] = *text;
  return out;
}

json event_json(const Event& event) {
  return std::visit(ToJson{}, event.value);
}

std::unique_ptr<context::AppContext> app_context(const storage::LauncherPaths& paths,
                                                 const shared::Endpoints& endpoints,
                                                 config::Config settings) {
  auto app = std::make_unique<context::AppContext>();
  app->paths = paths;
  app->endpoints = endpoints;
  // The proxy choice must be read before the next statement, which moves the settings into the
  // store.
  app->http = shared::make_http_client(app->version, settings.download.use_system_proxy);
  app->settings =
      std::make_shared<context::SettingsStore>(app->paths.config_file, std::move(settings));
  app->runtime = &support::runtime::runtime();
  return app;
}

std::expected<config::Config, std::string> saved_settings(
    const std::filesystem::path& config_file) {
  auto text = storage::read_whole_file(config_file);
  if (!text) {
    // Only a missing file means defaults. Other read errors, such as a denied permission, are
    // returned, so that they do not pass for default settings.
    if (text.error() == std::errc::no_such_file_or_directory) return config::Config{};
    return std::unexpected(text.error().message());
  }
  auto settings = config::Config::from_toml(*text);
  if (!settings) return std::unexpected(settings.error().message());
  return std::move(*settings);
}

}  // namespace pelmo_dev
