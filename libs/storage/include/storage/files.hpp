#pragma once
// Whole-file reads (atomic writes: shared/atomic_file.hpp).

#include <expected>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace storage {

// Reads a regular file whole (a directory fails with EISDIR).
std::expected<std::string, std::error_code> read_whole_file(const std::filesystem::path& path);

}  // namespace storage
