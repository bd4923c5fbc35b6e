#pragma once
// The plug-in download as the dialog runs it: one task at a time, its progress
// and result applied only while its generation is current.

namespace ui::overlays::dialogs::multiplayer {

struct MultiplayerDialogState;

// Cancels a running download, resets the progress and starts a new one.
void start_download(MultiplayerDialogState& state);
// Makes every later update of the running download stale and stops it.
void cancel_download(MultiplayerDialogState& state);

}  // namespace ui::overlays::dialogs::multiplayer
