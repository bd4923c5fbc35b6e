// pelmo-dev build-args INSTANCE: the Java executable and the command line the
// launch would run for an installed instance of the data directory, with the
// saved settings; natives and the logging configuration are written on the way.

#include "command.hpp"
#include "launch/game.hpp"
#include "launch_events.hpp"

namespace {

pelmo_dev::Registration reg{
    "build-args", "INSTANCE", [](pelmo_dev::Context& ctx) {
      if (ctx.args.size() != 1) return pelmo_dev::fail("usage: build-args INSTANCE");
      auto settings = pelmo_dev::saved_settings(ctx.paths().config_file);
      if (!settings) return pelmo_dev::fail(settings.error());
      auto app = pelmo_dev::app_context(ctx.paths(), ctx.endpoints, *settings);
      auto context = launch::LaunchContext::at(app->paths, app->endpoints, app->version, app->http);
      auto instance = instance::load_instance(context.paths.instances_dir, ctx.args[0]);
      if (!instance) return pelmo_dev::fail("no such instance: " + ctx.args[0]);
      auto plan = launch::plan_launch(*instance, context);
      if (!plan) return pelmo_dev::fail(plan.error().message());
      auto prepared = launch::prepare_launch(
          *instance, *settings, launch::ProgressReporter::create([](auto) {}), context, *plan);
      if (!prepared) return pelmo_dev::fail(prepared.error().message());
      pelmo_dev::print_json({{"java", plan->java.string()}, {"arguments", plan->arguments}});
      return 0;
    }};

}  // namespace
