// asset-items INDEX: where each object of an asset index comes from and goes.

#include "command.hpp"
#include "version/asset_index.hpp"
#include "version/resolved.hpp"

namespace {

int run(pelmo_dev::Context& ctx) {
  if (ctx.args.size() != 1) return pelmo_dev::fail("usage: asset-items INDEX");
  auto text = version::read_text_file(ctx.args.front());
  if (!text) return pelmo_dev::fail(text.error().message());
  auto objects = version::parse_asset_index(*text);
  if (!objects) return pelmo_dev::fail(objects.error().to_string());
  nlohmann::json items = nlohmann::json::array();
  for (const auto& [name, object] : *objects) {
    // The hash is checked before a path or URL is built from it, and one bad entry ends the whole
    // command. The array is printed only after the loop, so a refused index gives no partial list.
    if (!version::is_asset_hash(object.hash)) {
      return pelmo_dev::fail("invalid asset hash for " + name + ": " + object.hash);
    }
    // The same relative place goes into both the URL and the path, so an object sits under
    // objects/ exactly as it does under the assets endpoint.
    const std::string place = version::asset_object_path(object.hash);
    items.push_back({{"name", name},
                     {"hash", object.hash},
                     {"size", object.size},
                     {"url", ctx.endpoints.assets + "/" + place},
                     {"path", "objects/" + place}});
  }
  pelmo_dev::print_json(items);
  return 0;
}

pelmo_dev::Registration reg{"asset-items", "INDEX", run};

}  // namespace
