#include "launch/progress.hpp"

namespace launch {

std::shared_ptr<ProgressReporter> ProgressReporter::create(Listener listener) {
  return std::shared_ptr<ProgressReporter>(new ProgressReporter(std::move(listener)));
}

void ProgressReporter::report(LaunchStep step) {
  std::lock_guard lock(mutex_);
  if (broken_ || last_ == step) return;
  last_ = step;
  try {
    listener_(std::move(step));
  } catch (...) {
    broken_ = true;
  }
}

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
