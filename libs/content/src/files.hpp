#pragma once

#include "shared/fd.hpp"

namespace content::detail {

using shared::read_whole_file;

}  // namespace content::detail
