#pragma once
// The OpenGL driver that Mesa loads for a window is unloaded again when the
// application's display closes, before the leak check at exit looks at what
// is left: what the driver keeps would then be reported without a name to
// tell it by. A test that drew with OpenGL marks the driver to stay loaded
// before it closes its application, so the leak check names it.

#include <dlfcn.h>

#include <fstream>
#include <string>

namespace pelmo_testing {

inline void keep_gl_driver_loaded() {
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line)) {
    const auto slash = line.find('/');
    if (slash == std::string::npos) continue;
    const std::string path = line.substr(slash);
    if (path.find("_dri.so") == std::string::npos) continue;
    // RTLD_NOLOAD: only a library that is loaded already.
    if (void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE)) {
      ::dlclose(handle);
    }
  }
}

}  // namespace pelmo_testing
