#pragma once
// The steps of a game launch, as the launch view shows them.

#include <cstdint>
#include <optional>
#include <string_view>

#include "download/progress.hpp"

namespace launch {

// Where a download stands: done and total work, and whether the engine has
// moved from checking existing files to downloading.
using DownloadSnapshot = download::ProgressSnapshot;

class LaunchStep {
 public:
  // The numbers are part of the interface: the view treats kind 6 and up alike.
  enum class Kind : std::uint8_t {
    Preparing = 0,
    AuthlibDownload = 1,
    GameFiles = 2,
    GeneratingScript = 3,
    Spawned = 4,
    UserSet = 5,
    LwjglFound = 6,
    OpenAlReady = 7,
    GameStarted = 8,
  };

  static LaunchStep preparing() { return LaunchStep(Kind::Preparing); }
  static LaunchStep authlib_download(DownloadSnapshot s) { return {Kind::AuthlibDownload, s}; }
  static LaunchStep game_files(DownloadSnapshot s) { return {Kind::GameFiles, s}; }
  static LaunchStep generating_script() { return LaunchStep(Kind::GeneratingScript); }
  static LaunchStep spawned() { return LaunchStep(Kind::Spawned); }
  static LaunchStep user_set() { return LaunchStep(Kind::UserSet); }
  static LaunchStep lwjgl_found() { return LaunchStep(Kind::LwjglFound); }
  static LaunchStep open_al_ready() { return LaunchStep(Kind::OpenAlReady); }
  static LaunchStep game_started() { return LaunchStep(Kind::GameStarted); }

  Kind kind() const { return kind_; }
  int number() const { return static_cast<int>(kind_); }
  // Only AuthlibDownload and GameFiles carry one.
  const std::optional<DownloadSnapshot>& snapshot() const { return snapshot_; }

  // Same kind and, for the download steps, the same counters and flag.
  bool operator==(const LaunchStep&) const = default;

 private:
  explicit LaunchStep(Kind kind) : kind_(kind) {}
  LaunchStep(Kind kind, DownloadSnapshot snapshot) : kind_(kind), snapshot_(snapshot) {}

  Kind kind_;
  std::optional<DownloadSnapshot> snapshot_;
};

// The step's name in logs and tools, e.g. "game_files".
std::string_view to_name(LaunchStep::Kind kind);

}  // namespace launch
