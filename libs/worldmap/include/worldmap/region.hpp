#pragma once
// Region files ("r.<x>.<z>.mca"): a table of 1,024 chunk locations in 4 KiB
// sectors, each chunk stored as a length, a compression kind and the payload.

#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>

#include "worldmap/error.hpp"

namespace worldmap::region {

inline constexpr std::uint32_t kMaxChunkLength = 255 * 4096;

// The file holding a chunk, and the chunk's entry in its location table.
std::string file_name(std::int32_t chunk_x, std::int32_t chunk_z);
int entry_index(std::int32_t chunk_x, std::int32_t chunk_z);

// The chunk's decompressed NBT bytes; nothing when the region file, the file's
// table or the entry is missing.
[[nodiscard]] std::expected<std::optional<std::string>, Error> read_chunk(
    const std::filesystem::path& region_dir, std::int32_t chunk_x, std::int32_t chunk_z);

}  // namespace worldmap::region
