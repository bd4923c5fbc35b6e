#include "ui/overlays/dialogs/multiplayer/controller.hpp"

#include "logging/log.hpp"
#include "multiplayer/room_code.hpp"
#include "shared/utf8.hpp"
#include "ui/area_wiring.hpp"
#include "ui/overlays/dialogs/multiplayer/events.hpp"
#include "ui/overlays/dialogs/multiplayer/library.hpp"
#include "ui/overlays/dialogs/multiplayer/multiplayer_bridge.hpp"
#include "ui/services/app_config/desktop.hpp"

namespace ui::overlays::dialogs::multiplayer {
namespace {

constexpr std::string_view kTarget = "multiplayer";

using Weak = std::weak_ptr<MultiplayerDialogState>;

globals::MultiplayerBridge& bridge() {
  return globals::MultiplayerBridge::get();
}

// Runs a handler's body only while the state and the window still exist.
template <typename Body>
std::function<void()> handler(const Weak& weak, Body body) {
  return [weak, body] {
    const auto state = weak.lock();
    if (!state || state->window.isNull()) return;
    body(*state);
  };
}

void open_requested(MultiplayerDialogState& state) {
  auto session = state.session;
  support::runtime::spawn([session, window = state.window](std::stop_token) {
    const bool installed = usecases::multiplayer::check_library(*session).has_value();
    support::ui::post(window, [installed] {
      bridge().set_page(installed ? QStringLiteral("multiplayerManager")
                                  : QStringLiteral("downloadDescription"));
      bridge().set_dialog_open(true);
    });
  });
}

void create_room(MultiplayerDialogState& state) {
  const std::string name = state.player_name ? state.player_name() : std::string();
  bridge().set_has_error(false);
  support::runtime::spawn([session = state.session, name](std::stop_token) {
    if (auto result = usecases::multiplayer::host_room(*session, name); !result) {
      logging::error(kTarget, "failed to create a room: {}", result.error().message());
    }
  });
}

void join_room(MultiplayerDialogState& state) {
  const std::string typed = bridge().invite_code().toStdString();
  const std::string code(shared::utf8::trim(typed));
  if (code.empty()) return;
  const std::string name = state.player_name ? state.player_name() : std::string();
  bridge().set_has_error(false);
  support::runtime::spawn(
      [session = state.session, window = state.window, code, name](std::stop_token) {
        if (auto result = usecases::multiplayer::join_room(*session, code, name); !result) {
          logging::error(kTarget, "failed to join a room: {}", result.error().message());
          return;
        }
        support::ui::post(window, [] { bridge().set_guest_code_input(false); });
      });
}

void reset_to_waiting(MultiplayerDialogState& state) {
  support::runtime::spawn([session = state.session, window = state.window,
                           weak = state.weak_from_this()](std::stop_token) {
    if (auto result = usecases::multiplayer::leave_room(*session); !result) {
      logging::error(kTarget, "failed to leave the room: {}", result.error().message());
      return;
    }
    support::ui::post(window, [weak] {
      const auto state = weak.lock();
      if (!state) return;
      state->peer_reads.retire();  // the left room's peers are not shown again
      bridge().set_session_state(QStringLiteral("waiting"));
      bridge().set_room_code(QString());
      bridge().peers().set_rows({});
      bridge().session_list().set_rows({});
      bridge().set_has_local_peer(false);
      bridge().set_nat_type(-1);
      bridge().set_url(QString());
      bridge().set_has_error(false);
      state->peer_timer->stop();
    });
  });
}

void copy_room_code(MultiplayerDialogState& state) {
  if (!state.copy_text) return;
  auto copied = state.copy_text(bridge().room_code().toStdString());
  if (!copied) {
    logging::warn(kTarget, "failed to write to the clipboard: {}", copied.error());
    return;  // "Copied!" only after a copy that worked
  }
  bridge().set_code_copied(true);
}

}  // namespace

MultiplayerController::MultiplayerController(const Wiring& wiring, PlayerName player_name)
    : MultiplayerController(QPointer<QObject>(wiring.window.data()),
                            usecases::multiplayer::PluginSource::for_build(
                                wiring.app.paths.native_dir, wiring.app.endpoints,
                                usecases::multiplayer::kDefaultOrganisation, wiring.app.http),
                            std::move(player_name)) {}

MultiplayerController::MultiplayerController(QPointer<QObject> window,
                                             usecases::multiplayer::PluginSource source,
                                             PlayerName player_name) {
  auto handle = std::make_shared<WindowHandle>();
  handle->window = window;
  auto state = std::make_shared<MultiplayerDialogState>();
  state->window = window;
  state->session = std::make_shared<::multiplayer::PluginSession>(
      usecases::multiplayer::make_loader(source), make_event_listener(handle, state));
  state->source = std::move(source);
  state->player_name = std::move(player_name);
  state->copy_text = [](std::string_view value) -> std::expected<void, std::string> {
    if (auto copied = services::app_config::copy_to_toolkit_clipboard(value); !copied) {
      return std::unexpected(copied.error().text());
    }
    return {};
  };
  // The timers go with the state, and their connections with them.
  MultiplayerDialogState* own = state.get();
  state->peer_timer = std::make_unique<QTimer>();
  QObject::connect(state->peer_timer.get(), &QTimer::timeout, [own] {
    if (!own->window.isNull()) spawn_peer_read(*own);
  });
  state->finish_timer = std::make_unique<QTimer>();
  state->finish_timer->setSingleShot(true);
  QObject::connect(state->finish_timer.get(), &QTimer::timeout, [own] {
    if (!own->window.isNull()) bridge().set_page(QStringLiteral("multiplayerManager"));
  });
  const bool accepts_plugin = !state->source.expected_digest.empty();
  state_ = std::move(state);

  const Weak weak = state_;
  auto& b = bridge();
  b.set_rooms_available(accepts_plugin);
  b.on_open_requested(handler(weak, open_requested));
  b.on_read_session_state([weak] {
    const auto state = weak.lock();
    if (!state || state->monitoring_started) return;
    state->monitoring_started = true;
    if (!state->window.isNull()) spawn_state_read(*state);
  });
  b.on_create_room(handler(weak, create_room));
  b.on_join_room(handler(weak, join_room));
  b.on_reset_to_waiting(handler(weak, reset_to_waiting));
  b.on_copy_room_code(handler(weak, copy_room_code));
  b.on_invite_code_edited(handler(weak, [](MultiplayerDialogState&) {
    bridge().set_invite_code_flag(
        ::multiplayer::room_code::is_valid(bridge().invite_code().toStdString()));
  }));
  b.on_start_download(handler(weak, start_download));
  b.on_stop_download([weak] {
    const auto state = weak.lock();
    if (!state) return;
    cancel_download(*state);  // before the window check: a stop always stops
    if (state->window.isNull()) return;
    bridge().set_page(QStringLiteral("downloadDescription"));
    bridge().set_dialog_open(false);
  });
  b.on_close(handler(weak, [](MultiplayerDialogState&) { bridge().set_dialog_open(false); }));
  b.on_show_download_page(handler(weak, [](MultiplayerDialogState&) {
    bridge().set_page(QStringLiteral("downloadDescription"));
    bridge().set_dialog_open(true);
  }));
}

MultiplayerController::~MultiplayerController() {
  shutdown();
}

void MultiplayerController::open_dialog() {
  if (state_ && !state_->window.isNull()) open_requested(*state_);
}

void MultiplayerController::shutdown() {
  if (!state_) return;
  ::multiplayer::shutdown_plugin(*state_->session);
  cancel_download(*state_);
  state_->peer_timer->stop();
  state_->finish_timer->stop();
  // The state goes now: a task's late reply finds nothing.
  state_.reset();
}

}  // namespace ui::overlays::dialogs::multiplayer
