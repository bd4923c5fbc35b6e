// pelmo-dev offline-uuid NAME: the UUID an offline account of that name gets.

#include "account/offline.hpp"
#include "command.hpp"

namespace {

pelmo_dev::Registration reg{
    "offline-uuid", "NAME", [](pelmo_dev::Context& ctx) {
      if (ctx.args.size() != 1) return pelmo_dev::fail("usage: offline-uuid NAME");
      const auto id = account::offline::uuid_from_name(ctx.args[0]);
      pelmo_dev::print_ordered_json({{"name", ctx.args[0]}, {"uuid", id.to_string()}});
      return 0;
    }};

}  // namespace
