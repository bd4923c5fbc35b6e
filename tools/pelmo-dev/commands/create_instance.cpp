// pelmo-dev create-instance NAME VERSION [LOADER LOADER_VERSION] [--instances DIR]:
// creates an instance as the create dialog does, never replacing a listed one.

#include <set>

#include "command.hpp"
#include "instance/instances.hpp"
#include "instances_root.hpp"

namespace {

// The name, or the name with the first counter that no listed instance has as its id.
std::string free_id(const std::vector<instance::Instance>& listed, const std::string& name) {
  std::set<std::string> taken;
  for (const auto& item : listed) taken.insert(item.id);
  std::string id = name;
  for (int counter = 1; taken.contains(id); ++counter) id = name + " " + std::to_string(counter);
  return id;
}

pelmo_dev::Registration reg{
    "create-instance", "NAME VERSION [LOADER LOADER_VERSION] [--instances DIR]",
    [](pelmo_dev::Context& ctx) {
      auto root = pelmo_dev::instances_root(ctx.args);
      if (!root) return pelmo_dev::fail("Could not find home");
      auto& args = ctx.args;
      if (args.size() != 2 && args.size() != 4) {
        return pelmo_dev::fail("usage: create-instance NAME VERSION [LOADER LOADER_VERSION]");
      }
      instance::InstanceConfig config;
      config.name = args[0];
      config.runtime.minecraft = args[1];
      if (args.size() == 4) {
        config.runtime.mod_loader_type = instance::mod_loader_from_text(args[2]);
        if (!config.runtime.mod_loader_type) {
          return pelmo_dev::fail("unknown mod loader: " + args[2] +
                                 " (Fabric, Quilt, Forge or Neoforge)");
        }
        config.runtime.mod_loader_version = args[3];
      }
      auto listed = instance::list_instances(*root, instance::InstanceSort::Name);
      if (!listed) return pelmo_dev::fail(listed.error().message());
      auto id = instance::create_instance(*root, config, free_id(*listed, config.name));
      if (!id) return pelmo_dev::fail(id.error().message());
      auto dir = instance::instance_dir(*root, *id);
      pelmo_dev::print_json({{"id", *id}, {"name", config.name}, {"path", dir->string()}});
      return 0;
    }};

}  // namespace
