#pragma once
// Carries launch steps from the launch, its downloads and the game output
// watcher to one listener, passing on only steps that differ from the last.

#include <functional>
#include <memory>

#include "launch/step.hpp"
#include "shared/change_reporter.hpp"

namespace launch {

// Shared: the launch task, the download listeners and the watcher hold it.
using ProgressReporter = shared::ChangeReporter<LaunchStep>;

using SnapshotListener = download::DownloadProgressListener;

// Reports each snapshot of the game files check as a GameFiles step.
SnapshotListener files_progress_listener(std::shared_ptr<ProgressReporter> reporter);
// Reports each snapshot of the authlib-injector download as an AuthlibDownload step.
SnapshotListener progress_listener_kind1(std::shared_ptr<ProgressReporter> reporter);

}  // namespace launch
