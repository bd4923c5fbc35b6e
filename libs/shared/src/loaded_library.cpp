/*
 * Opens a shared library and looks up its functions, ending the program with a message on stderr
 * when either step fails, so callers have no error to handle.
 */
#include "shared/loaded_library.hpp"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace shared::loaded {

namespace {

[[noreturn]] void missing(const char* what, const char* part) {
  std::fprintf(stderr, "the %s is not available: %s\n", what, part);
  std::fflush(stderr);
  std::abort();
}

}  // namespace

Library::Library(const char* soname, const char* what)
    : handle_(::dlopen(soname, RTLD_NOW | RTLD_LOCAL)), what_(what) {
  if (handle_ == nullptr) {
    // dlerror() may return null; the message then names the library instead.
    const char* why = ::dlerror();
    missing(what_, why != nullptr ? why : soname);
  }
}

void* Library::find(const char* name) const {
  void* function = ::dlsym(handle_, name);
  if (function == nullptr) missing(what_, name);
  return function;
}

}  // namespace shared::loaded
