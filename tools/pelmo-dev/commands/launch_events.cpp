#include "launch_events.hpp"

#include <array>
#include <string_view>

#include "storage/files.hpp"
#include "storage/paths.hpp"

namespace pelmo_dev {
namespace {

using nlohmann::json;
using Event = usecases::launch::LaunchEvent;

void add_snapshot(json& out, const std::optional<download::ProgressSnapshot>& snapshot) {
  if (!snapshot) return;
  out["done"] = snapshot->downloaded_bytes;
  out["total"] = snapshot->total_bytes;
  out["downloading"] = snapshot->downloading;
}

std::string_view prompt_name(launch::LaunchPrompt prompt) {
  switch (prompt) {
    case launch::LaunchPrompt::NoAccount:
      return "no_account";
    case launch::LaunchPrompt::AccountRefreshFailed:
      return "account_refresh_failed";
    case launch::LaunchPrompt::NoJavaRuntime:
      return "no_java_runtime";
  }
  return "unknown";
}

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
    return {{"event", "prompt"}, {"prompt", prompt_name(e.prompt)}};
  }
  json operator()(const Event::Failed& e) const {
    return {{"event", "failed"}, {"message", e.message}};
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
  static constexpr std::array<std::string_view, 9> kNames = {
      "preparing", "authlib_download", "game_files",    "generating_script", "spawned",
      "user_set",  "lwjgl_found",      "open_al_ready", "game_started"};
  json out = {{"kind", kNames[static_cast<std::size_t>(step.number())]}};
  add_snapshot(out, step.snapshot());
  return out;
}

json stage_json(const install::InstallStage& stage) {
  static constexpr std::array<std::string_view, 7> kNames = {
      "install_mod_loader", "download_installer", "download_deps", "run_installer",
      "preparing",          "game_files",         "java_runtime"};
  json out = {{"kind", kNames[static_cast<std::size_t>(stage.number())]}};
  add_snapshot(out, stage.snapshot());
  if (auto text = stage.text()) out["text"] = *text;
  return out;
}

json event_json(const Event& event) {
  return std::visit(ToJson{}, event.value);
}

std::expected<config::Config, std::string> saved_settings() {
  auto text = storage::read_whole_file(storage::launcher::paths().config_file);
  if (!text) {
    if (text.error() == std::errc::no_such_file_or_directory) return config::Config{};
    return std::unexpected(text.error().message());
  }
  auto settings = config::Config::from_toml(*text);
  if (!settings) return std::unexpected(settings.error().message());
  return std::move(*settings);
}

}  // namespace pelmo_dev
