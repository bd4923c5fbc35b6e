// pelmo-dev packs INSTANCE [--instances DIR]: the instance's resource packs.

#include "command.hpp"
#include "content/resourcepack.hpp"
#include "instances_root.hpp"

namespace {

int packs(pelmo_dev::Context& ctx) {
  // Runs before the count below, because it takes --instances DIR out of the arguments and leaves
  // just INSTANCE. A missing root is reported only after the usage check.
  auto root = pelmo_dev::instances_root(ctx.args);
  if (ctx.args.size() != 1)
    return pelmo_dev::fail("usage: pelmo-dev packs INSTANCE [--instances DIR]");
  if (!root) return pelmo_dev::fail("Could not find home");
  auto listed = content::list_resource_packs(*root, ctx.args[0]);
  if (!listed) return pelmo_dev::fail(listed.error().message());
  nlohmann::json out = nlohmann::json::array();
  for (const auto& pack : *listed) {
    // A pack without an icon keeps the key with null, so every entry has the same four keys.
    out.push_back({{"name", pack.name},
                   {"path", pack.path.string()},
                   {"icon", pack.icon ? nlohmann::json(*pack.icon) : nlohmann::json(nullptr)},
                   {"metadata", pack.metadata}});
  }
  pelmo_dev::print_json(out);
  return 0;
}

pelmo_dev::Registration reg{"packs", "INSTANCE [--instances DIR]", packs};

}  // namespace
