/*
 * Registers a command that loads the configuration file named by its one argument, converts it to
 * JSON and prints it. Loading and converting can each fail, and either failure ends the command
 * with its own message instead of JSON.
 */
#include "command.hpp"
#include "config/file.hpp"

namespace {

pelmo_dev::Registration reg{"config", "FILE", [](pelmo_dev::Context& ctx) {
                              if (ctx.args.size() != 1)
                                return pelmo_dev::fail("usage: pelmo-dev config FILE");
                              auto loaded = config::load_from(ctx.args.front());
                              if (!loaded) return pelmo_dev::fail(loaded.error().message());
                              auto json = config::to_json(*loaded);
                              if (!json) return pelmo_dev::fail(json.error().message());
                              pelmo_dev::print_ordered_json(*json);
                              return 0;
                            }};

}  // namespace
