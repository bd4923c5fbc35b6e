// pelmo-dev identify-mods INSTANCE [--instances DIR] [--cache-dir DIR]
//   [--curseforge-key-file FILE]: the instance's mods, identified on Modrinth and
// CurseForge at the services of --endpoints.

#include <cctype>

#include "command.hpp"
#include "commands/mod_json.hpp"
#include "instance/instances.hpp"
#include "instances_root.hpp"
#include "launcher_cache.hpp"
#include "storage/files.hpp"
#include "usecases/instance_content/details.hpp"

namespace {

int identify_mods(pelmo_dev::Context& ctx) {
  auto root = pelmo_dev::instances_root(ctx.args);
  auto cache_dir = pelmo_dev::launcher_cache_dir(ctx.args);
  auto key_file = pelmo_dev::take_option(ctx.args, "--curseforge-key-file");
  if (ctx.args.size() != 1) {
    return pelmo_dev::fail(
        "usage: pelmo-dev identify-mods INSTANCE [--instances DIR] [--cache-dir DIR] "
        "[--curseforge-key-file FILE]");
  }
  if (!root || !cache_dir) return pelmo_dev::fail("Could not find home");
  if (auto dir = instance::instance_dir(*root, ctx.args[0]); !dir) {
    return pelmo_dev::fail(dir.error().message());
  }

  // The key comes from a file so that it shows neither in the process list nor in logs.
  std::optional<std::string> key;
  if (key_file) {
    auto text = storage::read_whole_file(*key_file);
    if (!text)
      return pelmo_dev::fail("cannot read the CurseForge key file: " + text.error().message());
    while (!text->empty() && std::isspace(static_cast<unsigned char>(text->back())))
      text->pop_back();
    key = std::move(*text);
  }
  usecases::instance_content::Services services;
  services.instances_root = *root;
  services.cache_dir = *cache_dir;
  services.endpoints = ctx.endpoints;
  services.http = ctx.http();
  services.curseforge_key = std::move(key);
  services.times = ctx.times;
  pelmo_dev::print_json(
      pelmo_dev::mods_json(usecases::instance_content::list_mods(services, ctx.args[0], {})));
  return 0;
}

pelmo_dev::Registration reg{
    "identify-mods", "INSTANCE [--instances DIR] [--cache-dir DIR] [--curseforge-key-file FILE]",
    identify_mods};

}  // namespace
