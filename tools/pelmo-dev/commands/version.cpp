/*
 * Registers a command that prints the launcher's name and version as JSON.
 */
#include "command.hpp"
#include "context/app_context.hpp"

namespace {

pelmo_dev::Registration reg{
    "version", "", [](pelmo_dev::Context&) {
      pelmo_dev::print_json({{"name", "pelmo-launcher"}, {"version", context::app_version()}});
      return 0;
    }};

}  // namespace
