// pelmo-dev create-instance NAME VERSION [LOADER LOADER_VERSION] [--instances DIR]:
// creates an instance as the create dialog does, never replacing a listed one.

#include "usecases/create_instance/create_instance.hpp"
#include "command.hpp"
#include "instance/instances.hpp"
#include "instances_root.hpp"

namespace {

pelmo_dev::Registration reg{
    "create-instance", "NAME VERSION [LOADER LOADER_VERSION] [--instances DIR]",
    [](pelmo_dev::Context& ctx) {
      // This has to come before the arguments are counted, as the count leaves no room for
      // --instances: NAME VERSION --instances DIR left whole would be four arguments and be read
      // as a loader and its version.
      auto root = pelmo_dev::instances_root(ctx.args);
      if (!root) return pelmo_dev::fail("Could not find home");
      auto& args = ctx.args;
      // A loader and its version come together or not at all, so three arguments are refused.
      if (args.size() != 2 && args.size() != 4) {
        return pelmo_dev::fail("usage: create-instance NAME VERSION [LOADER LOADER_VERSION]");
      }
      instance::InstanceConfig config{.name = args[0]};
      config.runtime.minecraft = args[1];
      if (args.size() == 4) {
        config.runtime.mod_loader_type = instance::mod_loader_from_text(args[2]);
        // Without this check an unknown loader name would leave the type empty, and the instance
        // would be created with a loader version but no loader.
        if (!config.runtime.mod_loader_type) {
          return pelmo_dev::fail("unknown mod loader: " + args[2] +
                                 " (Fabric, Quilt, Forge or Neoforge)");
        }
        config.runtime.mod_loader_version = args[3];
      }
      auto created = usecases::create_instance::create_instance(*root, config);
      if (!created) return pelmo_dev::fail(created.error().message());
      pelmo_dev::print_json(
          {{"id", created->id}, {"name", config.name}, {"path", created->dir.string()}});
      return 0;
    }};

}  // namespace
