#pragma once
#include "run_pelmo_dev.hpp"
