#pragma once

#include <expected>
#include <filesystem>
#include <string>
#include <system_error>

namespace content::mods::remote {

// The SHA-512 of the file's contents as 128 lower-case hexadecimal characters,
// streamed in chunks; the I/O error when the file cannot be read.
[[nodiscard]] std::expected<std::string, std::error_code> sha512_file(
    const std::filesystem::path& path);

}  // namespace content::mods::remote
