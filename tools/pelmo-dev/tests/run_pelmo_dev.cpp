/*
 * Hands the tests the path held in the PELMO_DEV_BINARY macro.
 */
#include "run_pelmo_dev.hpp"

#include "pelmo_build_paths.h"

const char* pelmo_dev_binary() {
  return PELMO_DEV_BINARY;
}
