#pragma once
// Whole-file reads and crash-safe writes.

#include <expected>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace storage {

enum class FileMode {
  Default,    // 0666 less the process umask
  OwnerOnly,  // exactly 0600: files that hold tokens
};

// Writes `bytes` to a new file beside `path`, flushes it to disk and renames it
// over `path`, so a crash or a full disk leaves either the old or the new file
// whole. A symbolic link at `path` is followed and its target replaced. The
// parent directory must exist.
std::expected<void, std::error_code> write_file_atomically(const std::filesystem::path& path,
                                                           std::string_view bytes,
                                                           FileMode mode = FileMode::Default);

// Reads a regular file whole (a directory fails with EISDIR).
std::expected<std::string, std::error_code> read_whole_file(const std::filesystem::path& path);

}  // namespace storage
