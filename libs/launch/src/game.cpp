// The game launch sequence.

#include "install/game.hpp"
#include "download/progress.hpp"
#include "install/authlib_injector.hpp"
#include "launch/arguments.hpp"
#include "launch/authlib.hpp"
#include "launch/complete.hpp"
#include "launch/game.hpp"
#include "logging/log.hpp"
#include "shared/atomic_file.hpp"
#include "shared/http_client.hpp"
#include "version/resolved.hpp"
#include "version/rules.hpp"

#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace launch {
namespace {

constexpr std::string_view kTarget = "launch";

arguments::AccountIdentity identity_of(const account::Account& account) {
  return {account.player_name(), account.uuid_string(), account.access_token(),
          account.user_type()};
}

// The plan's first part: the one read of the launch version, which every
// later step takes from the plan.
std::expected<LaunchPlan, Error> plan_at(const fs::path& instance_dir,
                                         const instance::Instance& instance,
                                         const LaunchContext& context) {
  auto version = complete::load_launch_version(instance, storage::GameDirs::from(context.paths),
                                               context.endpoints);
  if (!version) return std::unexpected(version.error());
  return LaunchPlan{instance_dir, std::move(*version), {}, {}, {}};
}

complete::CompleteInputs complete_inputs(const config::Config& settings,
                                         const LaunchContext& context,
                                         const fs::path& instance_dir) {
  return {storage::GameDirs::from(context.paths),
          instance_dir,
          install::download_settings(settings.download, context.endpoints, context.http,
                                     context.verified),
          settings.prefer_mojang_java,
          context.paths.temp_dir,
          context.stop,
          context.times};
}

std::expected<void, Error> prepare_authlib(const std::shared_ptr<ProgressReporter>& reporter,
                                           const LaunchContext& context) {
  download::Progress progress;
  reporter->report(LaunchStep::authlib_download(progress.snapshot()));
  auto ensured = download::track_progress(
      [&] {
        return install::authlib_injector::ensure_authlib_injector(
            *context.http, progress, context.paths.authlib_injector_jar, context.endpoints,
            install::MetadataWait{context.stop, context.times});
      },
      progress, progress_listener_kind1(reporter));
  if (!ensured) return std::unexpected(from_install_error(ensured.error()));
  return {};
}

std::expected<std::uint32_t, Error> run_launch(const instance::Instance& instance,
                                               const config::Config& settings,
                                               const std::shared_ptr<ProgressReporter>& reporter,
                                               const LaunchContext& context) {
  auto instance_dir = instance::instance_dir(context.paths.instances_dir, instance.id);
  if (!instance_dir) return std::unexpected(from_instance_error(instance_dir.error()));
  // The launch script and the statistics record are written as the launch
  // ends; their folders are noted for a later start's sweep meanwhile, so
  // that the note's sync does not hold up the game.
  const std::jthread noting(
      [folders = std::vector<fs::path>{*instance_dir / ".cache", context.paths.launcher_dir}] {
        shared::note_temporary_folders(folders);
      });
  const bool check =
      !instance.config.launch_config.skip_check_files.value_or(settings.launch.skip_check_files);
  download::Progress progress;
  if (check) {
    reporter->report(LaunchStep::game_files(progress.snapshot()));
  } else {
    logging::info(kTarget, "File checking disabled by user");
  }
  auto planned = plan_at(*instance_dir, instance, context);
  if (!planned) return std::unexpected(planned.error());
  LaunchPlan& plan = *planned;
  if (check) {
    const auto inputs = complete_inputs(settings, context, plan.instance_dir);
    auto checked = download::track_progress(
        [&] { return complete::complete_game_files(progress, instance, plan.version, inputs); },
        progress, files_progress_listener(reporter));
    if (!checked) return std::unexpected(checked.error());
  }
  if (auto prepared = prepare_launch(instance, settings, reporter, context, plan); !prepared) {
    return std::unexpected(prepared.error());
  }
  GameRun run{plan.instance_dir,
              instance.id,
              plan.java,
              plan.arguments,
              context.paths.launcher_dir,
              reporter,
              context.start,
              context.start_limit,
              context.stop};
  return run_game(run, plan.options);
}

}  // namespace

