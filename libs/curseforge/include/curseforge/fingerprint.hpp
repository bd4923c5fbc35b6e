#pragma once
// The CurseForge file fingerprint: 32-bit MurmurHash2 with seed 1 over the file's
// bytes without tab, line feed, carriage return and space.

#include <cstdint>
#include <expected>
#include <filesystem>
#include <string>

#include "curseforge/error.hpp"

namespace curseforge {

// Removes the whitespace bytes in place, then hashes what is left.
std::uint32_t fingerprint(std::string& bytes);

// The fingerprint of a whole file; `Io` when it cannot be read.
[[nodiscard]] std::expected<std::uint32_t, Error> file_fingerprint(
    const std::filesystem::path& path);

}  // namespace curseforge
