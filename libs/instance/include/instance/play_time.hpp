#pragma once
// Play time of an instance, estimated from the game's own logs.

#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <string_view>

#include "instance/error.hpp"

namespace instance {

// Seconds between the first time stamp of one log and the last one later in
// the day; 0 when the file cannot be read whole (bad gzip, invalid UTF-8, ...).
// `latest.log` is plain text; every other file is read as gzip.
std::uint64_t log_span(const std::filesystem::path& file);

// The sum of the spans of every regular file in the `logs` directory of
// `instance_dir`, read in parallel. Io when `logs` cannot be listed.
[[nodiscard]] std::expected<std::uint64_t, Error> play_time_in(
    const std::filesystem::path& instance_dir);

// The same for the instance `id` under `instances_root`.
[[nodiscard]] std::expected<std::uint64_t, Error> play_time_from_logs(
    const std::filesystem::path& instances_root, std::string_view id);

// The value of a "[HH:MM:SS]" stamp at the start of a line, if it has one.
std::optional<std::uint32_t> line_stamp(std::string_view line);

}  // namespace instance
