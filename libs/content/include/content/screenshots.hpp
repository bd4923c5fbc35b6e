#pragma once

#include <expected>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "content/error.hpp"

namespace content {

// Full paths (invalid UTF-8 replaced) of the picture files in the instance's
// `screenshots` directory: regular files, links followed, whose extension is png,
// jpg, jpeg, gif, webp or bmp in any letter case; sorted byte-wise. `Io` when the
// directory cannot be read.
[[nodiscard]] std::expected<std::vector<std::string>, Error> list_screenshots(
    const std::filesystem::path& instances_root, std::string_view instance_id);

}  // namespace content
