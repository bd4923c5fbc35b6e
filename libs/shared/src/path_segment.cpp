/*
 * Tests for a single path component; the explicit length 2 keeps the NUL in the searched set.
 */
#include "shared/path_segment.hpp"

namespace shared {

bool is_path_segment(std::string_view name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

}  // namespace shared
