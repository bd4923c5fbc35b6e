#pragma once
// The whole download engine in one include.

#include "download/engine.hpp"
#include "download/item.hpp"
#include "download/mirror.hpp"
#include "download/progress.hpp"
#include "download/settings.hpp"
#include "download/speed_limit.hpp"
#include "download/verified.hpp"
