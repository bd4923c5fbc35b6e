#pragma once

#include <expected>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace content::detail {

// The whole file; the error of opening or reading it.
std::expected<std::string, std::error_code> read_whole_file(const std::filesystem::path& path);

}  // namespace content::detail
