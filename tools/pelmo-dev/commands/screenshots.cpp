// pelmo-dev screenshots INSTANCE [--instances DIR]: the instance's screenshot files.

#include "content/screenshots.hpp"
#include "command.hpp"
#include "instances_root.hpp"

namespace {

int screenshots(pelmo_dev::Context& ctx) {
  // Takes --instances DIR out of the arguments, so it must come before the count, which expects
  // INSTANCE alone. The root itself is checked after the usage.
  auto root = pelmo_dev::instances_root(ctx.args);
  if (ctx.args.size() != 1) {
    return pelmo_dev::fail("usage: pelmo-dev screenshots INSTANCE [--instances DIR]");
  }
  if (!root) return pelmo_dev::fail("Could not find home");
  auto listed = content::list_screenshots(*root, ctx.args[0]);
  if (!listed) return pelmo_dev::fail(listed.error().message());
  // The list is converted to JSON as it is, in the order list_screenshots returned it.
  pelmo_dev::print_json(*listed);
  return 0;
}

pelmo_dev::Registration reg{"screenshots", "INSTANCE [--instances DIR]", screenshots};

}  // namespace
