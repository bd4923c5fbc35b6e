#pragma once
// Carries launch steps from the launch, its downloads and the game output
// watcher to one listener, passing on only steps that differ from the last.

#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "launch/step.hpp"

namespace launch {

class ProgressReporter {
 public:
  using Listener = std::function<void(LaunchStep)>;

  // Shared: the launch task, the download listeners and the watcher hold it.
  static std::shared_ptr<ProgressReporter> create(Listener listener);

  // Callable from any thread. The listener runs under the reporter's lock, so
  // it must return promptly and must not report to this reporter. A listener
  // that throws silences the reporter for good; nothing reaches the caller.
  void report(LaunchStep step);

 private:
  explicit ProgressReporter(Listener listener) : listener_(std::move(listener)) {}

  Listener listener_;
  std::mutex mutex_;
  std::optional<LaunchStep> last_;
  bool broken_ = false;
};

using SnapshotListener = download::DownloadProgressListener;

// Reports each snapshot of the game files check as a GameFiles step.
SnapshotListener files_progress_listener(std::shared_ptr<ProgressReporter> reporter);
// Reports each snapshot of the authlib-injector download as an AuthlibDownload step.
SnapshotListener progress_listener_kind1(std::shared_ptr<ProgressReporter> reporter);

}  // namespace launch
