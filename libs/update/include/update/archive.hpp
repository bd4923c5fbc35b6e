#pragma once
// Unpacking a gzip-compressed tar archive into a directory, keeping the stored
// permission bits. Nothing is written outside the directory: absolute names,
// ".." and links that lead out of it are refused.

#include <expected>
#include <filesystem>
#include <string>

namespace update::archive {

// The error is the reason, for the caller's i/o error.
[[nodiscard]] std::expected<void, std::string> extract_tar_gz(const std::filesystem::path& archive,
                                                              const std::filesystem::path& into);

}  // namespace update::archive
