/*
 * Loads the plug-in on demand, polls it on a thread and shuts both down once. Every room operation
 * goes through `start_session`, which returns the stored plug-in or loads it and starts
 * `poll_loop`. The loop hands events to the listener, and the session shares the stop flag and the
 * watermark with it through `Shared`. `shutdown_plugin` sets the stop flag before it takes out the
 * thread and the plug-in, and the starts test that flag again under the same mutexes, so neither
 * slips past the shutdown.
 */
#include "multiplayer/ravlet.hpp"

#include <utility>

#include "logging/log.hpp"

namespace multiplayer {
namespace {

constexpr std::string_view kTarget = "multiplayer";
constexpr std::string_view kRoomTarget = "multiplayer::ravlet";

// "version" of a state event, when it is an unsigned integer.
std::optional<std::uint64_t> event_version(const PluginEvent& event) {
  // Only events of kind 0 carry a version here. A payload with "version" 12 gives 12; -1, 1.5 or
  // the string "12" give nothing, and no exception is thrown.
  if (event.kind != 0 || !event.payload.is_object()) return std::nullopt;
  auto it = event.payload.find("version");
  if (it == event.payload.end() || !it->is_number_unsigned()) return std::nullopt;
  return it->get<std::uint64_t>();
}

}  // namespace

// `Shared` is held by shared pointer because the poll thread owns a reference too. The listener is
// set before that thread can exist and is not replaced later.
PluginSession::PluginSession(library::Loader loader, PluginEventListener listener)
    : loader_(std::move(loader)), shared_(std::make_shared<Shared>()) {
  shared_->listener = std::move(listener);
}

PluginSession::~PluginSession() {
  // A session dropped without its shutdown must not leave the poll thread running.
  shutdown_plugin(*this);
}

std::uint64_t PluginSession::watermark() const {
  std::lock_guard lock(shared_->watermark_mutex);
  return shared_->watermark;
}

// Static, with its own references to the plug-in and `Shared`, so it never touches the session
// object.
void PluginSession::poll_loop(std::shared_ptr<library::LoadedPlugin> plugin,
                              std::shared_ptr<Shared> shared) {
  int idle_rounds = 0;
  while (!shared->stop.load()) {
    // Drain every pending event before the pause.
    for (;;) {
      auto event = plugin->poll_event();
      if (!event) {
        // An error ends only this drain; the thread goes on and asks again after the pause.
        logging::error(kTarget, "Pelmo Ravlet poll_event failed: {}", event.error().message());
        break;
      }
      if (!*event) break;
      if (auto version = event_version(**event)) {
        std::lock_guard lock(shared->watermark_mutex);
        // The watermark only rises: after version 7, an event of version 6 leaves it at 7 but is
        // still handed to the listener.
        if (*version > shared->watermark) shared->watermark = *version;
      }
      shared->listener(**event);
      // Tested after each event, so a steady stream of events cannot hold up the shutdown.
      if (shared->stop.load()) break;
    }
    // Every round counts, with or without events. Five rounds of 100 ms make a state read about
    // every half second.
    if (++idle_rounds >= kIdleRoundsPerStateRead) {
      idle_rounds = 0;
      if (auto state = plugin->get_state()) {
        // Reported under the lock, so a concurrent event of the same version
        // cannot slip in between the check and the call.
        std::lock_guard lock(shared->watermark_mutex);
        // Fills in for a state change no event reported: at watermark 7, a state of version 7 is
        // old news, while version 8 produces an event.
        if (state->version > shared->watermark) {
          shared->watermark = state->version;
          // Shaped like a state event of the plug-in: kind 0 with "state" and "version" in the
          // payload, and event id 0.
          PluginEvent made_up{{{"state", state->state}, {"version", state->version}}, 0, 0};
          shared->listener(made_up);
        }
      }
    }
    std::unique_lock lock(shared->wake_mutex);
    // Sleeps for the interval, but the shutdown's notify ends the pause early.
    shared->wake.wait_for(lock, kPollInterval, [&] { return shared->stop.load(); });
  }
}

std::expected<std::shared_ptr<library::LoadedPlugin>, Error> start_session(PluginSession& session) {
  if (session.shared_->stop.load()) return std::unexpected(Error::plugin(kStatusShuttingDown));
  {
    std::lock_guard lock(session.loaded_mutex_);
    if (session.loaded_) return session.loaded_;
  }
  // Loading runs without a lock: two starts may both load; one result stays.
  auto loaded = session.loader_.load();
  if (!loaded) return std::unexpected(loaded.error());
  std::shared_ptr<library::LoadedPlugin> stored;
  {
    std::lock_guard lock(session.loaded_mutex_);
    // Looked at again because loading took time: another start may have stored its plug-in, or a
    // shutdown may have begun. In the second case `stored` is normally null.
    if (session.loaded_ || session.shared_->stop.load()) {
      stored = session.loaded_;
    } else {
      session.loaded_ = *loaded;
      stored = *loaded;
    }
  }
  // This start lost the race, so its own copy is destroyed; the caller gets the winner's plug-in,
  // or "shutting down" if there is none.
  if (stored != *loaded) {
    (*loaded)->destroy(kDestroyWait);
    if (!stored) return std::unexpected(Error::plugin(kStatusShuttingDown));
    return stored;
  }
  {
    std::lock_guard lock(session.thread_mutex_);
    // The shutdown sets `stop` before it takes this mutex. Either the thread is stored first and
    // gets joined, or the flag is seen here and no thread starts.
    if (!session.poll_thread_ && !session.shared_->stop.load()) {
      session.poll_thread_.emplace(&PluginSession::poll_loop, stored, session.shared_);
    }
  }
  return stored;
}

std::expected<void, Error> create_room(PluginSession& session,
                                       std::optional<std::string_view> player_name) {
  auto plugin = start_session(session);
  if (!plugin) return std::unexpected(plugin.error());
  if (player_name) {
    logging::info(kRoomTarget, "Creating room with player name: {}", *player_name);
  } else {
    logging::info(kRoomTarget, "Creating room without player name");
  }
  return (*plugin)->create_room(player_name);
}

std::expected<void, Error> join_room(PluginSession& session, std::string_view code,
                                     std::optional<std::string_view> player_name) {
  auto plugin = start_session(session);
  if (!plugin) return std::unexpected(plugin.error());
  if (player_name) {
    logging::info(kRoomTarget, "Joining room with player name: {}", *player_name);
  } else {
    logging::info(kRoomTarget, "Joining room without player name");
  }
  return (*plugin)->join_room(code, player_name);
}

// Like the other operations, this loads the plug-in if none is loaded yet.
std::expected<void, Error> reset_to_waiting(PluginSession& session) {
  auto plugin = start_session(session);
  if (!plugin) return std::unexpected(plugin.error());
  logging::info(kRoomTarget, "Reset to waiting");
  return (*plugin)->reset_to_waiting();
}

// Reads directly from the plug-in and leaves the watermark as it is.
std::expected<PluginSessionState, Error> read_state(PluginSession& session) {
  auto plugin = start_session(session);
  if (!plugin) return std::unexpected(plugin.error());
  return (*plugin)->get_state();
}

std::expected<std::vector<PeerInfo>, Error> query_peers(PluginSession& session) {
  auto plugin = start_session(session);
  if (!plugin) return std::unexpected(plugin.error());
  return (*plugin)->query_peers();
}

// Must not run on the poll thread, so not from the listener either: the thread would have to join
// itself.
void shutdown_plugin(PluginSession& session) {
  // Stopping comes first, so that no start after this point loads the plug-in.
  {
    // The flag changes under `wake_mutex`, so the poll thread cannot test it, miss the notify and
    // then sleep out the full interval.
    std::lock_guard lock(session.shared_->wake_mutex);
    // A second caller returns at once, without waiting for the first to finish.
    if (session.shared_->stop.exchange(true)) return;  // shut down before
  }
  session.shared_->wake.notify_all();
  std::optional<std::thread> poll_thread;
  {
    std::lock_guard lock(session.thread_mutex_);
    // Taken out under the lock but joined without it, so a start in progress is not blocked by the
    // join.
    poll_thread = std::exchange(session.poll_thread_, std::nullopt);
  }
  std::shared_ptr<library::LoadedPlugin> loaded;
  {
    std::lock_guard lock(session.loaded_mutex_);
    loaded = std::exchange(session.loaded_, nullptr);
  }
  // A session that never loaded the plug-in has nothing to stop and nothing to say.
  if (!poll_thread && !loaded) return;
  logging::info(kTarget, "Shutting down multiplayer plugin");
  if (poll_thread) {
    logging::info(kTarget, "Joining poll thread");
    // The join comes before the destroy, so the loop's own calls are over by then. It also waits
    // for a listener call still in progress.
    if (poll_thread->joinable()) poll_thread->join();
  }
  if (loaded) {
    logging::info(kTarget, "Destroy ravlet session");
    // Room operations on other threads may still be inside the plug-in; they get up to
    // `kDestroyWait` to return.
    if (!loaded->destroy(kDestroyWait)) {
      logging::warn(kTarget, "plug-in calls still running; leaving the handle to the process exit");
    }
  }
  logging::info(kTarget, "Plugin stopped");
}

}  // namespace multiplayer
