// The API key the build was configured with (the CMake cache variable
// PELMO_CURSEFORGE_API_KEY). It is compiled in rather than written in the
// source so that each distribution supplies its own.

#include "curseforge/client.hpp"

#ifndef PELMO_CURSEFORGE_API_KEY
#define PELMO_CURSEFORGE_API_KEY ""
#endif

namespace curseforge {

std::optional<std::string> build_api_key() {
  std::string_view key = PELMO_CURSEFORGE_API_KEY;
  if (key.empty()) return std::nullopt;
  return std::string(key);
}

}  // namespace curseforge
