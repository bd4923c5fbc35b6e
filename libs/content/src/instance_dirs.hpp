#pragma once
// Directories inside one instance, from names that come from the user interface.

#include <expected>
#include <filesystem>
#include <string_view>
#include <vector>

#include "content/error.hpp"

namespace content::detail {

// `instances_root`/`instance_id`/`sub`. An id that is not one plain path component
// ("", ".", "..", a "/" or NUL) would lead elsewhere and fails with `Io`.
[[nodiscard]] std::expected<std::filesystem::path, Error> instance_subdir(
    const std::filesystem::path& instances_root, std::string_view instance_id,
    std::string_view sub);

// The entries of that directory in the order the directory stream gives them;
// `Io` when it cannot be opened. An entry the stream reports as an error ends the
// list there.
[[nodiscard]] std::expected<std::vector<std::filesystem::path>, Error> instance_entries(
    const std::filesystem::path& instances_root, std::string_view instance_id,
    std::string_view sub);

// The regular files (links followed) of a directory in stream order; none when it
// cannot be read.
std::vector<std::filesystem::path> regular_files(const std::filesystem::path& dir);

// `Io` (invalid argument) unless the name is one plain path component.
[[nodiscard]] std::expected<void, Error> check_plain_name(std::string_view name);

}  // namespace content::detail
