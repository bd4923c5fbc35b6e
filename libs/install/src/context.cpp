#include "install/context.hpp"

namespace install {

Context Context::current(shared::Endpoints endpoints) {
  const auto& paths = storage::launcher::paths();
  return Context{std::move(endpoints), storage::GameDirs::from(paths), paths.temp_dir};
}

}  // namespace install
