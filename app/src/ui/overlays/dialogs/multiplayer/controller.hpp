#pragma once
// The multiplayer dialog's controller: the handlers of MultiplayerBridge, the
// tasks they start, the jobs that bring results back, and the two timers.
// Every bridge write happens on the UI thread.

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <cstdint>
#include <expected>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "multiplayer/ravlet.hpp"
#include "support/runtime/runtime.hpp"
#include "support/ui/post.hpp"
#include "usecases/multiplayer/multiplayer.hpp"

namespace ui {
struct Wiring;
}

namespace ui::overlays::dialogs::multiplayer {

inline constexpr int kFinishDelayMs = 500;

// The controller's state; the handlers and the replies hold it weakly, the
// timers it owns reach it directly.
struct MultiplayerDialogState : std::enable_shared_from_this<MultiplayerDialogState> {
  QPointer<QObject> window;
  usecases::multiplayer::PluginSource source;
  std::shared_ptr<::multiplayer::PluginSession> session;
  support::ui::RequestGeneration download_generation;
  // The peer list reads: the newest one wins, and leaving the room drops them all.
  support::ui::RequestGeneration peer_reads;
  std::unique_ptr<QTimer> peer_timer;
  std::unique_ptr<QTimer> finish_timer;
  support::runtime::TaskHandle download_task;
  bool monitoring_started = false;
  // The newest state version shown; an older read arriving late is dropped.
  std::uint64_t newest_version = 0;
  // Puts the room code on the clipboard (the toolkit's own); the reason when it did not.
  std::function<std::expected<void, std::string>(std::string_view)> copy_text;
  // The name the player hosts and joins rooms under (the current account's); unset: none.
  std::function<std::string()> player_name;
};

// The dialog's controller: the state and the handlers of MultiplayerBridge,
// while this lives.
class MultiplayerController {
 public:
  // The name the player hosts and joins rooms under, which the game view knows.
  using PlayerName = std::function<std::string()>;

  // The program's: the plug-in of this build in the launcher's native folder.
  MultiplayerController(const Wiring& wiring, PlayerName player_name);
  // Creates the session and the state and registers the handlers, in order.
  // Nothing loads the plug-in yet.
  MultiplayerController(QPointer<QObject> window, usecases::multiplayer::PluginSource source,
                        PlayerName player_name);
  ~MultiplayerController();
  MultiplayerController(const MultiplayerController&) = delete;
  MultiplayerController& operator=(const MultiplayerController&) = delete;

  // The dialog's state; null once shut down.
  MultiplayerDialogState* state() const { return state_.get(); }

  // Opens the dialog on the page the plug-in's presence calls for.
  void open_dialog();

  // Exit: stops the poll thread and destroys the plug-in handle (when the
  // plug-in was loaded), then stops the timers and the download and drops
  // the state. The later replies do nothing.
  void shutdown();

 private:
  std::shared_ptr<MultiplayerDialogState> state_;
};

}  // namespace ui::overlays::dialogs::multiplayer
