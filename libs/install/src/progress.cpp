/*
 * Turns install stages into names and payload views, and adapts installer output and download
 * snapshots into stage reports. Output lines are trimmed and shortened before they reach the
 * reporter, while the two listener factories wrap snapshots unchanged in the matching stage.
 */
#include "install/progress.hpp"

#include "shared/utf8.hpp"

namespace install {

std::string_view to_name(InstallStage::Kind kind) {
  switch (kind) {
    case InstallStage::Kind::InstallModLoader:
      return "install_mod_loader";
    case InstallStage::Kind::DownloadInstaller:
      return "download_installer";
    case InstallStage::Kind::DownloadDeps:
      return "download_deps";
    case InstallStage::Kind::RunInstaller:
      return "run_installer";
    case InstallStage::Kind::Preparing:
      return "preparing";
    case InstallStage::Kind::GameFiles:
      return "game_files";
    case InstallStage::Kind::JavaRuntime:
      return "java_runtime";
  }
  return "unknown";
}

std::optional<download::ProgressSnapshot> InstallStage::snapshot() const {
  if (const auto* s = std::get_if<download::ProgressSnapshot>(&payload_)) return *s;
  return std::nullopt;
}

// The view points into this stage's own string, so it must not be used after the stage is changed
// or destroyed.
std::optional<std::string_view> InstallStage::text() const {
  if (const auto* s = std::get_if<std::string>(&payload_)) return std::string_view(*s);
  return std::nullopt;
}

namespace {

// The first `max` code points; the text is whole UTF-8 (shorter when it is not).
std::string_view first_chars(std::string_view text, std::size_t max) {
  std::size_t chars = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    auto byte = static_cast<unsigned char>(text[i]);
    if ((byte & 0xC0) == 0x80) continue;  // continuation byte
    // The count is compared before it grows. With max 2 and "aéb", 'a' and the first byte of 'é'
    // pass at 0 and 1, then 'b' meets 2 and the cut falls at byte 3, leaving 'é' whole.
    if (chars++ == max) return text.substr(0, i);
  }
  return text;
}

}  // namespace

void report_installer_output(const SharedReporter& reporter, std::string_view line) {
  std::string_view trimmed = shared::utf8::trim(line);
  if (trimmed.empty() || !reporter) return;
  reporter->report(
      InstallStage::run_installer(std::string(first_chars(trimmed, kInstallerLineChars))));
}

download::DownloadProgressListener installer_progress_listener(SharedReporter reporter) {
  // The listener owns the reporter it was given and calls it without a null test, so it must be
  // built with a reporter that is set.
  return [reporter = std::move(reporter)](const download::ProgressSnapshot& snapshot) {
    reporter->report(InstallStage::download_installer(snapshot));
  };
}

download::DownloadProgressListener deps_progress_listener(SharedReporter reporter) {
  return [reporter = std::move(reporter)](const download::ProgressSnapshot& snapshot) {
    reporter->report(InstallStage::download_deps(snapshot));
  };
}

}  // namespace install
