#pragma once
// The one room session of a run: loads the plug-in on first use, runs the
// event poll thread, and offers the room operations. Events and state changes
// leave through the listener, which is called on the poll thread and must only
// hand them on (post them) and return.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <expected>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "multiplayer/error.hpp"
#include "multiplayer/library.hpp"

namespace multiplayer {

using PluginEventListener = std::function<void(const PluginEvent&)>;

inline constexpr std::chrono::milliseconds kPollInterval{100};
inline constexpr int kIdleRoundsPerStateRead = 5;
// How long the shutdown waits for running plug-in calls before it leaves the
// handle to the ending process.
inline constexpr std::chrono::milliseconds kDestroyWait{2000};

class PluginSession {
 public:
  PluginSession(library::Loader loader, PluginEventListener listener);
  // Shuts down a started session that nobody shut down.
  ~PluginSession();
  PluginSession(const PluginSession&) = delete;
  PluginSession& operator=(const PluginSession&) = delete;

  const library::Loader& loader() const { return loader_; }
  // Highest state version handed to the listener so far.
  std::uint64_t watermark() const;

 private:
  friend std::expected<std::shared_ptr<library::LoadedPlugin>, Error> start_session(
      PluginSession& session);
  friend void shutdown_plugin(PluginSession& session);

  struct Shared;
  static void poll_loop(std::shared_ptr<library::LoadedPlugin> plugin,
                        std::shared_ptr<Shared> shared);

  struct Shared {
    std::atomic<bool> stop{false};
    std::mutex wake_mutex;
    std::condition_variable wake;
    mutable std::mutex watermark_mutex;
    std::uint64_t watermark = 0;
    PluginEventListener listener;
  };

  library::Loader loader_;
  std::shared_ptr<Shared> shared_;
  std::mutex loaded_mutex_;
  std::shared_ptr<library::LoadedPlugin> loaded_;
  std::mutex thread_mutex_;
  std::optional<std::thread> poll_thread_;
};

// The loaded plug-in; loads it (and starts the poll thread) when nothing is
// loaded. After the shutdown: `Plugin` -9 "shutting down", and nothing loads.
[[nodiscard]] std::expected<std::shared_ptr<library::LoadedPlugin>, Error> start_session(
    PluginSession& session);
[[nodiscard]] std::expected<void, Error> create_room(PluginSession& session,
                                                     std::optional<std::string_view> player_name);
[[nodiscard]] std::expected<void, Error> join_room(PluginSession& session, std::string_view code,
                                                   std::optional<std::string_view> player_name);
[[nodiscard]] std::expected<void, Error> reset_to_waiting(PluginSession& session);
[[nodiscard]] std::expected<PluginSessionState, Error> read_state(PluginSession& session);
[[nodiscard]] std::expected<std::vector<PeerInfo>, Error> query_peers(PluginSession& session);
// Stops and joins the poll thread, then destroys the plug-in handle. Runs on
// the calling thread, once: later calls do nothing. When the plug-in was never
// loaded it logs nothing and only makes sure that nothing loads afterwards.
void shutdown_plugin(PluginSession& session);

}  // namespace multiplayer
