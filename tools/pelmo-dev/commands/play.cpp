// pelmo-dev play INSTANCE [--wait]: presses Play on an instance of the data
// directory with the saved settings; prints every event as a JSON line. With
// --wait it also waits for the game to end and prints its exit.

#include <sys/wait.h>

#include <mutex>

#include "command.hpp"
#include "launch/watcher.hpp"
#include "launch_events.hpp"

namespace {

pelmo_dev::Registration reg{
    "play", "INSTANCE [--wait]", [](pelmo_dev::Context& ctx) {
      const bool wait = pelmo_dev::take_flag(ctx.args, "--wait");
      if (ctx.args.size() != 1) return pelmo_dev::fail("usage: play INSTANCE [--wait]");
      auto settings = pelmo_dev::saved_settings(ctx.paths().config_file);
      if (!settings) return pelmo_dev::fail(settings.error());
      auto app = pelmo_dev::app_context(ctx.paths(), ctx.endpoints, *settings);
      app->times = ctx.times;
      auto instance = instance::load_instance(app->paths.instances_dir, ctx.args[0]);

      auto game = std::make_shared<launch::GameStart>();
      std::mutex print;
      std::optional<usecases::launch::LaunchEvent> last;
      // The same task the launch view starts, waited for here.
      auto task = usecases::launch::start_play(
          *app, instance,
          [&](usecases::launch::LaunchEvent event) {
            std::lock_guard lock(print);  // the watcher thread reports too
            pelmo_dev::print_json_line(pelmo_dev::event_json(event));
            using E = usecases::launch::LaunchEvent;
            if (std::holds_alternative<E::Prompt>(event.value) ||
                std::holds_alternative<E::Failed>(event.value) ||
                std::holds_alternative<E::Finished>(event.value)) {
              last = std::move(event);
            }
          },
          game);
      task.wait();

      std::unique_lock lock(print);
      if (!last || !std::holds_alternative<usecases::launch::LaunchEvent::Finished>(last->value)) {
        const auto* failed =
            last ? std::get_if<usecases::launch::LaunchEvent::Failed>(&last->value) : nullptr;
        return pelmo_dev::fail(failed ? failed->error.kind_name() + ": " + failed->error.message()
                                      : "the launch ended on a prompt");
      }
      if (wait) {
        lock.unlock();
        auto status = game->wait_for_exit();
        lock.lock();
        pelmo_dev::print_json_line(
            {{"event", "game_exited"},
             {"exit_code", status && WIFEXITED(*status) ? nlohmann::json(WEXITSTATUS(*status))
                                                        : nlohmann::json()}});
      }
      return 0;
    }};

}  // namespace