LaunchContext LaunchContext::at(const storage::LauncherPaths& paths, shared::Endpoints endpoints,
                                std::string launcher_version, shared::HttpClientHandle http) {
  const auto& host = version::host_platform();
  LaunchContext context;
  context.endpoints = std::move(endpoints);
  context.launcher_version = std::move(launcher_version);
  context.http = std::move(http);
  context.paths = paths;
  context.java.runtime_dir = context.paths.runtime_dir;
  context.java.platform = {host.os_name, host.arch};
  context.java.probe_cache_file = paths.cache_dir / java_discovery::scanner::kProbeCacheFileName;
  return context;
}

std::expected<LaunchPlan, Error> plan_launch(const instance::Instance& instance,
                                             const LaunchContext& context) {
  auto instance_dir = instance::instance_dir(context.paths.instances_dir, instance.id);
  if (!instance_dir) return std::unexpected(from_instance_error(instance_dir.error()));
  return plan_at(*instance_dir, instance, context);
}

std::expected<void, Error> prepare_launch(const instance::Instance& instance,
                                          const config::Config& settings,
                                          const std::shared_ptr<ProgressReporter>& reporter,
                                          const LaunchContext& context, LaunchPlan& plan) {
  logging::info(kTarget, "Generating startup parameters");
  auto java = java_discovery::resolve_java(
      install::java_request(instance, settings, plan.version.java_version), context.java);
  if (!java) return std::unexpected(from_java_error(java.error()));
  reporter->report(LaunchStep::generating_script());

  if (!settings.current_account) return std::unexpected(Error::invalid_profile());
  const account::Account& account = *settings.current_account;
  plan.java = java->path;
  plan.options = effective_options(instance.config.launch_config, settings.launch, account);
  const options::MachineFacts facts{context.available_memory ? context.available_memory() : 0,
                                    options::count_regular_files(plan.instance_dir / "mods"),
                                    instance.config.runtime.mod_loader_type.has_value(),
                                    java->arch};
  const auto heap = options::memory_allocation(plan.options, facts);
  plan.options.max_memory = heap.max_memory;
  plan.options.min_memory = heap.min_memory;

  arguments::CommandInputs inputs;
  inputs.dirs = storage::GameDirs::from(context.paths);
  inputs.instance_dir = plan.instance_dir;
  inputs.minecraft = instance.config.runtime.minecraft;
  inputs.identity = identity_of(account);
  // The game and the scripts around it may print their command line, and
  // every line they print goes to the log.
  logging::mask_secret(inputs.identity.access_token);
  inputs.launcher_version = context.launcher_version;
  // Only the parallel collector is told a thread count; reading the processor
  // list costs a fraction of a millisecond on every other launch.
  if (plan.options.launch.gc == config::GcType::Parallel) inputs.cores = options::physical_cores();
  if (const auto* yggdrasil = std::get_if<account::YggdrasilAccount>(&account.as_variant())) {
    if (auto ready = prepare_authlib(reporter, context); !ready) {
      return std::unexpected(ready.error());
    }
    auto agent = authlib::agent_options(*context.http, context.paths.authlib_injector_jar,
                                        yggdrasil->api_root);
    if (!agent) return std::unexpected(agent.error());
    inputs.agent_options = std::move(*agent);
  }
  auto built = arguments::build_command_arguments(inputs, plan.options, plan.version);
  if (!built) return std::unexpected(built.error());
  plan.arguments = std::move(*built);
  return {};
}

std::expected<std::uint32_t, Error> launch_game(const instance::Instance& instance,
                                                const config::Config& settings,
                                                ProgressReporter::Listener listener,
                                                const LaunchContext& context) {
  const auto reporter = ProgressReporter::create(std::move(listener));
  reporter->report(LaunchStep::preparing());
  const auto& runtime = instance.config.runtime;
  logging::info(kTarget, "Starting Minecraft client, instance: {}", instance.config.name);
  install::log_runtime_config(kTarget, runtime);
  auto pid = run_launch(instance, settings, reporter, context);
  if (!pid) logging::error(kTarget, "Failed to spawn Minecraft process: {}", pid.error().message());
  return pid;
}

}  // namespace launch
