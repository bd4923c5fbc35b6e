#include "command.hpp"

namespace {

pelmo_dev::Registration reg{
    "version", "", [](pelmo_dev::Context&) {
      pelmo_dev::print_json({{"name", "pelmo-launcher"}, {"version", PELMO_VERSION}});
      return 0;
    }};

}  // namespace
