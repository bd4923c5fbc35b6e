/*
 * Builds zip archives with libzip. The add calls only queue entries in memory; write turns them
 * into a file, and bytes goes through a temporary file to return the same content. Repeated
 * entries are produced by a callback as libzip asks for data, so a huge one costs little memory.
 * The queue is left unchanged by writing, so one writer can write several times.
 */
#include <zip.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "testing/fixtures.hpp"

namespace fs = std::filesystem;

namespace pelmo_testing {
namespace {

// State of one generated entry, with position never above total. It belongs to the libzip source
// made from it, and ZIP_SOURCE_FREE deletes it.
struct RepeatSource {
  char byte;
  zip_uint64_t total;
  zip_uint64_t position = 0;
  zip_error_t error;
};

zip_int64_t repeat_callback(void* user, void* data, zip_uint64_t length, zip_source_cmd_t command) {
  auto* source = static_cast<RepeatSource*>(user);
  switch (command) {
    case ZIP_SOURCE_OPEN:
      // Each opening starts from the first byte again, so the source can be read more than once.
      source->position = 0;
      return 0;
    case ZIP_SOURCE_READ: {
      // Never runs past the end: with total 10, position 8 and length 4 it gives 2 bytes, and the
      // next call gives 0, which means the end.
      zip_uint64_t n = std::min(length, source->total - source->position);
      std::memset(data, source->byte, n);
      source->position += n;
      return static_cast<zip_int64_t>(n);
    }
    case ZIP_SOURCE_CLOSE:
      return 0;
    case ZIP_SOURCE_STAT: {
      auto* stat = static_cast<zip_stat_t*>(data);
      zip_stat_init(stat);
      stat->size = source->total;
      // libzip heeds only the fields flagged in valid, so the size would be ignored without this.
      stat->valid |= ZIP_STAT_SIZE;
      return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_ERROR:
      return zip_error_to_data(&source->error, data, length);
    case ZIP_SOURCE_FREE:
      zip_error_fini(&source->error);
      delete source;
      return 0;
    case ZIP_SOURCE_SUPPORTS:
      // The -1 ends the argument list. Seeking is not offered, so libzip reads the data in order.
      return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
                                            ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
    default:
      zip_error_set(&source->error, ZIP_ER_OPNOTSUPP, 0);
      return -1;
  }
}

}  // namespace

JarWriter& JarWriter::add_repeated(std::string name, char byte, std::uint64_t count) {
  repeated_.push_back({std::move(name), byte, count});
  return *this;
}

JarWriter& JarWriter::add(std::string name, std::string bytes) {
  entries_.emplace_back(std::move(name), std::move(bytes));
  return *this;
}

JarWriter& JarWriter::add_stored(std::string name, std::string bytes) {
  // Copied before add moves the name away. write looks entries up by name, so storing without
  // compression applies to any queued entry called the same.
  stored_.push_back(name);
  return add(std::move(name), std::move(bytes));
}

// Attributes come out in the map's key order, and the blank line closes the main section.
JarWriter& JarWriter::manifest(const std::map<std::string, std::string>& attributes) {
  std::string text = "Manifest-Version: 1.0\r\n";
  for (const auto& [k, v] : attributes) text += k + ": " + v + "\r\n";
  text += "\r\n";
  return add("META-INF/MANIFEST.MF", std::move(text));
}

void JarWriter::write(const fs::path& path) const {
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (!archive) throw std::runtime_error("zip_open failed for " + path.string());
  for (const auto& [name, bytes] : entries_) {
    // A name ending in a slash becomes a directory entry, and its bytes are ignored.
    if (name.ends_with('/')) {
      zip_dir_add(archive, name.c_str(), ZIP_FL_ENC_UTF_8);
      continue;
    }
    // The 0 leaves the buffer with entries_. libzip reads it only in zip_close, so the strings
    // must stay unchanged until then.
    zip_source_t* src = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    zip_int64_t index =
        src ? zip_file_add(archive, name.c_str(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) : -1;
    if (index < 0) {
      // The archive owns a source only once adding it has worked; before that it must be freed
      // here.
      if (src) zip_source_free(src);
      zip_discard(archive);
      throw std::runtime_error("zip_file_add failed for " + name);
    }
    if (std::find(stored_.begin(), stored_.end(), name) != stored_.end()) {
      zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    }
  }
  // Added after entries_ and with overwrite, so a repeated entry replaces a plain one of the same
  // name.
  for (const auto& entry : repeated_) {
    auto* state = new RepeatSource{entry.byte, entry.count};
    zip_error_init(&state->error);
    zip_source_t* src = zip_source_function(archive, repeat_callback, state);
    if (!src ||
        zip_file_add(archive, entry.name.c_str(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
      if (src) zip_source_free(src);
      zip_discard(archive);
      throw std::runtime_error("zip_file_add failed for " + entry.name);
    }
  }
  if (zip_close(archive) < 0) {
    // A failed zip_close leaves the archive open, so it still has to be discarded.
    zip_discard(archive);
    throw std::runtime_error("zip_close failed for " + path.string());
  }
}

std::string JarWriter::bytes() const {
  fs::path tmp = fs::temp_directory_path() /
                 ("jar-writer-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)) + ".jar");
  write(tmp);
  std::string out = read_file(tmp);
  fs::remove(tmp);
  return out;
}

}  // namespace pelmo_testing
