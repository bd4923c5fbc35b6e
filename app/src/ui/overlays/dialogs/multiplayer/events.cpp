#include "ui/overlays/dialogs/multiplayer/events.hpp"

#include "logging/log.hpp"
#include "support/ui/post.hpp"
#include "ui/overlays/dialogs/multiplayer/controller.hpp"
#include "ui/overlays/dialogs/multiplayer/multiplayer_bridge.hpp"
#include "ui/overlays/dialogs/multiplayer/rules.hpp"

namespace ui::overlays::dialogs::multiplayer {
namespace {

constexpr std::string_view kEventsTarget = "multiplayer";

globals::MultiplayerBridge& events_bridge() {
  return globals::MultiplayerBridge::get();
}

void show_problem(const EventEffect::Problem& problem) {
  events_bridge().set_has_error(true);
  events_bridge().set_error_code(problem.code);
  events_bridge().set_error_message(problem.message);
}

// Replies hold the state weakly: once the dialog's controller ended they do nothing.
void with_state(const std::weak_ptr<MultiplayerDialogState>& weak,
                const std::function<void(MultiplayerDialogState&)>& job) {
  if (const auto state = weak.lock()) job(*state);
}

}  // namespace

::multiplayer::PluginEventListener make_event_listener(
    std::shared_ptr<WindowHandle> handle, std::weak_ptr<MultiplayerDialogState> state) {
  return [handle, state](const ::multiplayer::PluginEvent& event) {
    QPointer<QObject> window;
    {
      std::lock_guard lock(handle->mutex);
      window = handle->window;
    }
    support::ui::post(window, [state, event] {
      with_state(state, [&](MultiplayerDialogState& shown) { apply_event(shown, event); });
    });
  };
}

void apply_event(MultiplayerDialogState& state, const ::multiplayer::PluginEvent& event) {
  const EventEffect effect = event_effect(event);
  if (effect.problem) show_problem(*effect.problem);
  if (effect.state) events_bridge().set_session_state(*effect.state);
  if (effect.room_code) events_bridge().set_room_code(*effect.room_code);
  if (effect.url) events_bridge().set_url(*effect.url);
  if (effect.read_state) spawn_state_read(state);
}

void spawn_state_read(MultiplayerDialogState& state) {
  auto session = state.session;
  QPointer<QObject> window = state.window;
  support::runtime::spawn([session, window, weak = state.weak_from_this()](std::stop_token) {
    auto read = ::multiplayer::read_state(*session);
    if (!read) {
      logging::warn(kEventsTarget, "failed to read the session state: {}", read.error().message());
      return;
    }
    support::ui::post(window, [weak, effect = state_effect(*read), version = read->version] {
      with_state(weak, [&](MultiplayerDialogState& state) {
        // Reads overlap: a late one must not undo a newer state.
        if (version < state.newest_version) return;
        state.newest_version = version;
        events_bridge().set_session_state(effect.state);
        events_bridge().set_room_code(effect.room_code);
        if (effect.players) events_bridge().peers().set_rows(*effect.players);
        if (effect.url) events_bridge().set_url(*effect.url);
        if (effect.problem) show_problem(*effect.problem);
        schedule_peer_refresh(state);
      });
    });
  });
}

void spawn_peer_read(MultiplayerDialogState& state) {
  auto session = state.session;
  QPointer<QObject> window = state.window;
  auto ticket = state.peer_reads.bump();
  support::runtime::spawn(
      [session, window, ticket, weak = state.weak_from_this()](std::stop_token) {
        // A failed read shows as an empty list.
        auto peers = ::multiplayer::query_peers(*session);
        auto effect = peers_effect(peers ? *peers : std::vector<::multiplayer::PeerInfo>{});
        support::ui::post_result(window, ticket, [weak, effect = std::move(effect)] {
          with_state(weak, [&](MultiplayerDialogState& state) {
            events_bridge().session_list().set_rows(effect.rows);
            events_bridge().set_has_local_peer(effect.has_local_peer);
            events_bridge().set_nat_type(effect.network_type);
            schedule_peer_refresh(state);
          });
        });
      });
}

void schedule_peer_refresh(MultiplayerDialogState& state) {
  auto period = peer_refresh_period(events_bridge().session_state(),
                                    events_bridge().has_local_peer(), events_bridge().nat_type());
  if (!period) {
    state.peer_timer->stop();
    return;
  }
  state.peer_timer->start(std::chrono::duration_cast<std::chrono::milliseconds>(*period));
}

}  // namespace ui::overlays::dialogs::multiplayer
