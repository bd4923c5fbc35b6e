#pragma once
// Putting a staged build in place of the running launcher, after the UI has
// ended. The new build takes effect at the next start. `pending.json` lies in
// a folder the user's programs may write, so nothing in it is trusted: the
// artifact is checked again against the release key's signature kept beside
// it, and only a launcher that may update itself applies it.

#include <expected>
#include <filesystem>
#include <optional>
#include <string_view>

#include "update/context.hpp"
#include "update/error.hpp"
#include "update/install.hpp"

namespace update::apply {

// True when an update was put in place, false when there was nothing to apply.
// The install form is the process's (`install::detect`).
[[nodiscard]] std::expected<bool, Error> apply_staged(const Context& context);
// The same for a launcher installed as `verdict` says.
[[nodiscard]] std::expected<bool, Error> apply_staged(const Context& context,
                                                      const install::Verdict& verdict);

// Mode 0755.
[[nodiscard]] std::expected<void, Error> make_executable(const std::filesystem::path& path);

// The entry of `dir` itself (not of its folders) named exactly `name`, of any kind.
std::optional<std::filesystem::path> find_entry(const std::filesystem::path& dir,
                                                std::string_view name);

}  // namespace update::apply
