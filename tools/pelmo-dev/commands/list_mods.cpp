#include "command.hpp"
#include "commands/mod_json.hpp"
#include "content/mods/remote/list.hpp"
#include "launcher_cache.hpp"

namespace {

// Until instances can be looked up by id, the instance's directory is given with
// --game-dir. The cache defaults to the launcher's cache directory.
int list_mods(pelmo_dev::Context& ctx) {
  auto game_dir = pelmo_dev::take_option(ctx.args, "--game-dir");
  auto cache_dir = pelmo_dev::launcher_cache_dir(ctx.args);
  if (ctx.args.size() > 1) {
    return pelmo_dev::fail(
        "usage: pelmo-dev list-mods --game-dir DIR [--cache-dir DIR] [INSTANCE]");
  }
  if (!game_dir) return pelmo_dev::fail("instances cannot be looked up yet: pass --game-dir DIR");
  if (!cache_dir) return pelmo_dev::fail("HOME is not set: pass --cache-dir DIR");
  pelmo_dev::print_json(
      pelmo_dev::mods_json(content::mods::remote::list_mods(*game_dir, *cache_dir)));
  return 0;
}

pelmo_dev::Registration reg{"list-mods", "--game-dir DIR [--cache-dir DIR] [INSTANCE]", list_mods};

}  // namespace
