// pelmo-dev saves INSTANCE [--instances DIR]: the instance's worlds with their
// level data, sorted by name.

#include <cmath>

#include "command.hpp"
#include "content/saves.hpp"
#include "instances_root.hpp"

namespace {

// Visits the value by its stored type and calls itself for the items of lists and compounds, so
// the JSON nests as deeply as the level data does.
nlohmann::json to_json(const content::nbt::Value& value) {
  return std::visit(
      [](const auto& v) -> nlohmann::json {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, content::nbt::List>) {
          nlohmann::json out = nlohmann::json::array();
          for (const auto& item : v) out.push_back(to_json(item));
          return out;
        } else if constexpr (std::is_same_v<T, content::nbt::Compound>) {
          nlohmann::json out = nlohmann::json::object();
          for (const auto& [name, item] : v) {
            if (!out.contains(name)) out[name] = to_json(item);  // the first of a name wins
          }
          return out;
        } else if constexpr (std::is_floating_point_v<T>) {
          // JSON has no NaN or infinity, so such a number becomes null.
          return std::isfinite(v) ? nlohmann::json(v) : nlohmann::json(nullptr);
        } else {
          return nlohmann::json(v);
        }
      },
      value.data);
}

int saves(pelmo_dev::Context& ctx) {
  auto root = pelmo_dev::instances_root(ctx.args);
  if (ctx.args.size() != 1)
    return pelmo_dev::fail("usage: pelmo-dev saves INSTANCE [--instances DIR]");
  if (!root) return pelmo_dev::fail("Could not find home");
  auto worlds = content::saves::list_saves(*root, ctx.args[0]);
  if (!worlds) return pelmo_dev::fail(worlds.error().message());
  // The map gives the order by name. It holds pointers into *worlds, which must therefore stay
  // alive and unchanged until the loop below is done.
  std::map<std::string, const content::nbt::Value*> sorted;
  for (const auto& [name, level] : *worlds) sorted.emplace(name, &level);
  nlohmann::json out = nlohmann::json::array();
  for (const auto& [name, level] : sorted) {
    // The icon is read separately for each world. If that gives nothing, the world is still
    // listed, with a null icon.
    auto icon = content::saves::read_save(*root, ctx.args[0], name);
    out.push_back({{"name", name},
                   {"path", content::saves::save_path(*root, ctx.args[0], name).string()},
                   {"icon", icon ? nlohmann::json(*icon) : nlohmann::json(nullptr)},
                   {"level", to_json(*level)}});
  }
  pelmo_dev::print_json(out);
  return 0;
}

pelmo_dev::Registration reg{"saves", "INSTANCE [--instances DIR]", saves};

}  // namespace
