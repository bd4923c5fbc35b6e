#pragma once
// Whole-file reads (atomic writes: shared/atomic_file.hpp).

#include "shared/fd.hpp"

namespace storage {

using shared::read_whole_file;

}  // namespace storage
