#include "launch/progress.hpp"

namespace launch {

SnapshotListener files_progress_listener(std::shared_ptr<ProgressReporter> reporter) {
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
