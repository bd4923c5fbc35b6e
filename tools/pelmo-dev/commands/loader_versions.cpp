// pelmo-dev loader-versions LOADER GAME_VERSION: the loader versions the
// create-instance dialog offers (LOADER: Fabric, Quilt, Forge, anything else NeoForge).

#include "install/loader_versions.hpp"
#include "command.hpp"

namespace {

int run(pelmo_dev::Context& ctx) {
  if (ctx.args.size() != 2) return pelmo_dev::fail("usage: loader-versions LOADER GAME_VERSION");
  install::LoaderVersionLists lists;
  auto versions = install::loader_versions(lists, *ctx.http(), ctx.args[0], ctx.args[1],
                                           ctx.endpoints, {.stop = {}, .times = ctx.times});
  if (!versions) return pelmo_dev::fail(versions.error().message());
  pelmo_dev::print_json(*versions);
  return 0;
}

pelmo_dev::Registration reg{"loader-versions", "LOADER GAME_VERSION", run};

}  // namespace
