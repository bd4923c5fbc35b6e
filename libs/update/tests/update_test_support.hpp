#pragma once
// Shared pieces of the self-update tests: key pairs and signatures made by the
// real `minisign` program, tar.gz archives, and a context over a test folder.

#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "update/context.hpp"

namespace update_testing {

// A key pair made with `minisign -G` in `dir`.
struct KeyPair {
  std::filesystem::path public_file;
  std::filesystem::path secret_file;
  std::string public_key;  // the Base64 line

  static KeyPair generate(const std::filesystem::path& dir, const std::string& name);
  // The signature file's text for `file` (`-S`, or `-S -l` for the legacy form).
  std::string sign(const std::filesystem::path& file, bool legacy = false) const;
  // Whether `minisign -V` accepts the signature text for the file.
  bool verifies(const std::filesystem::path& file, const std::string& signature) const;
};

struct TarEntry {
  enum class Type { File, Dir, Symlink, Hardlink } type = Type::File;
  std::string name;
  std::string bytes;  // file content
  mode_t mode = 0644;
  std::string link;  // symlink or hardlink target
};

// Writes a gzip-compressed tar archive (libarchive) of the entries in order.
void write_tar_gz(const std::filesystem::path& path, const std::vector<TarEntry>& entries);

// Environment lookups from a fixed table; every other name is unset.
update::EnvLookup env_table(std::vector<std::pair<std::string, std::string>> values);

}  // namespace update_testing
