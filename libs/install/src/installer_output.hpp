#pragma once
// Follows a running installer: its output lines become progress, one kind of
// line tells that it succeeded.

#include <expected>
#include <functional>
#include <string_view>

#include "install/error.hpp"
#include "install/progress.hpp"
#include "shared/process.hpp"

namespace install::detail {

struct InstallerOutcome {
  bool success_line = false;
  shared::process::ExitStatus status;

  bool succeeded() const { return success_line && status.success(); }
};

// Reads the output to its end and waits for the process. Each line is passed on
// with bytes that are not UTF-8 replaced and is cut at 64 KiB. A line (trimmed) for
// which `is_success` holds is logged at info level as `success_log`; every
// other line is logged at debug level and reported. Io when reading or
// waiting fails.
[[nodiscard]] std::expected<InstallerOutcome, Error> follow_installer(
    shared::process::Child& child, std::string_view log_target,
    const std::function<bool(std::string_view)>& is_success, std::string_view success_log,
    const SharedReporter& reporter);

}  // namespace install::detail
