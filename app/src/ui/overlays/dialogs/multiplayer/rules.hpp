#pragma once
// The multiplayer dialog's pure rules: what an event, a state read, a peer
// list or a progress snapshot changes, and how often peers are read.

#include <QString>

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include "download/progress.hpp"
#include "multiplayer/error.hpp"
#include "multiplayer/library.hpp"
#include "ui/models/records.hpp"

namespace ui::overlays::dialogs::multiplayer {

// What one plug-in event does to the dialog. Members left empty change nothing.
struct EventEffect {
  std::optional<QString> state;
  std::optional<QString> room_code;
  std::optional<QString> url;
  struct Problem {
    int code = 0;
    QString message;
  };
  std::optional<Problem> problem;  // also sets the state "exception"
  bool read_state = false;         // a state read follows
};
EventEffect event_effect(const ::multiplayer::PluginEvent& event);

// What a state read changes: state and room always, the rest when present.
struct StateEffect {
  QString state;
  QString room_code;
  std::optional<std::vector<models::PeerRow>> players;
  std::optional<QString> url;
  std::optional<EventEffect::Problem> problem;
};
StateEffect state_effect(const ::multiplayer::PluginSessionState& state);

struct PeersEffect {
  std::vector<models::SessionRowA> rows;
  bool has_local_peer = false;
  int network_type = -1;  // of the last local row
};
PeersEffect peers_effect(const std::vector<::multiplayer::PeerInfo>& peers);

// The peer timer's period while the room is up; nothing stops the timer.
std::optional<std::chrono::seconds> peer_refresh_period(const QString& state, bool has_local_peer,
                                                        int network_type);

// The dialog's six download values for one progress snapshot (texts aside).
struct DownloadView {
  QString state;
  bool indeterminate = true;
  std::uint64_t received = 0;
  std::uint64_t total = 0;
  bool operator==(const DownloadView&) const = default;
};
DownloadView download_view(const download::ProgressSnapshot& snapshot);

// The reason a failed download shows under its status line.
QString download_failure_text(const ::multiplayer::Error& error);

}  // namespace ui::overlays::dialogs::multiplayer
