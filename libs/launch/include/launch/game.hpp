#pragma once
// The game launch: from an installed instance to a running game.

#include <chrono>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "account/records.hpp"
#include "launch/error.hpp"
#include "launch/options.hpp"
#include "launch/progress.hpp"
#include "launch/watcher.hpp"
#include "statistics/statistics.hpp"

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
};

// Writes the script, starts the game, hands its output to the watcher thread,
// waits for the start, runs the post-launch command and records the launch.
// A game that ends with a failure before it started is an error.
std::expected<std::uint32_t, Error> run_game(const GameRun& run, const LaunchOptions& options);

}  // namespace launch
