// pelmo-dev instances [--sort KEY] [--instances DIR]: the listing as JSON.

#include "instance/instances.hpp"
#include "command.hpp"
#include "instance/play_time.hpp"
#include "instances_root.hpp"

namespace {

// An absent value becomes an explicit null, so every listed instance has the same keys. T must be
// something nlohmann::json can be built from.
template <typename T>
nlohmann::json or_null(const std::optional<T>& value) {
  return value ? nlohmann::json(*value) : nlohmann::json(nullptr);
}

// The root is passed beside the item because the play time is not part of the item: it is looked
// up under the root by instance id for each instance listed.
nlohmann::json to_json(const instance::Instance& item, const std::filesystem::path& root) {
  const auto& config = item.config;
  const auto& runtime = config.runtime;
  auto version_id = instance::launch_version_id(config);
  auto play_time = instance::play_time_from_logs(root, item.id);
  return {
      {"id", item.id},
      {"name", config.name},
      {"icon", or_null(config.icon)},
      {"minecraft", runtime.minecraft},
      {"mod_loader_type", runtime.mod_loader_type
                              ? nlohmann::json(instance::to_string(*runtime.mod_loader_type))
                              : nlohmann::json(nullptr)},
      {"mod_loader_version", or_null(runtime.mod_loader_version)},
      {"group", or_null(config.group)},
      {"starred", config.is_starred()},
      {"installed", item.installed},
      {"has_background", item.has_background},
      {"last_launched", or_null(item.last_launched)},
      {"launch_version_id", version_id ? nlohmann::json(*version_id) : nlohmann::json(nullptr)},
      {"play_time", play_time ? nlohmann::json(*play_time) : nlohmann::json(nullptr)},
  };
}

pelmo_dev::Registration reg{
    "instances", "[--sort name|version|playtime|lastplay] [--instances DIR]",
    [](pelmo_dev::Context& ctx) {
      // The options are taken out of ctx.args first, so that whatever is left at the emptiness
      // check below is an argument the command does not know.
      auto root = pelmo_dev::instances_root(ctx.args);
      if (!root) return pelmo_dev::fail("Could not find home");
      const auto key = pelmo_dev::take_option(ctx.args, "--sort");
      if (!ctx.args.empty()) return pelmo_dev::fail("unexpected argument: " + ctx.args.front());
      // With no --sort the listing is in Name order.
      auto list = instance::list_instances(
          *root, key ? instance::sort_from_key(*key) : instance::InstanceSort::Name);
      if (!list) return pelmo_dev::fail(list.error().message());
      // Made an array explicitly, since a default nlohmann::json is null: a root without instances
      // prints [] and not null.
      nlohmann::json out = nlohmann::json::array();
      for (const auto& item : *list) out.push_back(to_json(item, *root));
      pelmo_dev::print_json(out);
      return 0;
    }};

}  // namespace
