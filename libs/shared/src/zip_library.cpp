// The zip library (jars, mod files) is loaded when it is first called, not
// when the program starts: linked in, it and the cryptography library it
// pulls in made every start-up wait for them, while the first jar is only
// opened after the window is up.
//
// This file defines the library's functions that the program calls; each one
// forwards to the loaded library's own. They are hidden, so the library's
// calls among its own functions never land here.

#include <inttypes.h>
#include <stdint.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <time.h>

#include "shared/loaded_library.hpp"

// The system headers come first: only the library's own declarations are
// hidden. ZIP_STATIC: declarations without the export attribute, which would
// win over the hidden default.
#define ZIP_STATIC
#pragma GCC visibility push(hidden)
#include <zip.h>
#pragma GCC visibility pop

namespace {

#define PELMO_ZIP_FUNCTIONS(X) \
  X(zip_discard)               \
  X(zip_error_fini)            \
  X(zip_error_init)            \
  X(zip_error_init_with_code)  \
  X(zip_error_strerror)        \
  X(zip_fclose)                \
  X(zip_file_strerror)         \
  X(zip_fopen)                 \
  X(zip_fopen_index)           \
  X(zip_fread)                 \
  X(zip_get_name)              \
  X(zip_get_num_entries)       \
  X(zip_name_locate)           \
  X(zip_open)                  \
  X(zip_open_from_source)      \
  X(zip_source_buffer_create)  \
  X(zip_source_free)           \
  X(zip_stat_index)            \
  X(zip_stat_init)             \
  X(zip_strerror)

PELMO_LOADED_TABLE(Zip, PELMO_ZIP_FUNCTIONS);

const Zip& libzip() {
  return shared::loaded::table<Zip>("libzip.so.4", "zip library");
}

}  // namespace

extern "C" {

zip_t* zip_open(const char* path, int flags, int* error) {
  return libzip().zip_open(path, flags, error);
}
zip_t* zip_open_from_source(zip_source_t* source, int flags, zip_error_t* error) {
  return libzip().zip_open_from_source(source, flags, error);
}
void zip_discard(zip_t* archive) {
  libzip().zip_discard(archive);
}
const char* zip_strerror(zip_t* archive) {
  return libzip().zip_strerror(archive);
}

zip_source_t* zip_source_buffer_create(const void* data, zip_uint64_t length, int free_data,
                                       zip_error_t* error) {
  return libzip().zip_source_buffer_create(data, length, free_data, error);
}
void zip_source_free(zip_source_t* source) {
  libzip().zip_source_free(source);
}

zip_int64_t zip_get_num_entries(zip_t* archive, zip_flags_t flags) {
  return libzip().zip_get_num_entries(archive, flags);
}
const char* zip_get_name(zip_t* archive, zip_uint64_t index, zip_flags_t flags) {
  return libzip().zip_get_name(archive, index, flags);
}
zip_int64_t zip_name_locate(zip_t* archive, const char* name, zip_flags_t flags) {
  return libzip().zip_name_locate(archive, name, flags);
}
void zip_stat_init(zip_stat_t* stat) {
  libzip().zip_stat_init(stat);
}
int zip_stat_index(zip_t* archive, zip_uint64_t index, zip_flags_t flags, zip_stat_t* stat) {
  return libzip().zip_stat_index(archive, index, flags, stat);
}

zip_file_t* zip_fopen(zip_t* archive, const char* name, zip_flags_t flags) {
  return libzip().zip_fopen(archive, name, flags);
}
zip_file_t* zip_fopen_index(zip_t* archive, zip_uint64_t index, zip_flags_t flags) {
  return libzip().zip_fopen_index(archive, index, flags);
}
zip_int64_t zip_fread(zip_file_t* file, void* buffer, zip_uint64_t length) {
  return libzip().zip_fread(file, buffer, length);
}
int zip_fclose(zip_file_t* file) {
  return libzip().zip_fclose(file);
}
const char* zip_file_strerror(zip_file_t* file) {
  return libzip().zip_file_strerror(file);
}

void zip_error_init(zip_error_t* error) {
  libzip().zip_error_init(error);
}
void zip_error_init_with_code(zip_error_t* error, int code) {
  libzip().zip_error_init_with_code(error, code);
}
void zip_error_fini(zip_error_t* error) {
  libzip().zip_error_fini(error);
}
const char* zip_error_strerror(zip_error_t* error) {
  return libzip().zip_error_strerror(error);
}

}  // extern "C"
