// The last steps of a launch: script, process, start, post-launch command, record.

#include <sys/wait.h>
#include <unistd.h>

#include <system_error>
#include <thread>

#include "launch/arguments.hpp"
#include "launch/game.hpp"
#include "launch/script.hpp"
#include "logging/log.hpp"
#include "shared/process.hpp"

namespace launch {
namespace {

constexpr std::string_view kRunTarget = "launch";

struct RefOf {
  statistics::AccountRef operator()(const account::MicrosoftAccount& a) const {
    return {statistics::AccountRef::Kind::Microsoft, a.profile.uuid.to_string()};
  }
  statistics::AccountRef operator()(const account::OfflineAccount& a) const {
    return {statistics::AccountRef::Kind::Offline, a.uuid.to_string()};
  }
  statistics::AccountRef operator()(const account::YggdrasilAccount& a) const {
    return {statistics::AccountRef::Kind::Yggdrasil, a.identifier.to_string()};
  }
};

}  // namespace

statistics::AccountRef statistics_ref(const account::Account& account) {
  return std::visit(RefOf{}, account.as_variant());
}

std::expected<std::uint32_t, Error> run_game(const GameRun& run, const LaunchOptions& options) {
  if (run.stop.stop_requested()) return std::unexpected(Error::cancelled());
  auto script = write_launch_script(run.instance_dir, options, run.java, run.arguments);
  if (!script) return std::unexpected(script.error());
  auto game = spawn_game(*script);
  if (!game) return std::unexpected(game.error());
  run.reporter->report(LaunchStep::spawned());
  logging::info(kRunTarget, "Spawning minecraft process");
  if (game->stdout_fd < 0) return std::unexpected(Error::no_stdout());

  WatcherState state{game->stdout_fd, run.reporter, run.start, game->pid};
  try {
    std::thread(watch_game_output, state).detach();
  } catch (const std::system_error& e) {
    // The game runs but nobody reads its output; it is left to itself.
    ::close(game->stdout_fd);
    return std::unexpected(Error::task_failed(e.what()));
  }

  auto waited = run.start->wait(run.start_limit, run.stop);
  if (waited.outcome == GameStart::Outcome::Stopped) {
    // The game was asked for and goes on starting; only the launch ends here.
    logging::info(kRunTarget, "Launch cancelled while waiting for the game to start");
    return std::unexpected(Error::cancelled());
  }
  if (waited.outcome == GameStart::Outcome::Exited && waited.status &&
      !(WIFEXITED(*waited.status) && WEXITSTATUS(*waited.status) == 0)) {
    return std::unexpected(Error::message("The game exited before it started: " +
                                          shared::process::describe({*waited.status})));
  }

  run_post_launch_command(options.launch.execute_after_launch);
  // The game already runs: its record (written whole and synced) does not
  // hold it up, and a lost one is not worth failing the launch for.
  statistics::record_launch_later(run.launcher_root, statistics_ref(options.account),
                                  run.instance_id);
  return static_cast<std::uint32_t>(game->pid);
}

}  // namespace launch
