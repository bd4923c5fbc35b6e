/*
 * Registers a command that inspects the one mod file given as its argument and prints the result
 * through the shared mods_json. It works from the file path alone and needs no instance directory.
 */
#include "command.hpp"
#include "commands/mod_json.hpp"
#include "content/mods/inspect.hpp"

namespace {

pelmo_dev::Registration reg{"inspect-mod", "JAR", [](pelmo_dev::Context& ctx) {
                              if (ctx.args.size() != 1)
                                return pelmo_dev::fail("usage: pelmo-dev inspect-mod JAR");
                              auto mods = content::mods::inspect_mod_file(ctx.args[0]);
                              if (!mods) return pelmo_dev::fail(mods.error().message());
                              pelmo_dev::print_json(pelmo_dev::mods_json(*mods));
                              return 0;
                            }};

}  // namespace
