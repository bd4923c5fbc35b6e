// pelmo-dev install-loader MINECRAFT LOADER LOADER_VERSION [--java PATH]
// Installs a mod loader into the layout's game directories from the services
// of --endpoints. Prints each changed stage as a JSON line (the shape the
// launch commands use), then the outcome.

#include "command.hpp"
#include "install/loader.hpp"
#include "instance/config.hpp"
#include "launch_events.hpp"
#include "storage/paths.hpp"

namespace {

int run(pelmo_dev::Context& ctx) {
  auto java = pelmo_dev::take_option(ctx.args, "--java").value_or("java");
  if (ctx.args.size() != 3) {
    return pelmo_dev::fail("usage: install-loader MINECRAFT LOADER LOADER_VERSION [--java PATH]");
  }
  instance::InstanceRuntime runtime{ctx.args[0], instance::mod_loader_from_text(ctx.args[1]),
                                    ctx.args[2]};
  if (!runtime.mod_loader_type) {
    return pelmo_dev::fail("unknown mod loader: " + ctx.args[1] +
                           " (Fabric, Quilt, Forge or Neoforge)");
  }
  auto reporter = install::ProgressReporter::create([](install::InstallStage stage) {
    pelmo_dev::print_json_line(pelmo_dev::stage_json(stage));
  });
  auto context = install::Context::at(ctx.paths(), ctx.endpoints, ctx.http());
  context.times = ctx.times;
  auto result = install::install_mod_loader(runtime, java, reporter, context);
  if (!result) return pelmo_dev::fail(result.error().message());
  pelmo_dev::print_json_line({{"installed", ctx.args[1]}, {"version", ctx.args[2]}});
  return 0;
}

pelmo_dev::Registration reg{"install-loader", "MINECRAFT LOADER LOADER_VERSION [--java PATH]", run};

}  // namespace
