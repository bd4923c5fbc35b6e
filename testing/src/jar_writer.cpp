#include <zip.h>

#include <cstdio>
#include <stdexcept>

#include "testing/fixtures.hpp"

namespace fs = std::filesystem;

namespace pelmo_testing {

JarWriter& JarWriter::add(std::string name, std::string bytes) {
  entries_.emplace_back(std::move(name), std::move(bytes));
  return *this;
}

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
    if (name.ends_with('/')) {
      zip_dir_add(archive, name.c_str(), ZIP_FL_ENC_UTF_8);
      continue;
    }
    zip_source_t* src = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    if (!src || zip_file_add(archive, name.c_str(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
      if (src) zip_source_free(src);
      zip_discard(archive);
      throw std::runtime_error("zip_file_add failed for " + name);
    }
  }
  if (zip_close(archive) < 0) {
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
