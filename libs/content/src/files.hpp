#pragma once

#include <expected>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace content::detail {

// The whole file; the error of opening or reading it.
std::expected<std::string, std::error_code> read_whole_file(const std::filesystem::path& path);

// Writes through a temporary file in the same directory, flushed and renamed over
// the target, so that a crash never leaves half a file.
std::expected<void, std::error_code> write_file_atomically(const std::filesystem::path& path,
                                                           std::string_view bytes);

}  // namespace content::detail
