#pragma once
// The game launch: from an installed instance to a running game.

#include <chrono>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <stop_token>
#include <string>
#include <vector>

#include "account/records.hpp"
#include "config/config.hpp"
#include "download/verified.hpp"
#include "instance/instances.hpp"
#include "java_discovery/resolve.hpp"
#include "launch/error.hpp"
#include "launch/options.hpp"
#include "launch/progress.hpp"
#include "launch/watcher.hpp"
#include "shared/endpoints.hpp"
#include "shared/service_times.hpp"
#include "statistics/statistics.hpp"
#include "storage/paths.hpp"
#include "version/resolved.hpp"

namespace launch {

// How long the launch waits for the game to show that it has started.
inline constexpr std::chrono::seconds kStartLimit{20};

// The account as the statistics file records it.
statistics::AccountRef statistics_ref(const account::Account& account);

// The last steps of a launch, once the command line is built.
struct GameRun {
  std::filesystem::path instance_dir;
  std::string instance_id;
  std::filesystem::path java;
  std::vector<std::string> arguments;
  std::filesystem::path launcher_root;  // where statistics.json lies
  std::shared_ptr<ProgressReporter> reporter;
  // Set by the watcher; callers that want to follow the game past the launch pass their own.
  std::shared_ptr<GameStart> start = std::make_shared<GameStart>();
  std::chrono::steady_clock::duration start_limit = kStartLimit;
  // A stop ends the wait for the start at once; the launch then runs nothing
  // more (no post-launch command, no record) and is Cancelled.
  std::stop_token stop;
};

// Writes the script, starts the game, hands its output to the watcher thread,
// waits for the start, runs the post-launch command and records the launch.
// A game that ends with a failure before it started is an error.
[[nodiscard]] std::expected<std::uint32_t, Error> run_game(const GameRun& run,
                                                           const LaunchOptions& options);

// Where a launch reads from, writes to and fetches from.
struct LaunchContext {
  shared::Endpoints endpoints;
  storage::LauncherPaths paths;
  java_discovery::resolve::ResolveContext java;
  std::function<std::uint64_t()> available_memory = options::available_memory_bytes;
  // The watcher's view of the game; pass one to follow the game after the launch.
  std::shared_ptr<GameStart> start = std::make_shared<GameStart>();
  std::chrono::steady_clock::duration start_limit = kStartLimit;
  std::stop_token stop;
  std::string launcher_version;   // the ${launcher_version} of the arguments
  shared::HttpClientHandle http;  // the requests of the launch (the sign-in server's metadata)
  // The deadlines of its metadata requests (the asset index, the sign-in server's index).
  shared::ServiceTimes times = shared::kServiceTimes;
  // What this Play's installation proved, which the file check need not read again.
  std::shared_ptr<download::VerifiedFiles> verified;

  // This layout and this machine, with these services reached through this client.
  static LaunchContext at(const storage::LauncherPaths& paths, shared::Endpoints endpoints,
                          std::string launcher_version, shared::HttpClientHandle http);
};

// What a launch runs with, worked out once after the install step and read by
// every later step: the file check, the Java, the options and the command line.
struct LaunchPlan {
  std::filesystem::path instance_dir;
  version::ResolvedVersion version;  // the launch version, folded with its ancestors
  // Set by prepare_launch, after the file check (which may install the vendor Java).
  std::filesystem::path java;
  LaunchOptions options;  // the effective options, with the heap sized
  std::vector<std::string> arguments;
};

// The instance's directory and its launch version, read once.
[[nodiscard]] std::expected<LaunchPlan, Error> plan_launch(const instance::Instance& instance,
                                                           const LaunchContext& context);

// Resolves Java, sizes the heap, prepares authlib-injector for a Yggdrasil
// account and builds the command line into the plan.
[[nodiscard]] std::expected<void, Error> prepare_launch(
    const instance::Instance& instance, const config::Config& settings,
    const std::shared_ptr<ProgressReporter>& reporter, const LaunchContext& context,
    LaunchPlan& plan);

// The whole launch of an installed instance; the game process's id.
[[nodiscard]] std::expected<std::uint32_t, Error> launch_game(const instance::Instance& instance,
                                                              const config::Config& settings,
                                                              ProgressReporter::Listener listener,
                                                              const LaunchContext& context);

}  // namespace launch
