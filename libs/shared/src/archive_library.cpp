// The archive library (tar and tar.gz: Java runtimes, update packages) is
// loaded when it is first called, not when the program starts: linked in, it
// and the dozen libraries it pulls in (XML, compressors, ACLs, ...) made every
// start-up wait for them, while the first archive is only unpacked after the
// window is up.
//
// This file defines the library's functions that the program calls; each one
// forwards to the loaded library's own. They are hidden, so the library's
// calls among its own functions never land here.

#include <inttypes.h>
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <sys/types.h>
#include <time.h>
#include <wchar.h>

#include "shared/loaded_library.hpp"

// The system headers come first: only the library's own declarations are hidden.
#pragma GCC visibility push(hidden)
#include <archive.h>
#include <archive_entry.h>
#pragma GCC visibility pop

namespace {

#define PELMO_ARCHIVE_FUNCTIONS(X)    \
  X(archive_entry_filetype)           \
  X(archive_entry_hardlink)           \
  X(archive_entry_pathname)           \
  X(archive_entry_set_hardlink)       \
  X(archive_entry_set_pathname)       \
  X(archive_entry_symlink)            \
  X(archive_error_string)             \
  X(archive_read_data_block)          \
  X(archive_read_free)                \
  X(archive_read_new)                 \
  X(archive_read_next_header)         \
  X(archive_read_open_filename)       \
  X(archive_read_support_filter_gzip) \
  X(archive_read_support_format_tar)  \
  X(archive_write_close)              \
  X(archive_write_data_block)         \
  X(archive_write_disk_new)           \
  X(archive_write_disk_set_options)   \
  X(archive_write_finish_entry)       \
  X(archive_write_free)               \
  X(archive_write_header)

PELMO_LOADED_TABLE(Archive, PELMO_ARCHIVE_FUNCTIONS);

const Archive& libarchive() {
  return shared::loaded::table<Archive>("libarchive.so.13", "archive library");
}

}  // namespace

extern "C" {

archive* archive_read_new() {
  return libarchive().archive_read_new();
}
int archive_read_support_filter_gzip(archive* reader) {
  return libarchive().archive_read_support_filter_gzip(reader);
}
int archive_read_support_format_tar(archive* reader) {
  return libarchive().archive_read_support_format_tar(reader);
}
int archive_read_open_filename(archive* reader, const char* path, size_t block_size) {
  return libarchive().archive_read_open_filename(reader, path, block_size);
}
int archive_read_next_header(archive* reader, archive_entry** entry) {
  return libarchive().archive_read_next_header(reader, entry);
}
int archive_read_data_block(archive* reader, const void** block, size_t* size, la_int64_t* offset) {
  return libarchive().archive_read_data_block(reader, block, size, offset);
}
int archive_read_free(archive* reader) {
  return libarchive().archive_read_free(reader);
}

archive* archive_write_disk_new() {
  return libarchive().archive_write_disk_new();
}
int archive_write_disk_set_options(archive* writer, int flags) {
  return libarchive().archive_write_disk_set_options(writer, flags);
}
int archive_write_header(archive* writer, archive_entry* entry) {
  return libarchive().archive_write_header(writer, entry);
}
la_ssize_t archive_write_data_block(archive* writer, const void* block, size_t size,
                                    la_int64_t offset) {
  return libarchive().archive_write_data_block(writer, block, size, offset);
}
int archive_write_finish_entry(archive* writer) {
  return libarchive().archive_write_finish_entry(writer);
}
int archive_write_close(archive* writer) {
  return libarchive().archive_write_close(writer);
}
int archive_write_free(archive* writer) {
  return libarchive().archive_write_free(writer);
}

const char* archive_error_string(archive* handle) {
  return libarchive().archive_error_string(handle);
}

mode_t archive_entry_filetype(archive_entry* entry) {
  return libarchive().archive_entry_filetype(entry);
}
const char* archive_entry_pathname(archive_entry* entry) {
  return libarchive().archive_entry_pathname(entry);
}
void archive_entry_set_pathname(archive_entry* entry, const char* path) {
  libarchive().archive_entry_set_pathname(entry, path);
}
const char* archive_entry_hardlink(archive_entry* entry) {
  return libarchive().archive_entry_hardlink(entry);
}
void archive_entry_set_hardlink(archive_entry* entry, const char* target) {
  libarchive().archive_entry_set_hardlink(entry, target);
}
const char* archive_entry_symlink(archive_entry* entry) {
  return libarchive().archive_entry_symlink(entry);
}

}  // extern "C"
