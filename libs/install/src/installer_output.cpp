/*
 * Turns the output of a running installer into log lines and progress reports, and its end into an
 * `InstallerOutcome`. Both the success line and the exit status go into the outcome, since
 * `succeeded` asks for both.
 */
#include "installer_output.hpp"

#include "logging/log.hpp"
#include "shared/utf8.hpp"

namespace install::detail {

std::expected<InstallerOutcome, Error> follow_installer(
    shared::process::Child& child, std::string_view log_target,
    const std::function<bool(std::string_view)>& is_success, std::string_view success_log,
    const SharedReporter& reporter) {
  InstallerOutcome outcome;
  const auto pid = child.pid();
  auto read = shared::process::read_lines(child.stdout_pipe().get(), [&](std::string_view raw) {
    std::string_view line = shared::utf8::trim(raw);
    if (is_success(line)) {
      outcome.success_line = true;
      logging::info(log_target, "{}", success_log);
      // The success line is not passed to the reporter.
      return;
    }
    logging::debug(log_target, "[{}] {}", pid, line);
    report_installer_output(reporter, line);
  });
  if (!read) return std::unexpected(Error::io(read.error()));
  // Waiting comes after the output is drained: a child blocked on a full pipe would never exit.
  auto status = child.wait();
  if (!status) return std::unexpected(Error::io(status.error()));
  outcome.status = *status;
  return outcome;
}

}  // namespace install::detail
