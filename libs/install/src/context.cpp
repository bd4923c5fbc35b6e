/*
 * Builds a Context from the launcher's paths, deriving the game directories and moving in the
 * endpoints and client handle.
 */
#include "install/context.hpp"

namespace install {

Context Context::at(const storage::LauncherPaths& paths, shared::Endpoints endpoints,
                    shared::HttpClientHandle http) {
  return Context{std::move(endpoints), storage::GameDirs::from(paths), paths.temp_dir,
                 std::move(http)};
}

}  // namespace install
