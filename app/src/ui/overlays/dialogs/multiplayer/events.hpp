#pragma once
// State reads, peer reads and plug-in events, applied to MultiplayerBridge.

#include <QObject>
#include <QPointer>

#include <memory>
#include <mutex>

#include "multiplayer/ravlet.hpp"

namespace ui::overlays::dialogs::multiplayer {

struct MultiplayerDialogState;

// The main window as the poll thread carries it: behind its own lock.
struct WindowHandle {
  std::mutex mutex;
  QPointer<QObject> window;
};

// The listener of the poll thread: posts each event to the UI loop and returns;
// there it is applied to `state` while that lives.
::multiplayer::PluginEventListener make_event_listener(std::shared_ptr<WindowHandle> handle,
                                                       std::weak_ptr<MultiplayerDialogState> state);

void spawn_state_read(MultiplayerDialogState& state);
void spawn_peer_read(MultiplayerDialogState& state);
// (Re)starts or stops the peer timer after a state or peer update.
void schedule_peer_refresh(MultiplayerDialogState& state);
void apply_event(MultiplayerDialogState& state, const ::multiplayer::PluginEvent& event);

}  // namespace ui::overlays::dialogs::multiplayer
