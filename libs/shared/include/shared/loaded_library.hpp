#pragma once

// A library the program loads when it first calls it rather than when it
// starts. Each *_library.cpp here defines the library's functions that the
// program calls, hidden, each forwarding to the loaded library's own; a table
// made by PELMO_LOADED_TABLE holds the looked-up functions.

namespace shared::loaded {

// The library opened by its soname, with its own symbols kept to itself.
// Without the library or one of its functions the program ends with a message
// that names them: the library was a start-up requirement before.
class Library {
 public:
  Library(const char* soname, const char* what);
  [[nodiscard]] void* find(const char* name) const;

 private:
  void* handle_;
  const char* what_;
};

// The table of one library, loaded and filled on the first call (any thread),
// kept to the end. Each later call costs one check of the static's guard: a
// reader calls its library's small accessors by the million.
template <class Table>
const Table& table(const char* soname, const char* what) {
  static const Table functions = [&] {
    Table loaded;
    loaded.find_all(Library(soname, what));
    return loaded;
  }();
  return functions;
}

}  // namespace shared::loaded

#define PELMO_LOADED_MEMBER(name) decltype(&::name) name = nullptr;
#define PELMO_LOADED_LOOKUP(name) name = reinterpret_cast<decltype(&::name)>(library.find(#name));

// A struct `Name` with a pointer for each function of FUNCTIONS (an X-macro
// list of names) and their lookup.
#define PELMO_LOADED_TABLE(Name, FUNCTIONS)                                                    \
  struct Name {                                                                                \
    FUNCTIONS(PELMO_LOADED_MEMBER)                                                             \
    void find_all(const ::shared::loaded::Library& library) { FUNCTIONS(PELMO_LOADED_LOOKUP) } \
  }
