#pragma once
// Installation progress: the stages an installation goes through and the
// shared reporter that passes each change on to one listener.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "download/progress.hpp"
#include "shared/change_reporter.hpp"

namespace install {

class InstallStage {
 public:
  // The numbers are part of the interface.
  enum class Kind : std::uint8_t {
    InstallModLoader = 0,
    DownloadInstaller = 1,
    DownloadDeps = 2,
    RunInstaller = 3,
    Preparing = 4,
    GameFiles = 5,
    JavaRuntime = 6,
  };

  static InstallStage install_mod_loader() { return InstallStage(Kind::InstallModLoader, {}); }
  static InstallStage download_installer(download::ProgressSnapshot s) {
    return InstallStage(Kind::DownloadInstaller, s);
  }
  static InstallStage download_deps(download::ProgressSnapshot s) {
    return InstallStage(Kind::DownloadDeps, s);
  }
  static InstallStage run_installer(std::string line) {
    return InstallStage(Kind::RunInstaller, std::move(line));
  }
  static InstallStage preparing() { return InstallStage(Kind::Preparing, {}); }
  static InstallStage game_files(download::ProgressSnapshot s) {
    return InstallStage(Kind::GameFiles, s);
  }
  static InstallStage java_runtime(download::ProgressSnapshot s) {
    return InstallStage(Kind::JavaRuntime, s);
  }

  Kind kind() const { return kind_; }
  int number() const { return static_cast<int>(kind_); }
  // The download stages carry one.
  std::optional<download::ProgressSnapshot> snapshot() const;
  // RunInstaller carries one.
  std::optional<std::string_view> text() const;

  // Same kind and equal payloads.
  bool operator==(const InstallStage&) const = default;

 private:
  using Payload = std::variant<std::monostate, download::ProgressSnapshot, std::string>;
  InstallStage(Kind kind, Payload payload) : kind_(kind), payload_(std::move(payload)) {}

  Kind kind_;
  Payload payload_;
};

// The stage's name in logs and tools, e.g. "download_deps".
std::string_view to_name(InstallStage::Kind kind);

// Shared by the installation steps and their download listeners; passes a
// stage on only when it differs from the one passed on last.
using ProgressReporter = shared::ChangeReporter<InstallStage>;
using SharedReporter = std::shared_ptr<ProgressReporter>;

// Installer lines are shown at most this many characters long.
inline constexpr std::size_t kInstallerLineChars = 200;

// Reports one line of an installer's output as RunInstaller: trimmed of white
// space, cut to its first 200 characters; a blank line reports nothing.
void report_installer_output(const SharedReporter& reporter, std::string_view line);

// Download listeners that wrap each snapshot as DownloadInstaller or DownloadDeps.
download::DownloadProgressListener installer_progress_listener(SharedReporter reporter);
download::DownloadProgressListener deps_progress_listener(SharedReporter reporter);

}  // namespace install
