#include "ui/overlays/dialogs/multiplayer/library.hpp"

#include "logging/log.hpp"
#include "support/ui/post.hpp"
#include "ui/overlays/dialogs/multiplayer/controller.hpp"
#include "ui/overlays/dialogs/multiplayer/multiplayer_bridge.hpp"
#include "ui/overlays/dialogs/multiplayer/rules.hpp"
#include "ui/services/format_byte_size.hpp"

namespace ui::overlays::dialogs::multiplayer {
namespace {

constexpr std::string_view kLibraryTarget = "multiplayer";

globals::MultiplayerBridge& library_bridge() {
  return globals::MultiplayerBridge::get();
}

void show_progress(const DownloadView& view, const QString& received_text,
                   const QString& total_text) {
  library_bridge().set_download_stage(view.state);
  library_bridge().set_download_indeterminate(view.indeterminate);
  library_bridge().set_download_progress(static_cast<float>(view.received));
  library_bridge().set_download_total(static_cast<float>(view.total));
  library_bridge().set_download_received_text(received_text);
  library_bridge().set_download_total_text(total_text);
}

// The page then offers to try again; the bar stops running.
void show_failure(const QString& reason) {
  library_bridge().set_download_stage(QStringLiteral("failed"));
  library_bridge().set_download_indeterminate(false);
  library_bridge().set_download_error(reason);
}

QString byte_text(std::uint64_t bytes) {
  return QString::fromStdString(services::format_byte_size(bytes));
}

}  // namespace

void cancel_download(MultiplayerDialogState& state) {
  state.download_generation.retire();
  state.download_task.stop();
  state.download_task = {};
}

void start_download(MultiplayerDialogState& state) {
  cancel_download(state);
  const auto ticket = state.download_generation.bump();
  library_bridge().set_download_error(QString());
  show_progress({QStringLiteral("prepare"), true, 0, 0}, QString(), QString());
  QPointer<QObject> window = state.window;
  auto listener = [window, ticket](const download::ProgressSnapshot& snapshot) {
    const DownloadView view = download_view(snapshot);
    support::ui::post_result(
        window, ticket, [view, received = byte_text(view.received), total = byte_text(view.total)] {
          show_progress(view, received, total);
        });
  };
  state.download_task =
      support::runtime::spawn_blocking_task([source = state.source, window, ticket, listener,
                                             weak = state.weak_from_this()](std::stop_token stop) {
        auto result = usecases::multiplayer::download_plugin(source, listener, stop);
        if (!result) {
          logging::error(kLibraryTarget, "failed to download the library: {}",
                         result.error().message());
        }
        const QString reason = result ? QString() : download_failure_text(result.error());
        support::ui::post_result(window, ticket, [weak, ok = result.has_value(), reason] {
          const auto state = weak.lock();
          if (!state) return;
          if (!ok) {
            show_failure(reason);
            return;
          }
          library_bridge().set_download_stage(QStringLiteral("finished"));
          library_bridge().set_download_indeterminate(false);
          library_bridge().set_download_progress(library_bridge().download_total());
          library_bridge().set_download_received_text(library_bridge().download_total_text());
          state->finish_timer->start(kFinishDelayMs);
        });
      });
}

}  // namespace ui::overlays::dialogs::multiplayer
