/*
 * Turns launch steps into fixed names and wraps a progress reporter as a download listener. The
 * two listener makers differ only in the step they build from each snapshot.
 */
#include "launch/progress.hpp"

namespace launch {

// The switch has no default label, so compilers can warn about a missing kind; a value outside the
// enumerators yields "unknown".
std::string_view to_name(LaunchStep::Kind kind) {
  switch (kind) {
    case LaunchStep::Kind::Preparing:
      return "preparing";
    case LaunchStep::Kind::AuthlibDownload:
      return "authlib_download";
    case LaunchStep::Kind::GameFiles:
      return "game_files";
    case LaunchStep::Kind::GeneratingScript:
      return "generating_script";
    case LaunchStep::Kind::Spawned:
      return "spawned";
    case LaunchStep::Kind::UserSet:
      return "user_set";
    case LaunchStep::Kind::LwjglFound:
      return "lwjgl_found";
    case LaunchStep::Kind::OpenAlReady:
      return "open_al_ready";
    case LaunchStep::Kind::GameStarted:
      return "game_started";
  }
  return "unknown";
}

SnapshotListener files_progress_listener(std::shared_ptr<ProgressReporter> reporter) {
  // The closure owns a share of the reporter, keeping it alive as long as the listener.
  return [reporter = std::move(reporter)](const DownloadSnapshot& snapshot) {
    reporter->report(LaunchStep::game_files(snapshot));
  };
}

SnapshotListener progress_listener_kind1(std::shared_ptr<ProgressReporter> reporter) {
  return [reporter = std::move(reporter)](const DownloadSnapshot& snapshot) {
    reporter->report(LaunchStep::authlib_download(snapshot));
  };
}

}  // namespace launch
