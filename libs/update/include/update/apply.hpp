#pragma once
// Putting a staged build in place of the running launcher, after the UI has
// ended. The new build takes effect at the next start.

#include <expected>
#include <filesystem>
#include <optional>
#include <string_view>

#include "update/context.hpp"
#include "update/error.hpp"

namespace update::apply {

// True when an update was put in place, false when there was nothing to apply.
[[nodiscard]] std::expected<bool, Error> apply_staged(const Context& context);

// Mode 0755.
[[nodiscard]] std::expected<void, Error> make_executable(const std::filesystem::path& path);

// The entry of `dir` itself (not of its folders) named exactly `name`, of any kind.
std::optional<std::filesystem::path> find_entry(const std::filesystem::path& dir,
                                                std::string_view name);

}  // namespace update::apply
