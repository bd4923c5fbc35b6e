#include "install/context.hpp"

namespace install {

Context Context::current(shared::Endpoints endpoints) {
  return at(storage::launcher::paths(), std::move(endpoints));
}

Context Context::at(const storage::LauncherPaths& paths, shared::Endpoints endpoints) {
  return Context{std::move(endpoints), storage::GameDirs::from(paths), paths.temp_dir};
}

}  // namespace install
