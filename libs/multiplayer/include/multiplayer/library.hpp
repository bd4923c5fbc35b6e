#pragma once
// The room plug-in: where its file lives, how it is checked and opened, the
// records of its C interface and one wrapper per C function.
//
// The file is opened once without following links, hashed through that
// descriptor and, when the digest matches, handed to the loader by the same
// descriptor, so the bytes that were checked are the bytes that get mapped.

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <vector>

#include "multiplayer/error.hpp"

namespace multiplayer {

// One element of a peer list, copied out of the plug-in's memory.
struct PeerInfo {
  std::string text_a;
  std::string text_b;
  std::int32_t network_type = 0;
  bool is_local = false;
  bool operator==(const PeerInfo&) const = default;
};

// What a state read finds.
struct PluginSessionState {
  std::string state;  // "waiting", "host-scanning", ..., "unknown"
  std::string room;
  nlohmann::json details;  // null when empty or not JSON
  std::uint64_t version = 0;
};

// One event of the plug-in; `payload` is null when it was not JSON.
struct PluginEvent {
  nlohmann::json payload;
  std::uint64_t event_id = 0;
  std::uint32_t kind = 0;
};

// The id of a room state code; "unknown" outside 0..7.
std::string state_id(std::uint64_t code);

namespace library {

inline constexpr std::string_view kFileName = "libpelmo_ravlet_x86_64-unknown-linux-gnu.so";
inline constexpr std::uint64_t kDeclaredSize = 12'006'064;
inline constexpr std::string_view kVersionTag = "v0.1.0-dcfd183";

// The digest this build accepts (empty: no file is ever accepted).
std::string_view built_in_digest();

std::filesystem::path plugin_dir(const std::filesystem::path& native_dir);
std::filesystem::path library_file(const std::filesystem::path& native_dir);

// Exactly 64 bytes, equal byte for byte to a non-empty `expected`.
bool is_expected_digest(std::string_view expected, std::string_view text);

// Texts the plug-in returns: exactly `len` bytes, invalid UTF-8 replaced.
std::string read_text(const char* text, std::uint32_t len);
// The same text parsed as JSON; null when empty or not JSON.
nlohmann::json read_json(const char* text, std::uint32_t len);

// The records of the C interface (x86-64 layout).
extern "C" {
struct RavletTextEntry {
  const char* text;
  std::uint32_t len;
};
struct RavletConfigRecord {
  const RavletTextEntry* cfg_entries;
  std::uint32_t cfg_entry_count;
  const char* plugin_dir;
  std::uint32_t plugin_dir_len;
  const char* cfg_text;
  std::uint32_t cfg_text_len;
};
struct RavletStateRecord {
  std::uint64_t version;
  std::uint32_t state;
  const char* room;
  std::uint32_t room_len;
  const char* details;
  std::uint32_t details_len;
};
struct RavletEventRecord {
  std::uint64_t event_id;
  std::uint32_t kind;
  const char* payload;
  std::uint32_t payload_len;
};
struct RavletPeerRecord {
  const char* text_a;
  std::uint32_t text_a_len;
  const char* text_b;
  std::uint32_t text_b_len;
  std::uint32_t reserved;  // the declared layout keeps 28..31 free
  std::uint32_t is_local;
  std::int32_t network_type;
};
}

static_assert(sizeof(RavletTextEntry) == 16 && offsetof(RavletTextEntry, len) == 8);
static_assert(sizeof(RavletConfigRecord) == 48 &&
              offsetof(RavletConfigRecord, cfg_entry_count) == 8 &&
              offsetof(RavletConfigRecord, plugin_dir) == 16 &&
              offsetof(RavletConfigRecord, plugin_dir_len) == 24 &&
              offsetof(RavletConfigRecord, cfg_text) == 32 &&
              offsetof(RavletConfigRecord, cfg_text_len) == 40);
static_assert(sizeof(RavletStateRecord) == 48 && offsetof(RavletStateRecord, state) == 8 &&
              offsetof(RavletStateRecord, room) == 16 &&
              offsetof(RavletStateRecord, room_len) == 24 &&
              offsetof(RavletStateRecord, details) == 32 &&
              offsetof(RavletStateRecord, details_len) == 40);
static_assert(sizeof(RavletEventRecord) == 32 && offsetof(RavletEventRecord, kind) == 8 &&
              offsetof(RavletEventRecord, payload) == 16 &&
              offsetof(RavletEventRecord, payload_len) == 24);
static_assert(sizeof(RavletPeerRecord) == 40 && offsetof(RavletPeerRecord, text_a_len) == 8 &&
              offsetof(RavletPeerRecord, text_b) == 16 &&
              offsetof(RavletPeerRecord, text_b_len) == 24 &&
              offsetof(RavletPeerRecord, is_local) == 32 &&
              offsetof(RavletPeerRecord, network_type) == 36);

// An opened library with a created and configured plug-in handle. Every call
// holds a shared lock; `destroy` takes it exclusively, so the handle is never
// destroyed under a running call. The library is closed with the last owner.
class LoadedPlugin {
 public:
  LoadedPlugin(void* library, void* handle) : library_(library), handle_(handle) {}
  ~LoadedPlugin();
  LoadedPlugin(const LoadedPlugin&) = delete;
  LoadedPlugin& operator=(const LoadedPlugin&) = delete;

  void* library_handle() const { return library_; }

  [[nodiscard]] std::expected<void, Error> create_room(std::optional<std::string_view> name);
  [[nodiscard]] std::expected<void, Error> join_room(std::optional<std::string_view> code,
                                                     std::optional<std::string_view> name);
  [[nodiscard]] std::expected<void, Error> reset_to_waiting();
  [[nodiscard]] std::expected<std::vector<PeerInfo>, Error> query_peers();
  [[nodiscard]] std::expected<PluginSessionState, Error> get_state();
  // Nothing when the plug-in has no event pending.
  [[nodiscard]] std::expected<std::optional<PluginEvent>, Error> poll_event();

  // Destroys the plug-in handle once all running calls have returned, waiting
  // at most `wait`; false when they did not (the handle is then left alone).
  // Later calls fail with "shutting down".
  bool destroy(std::chrono::milliseconds wait);

 private:
  void* library_;
  void* handle_;
  std::shared_timed_mutex calls_;
  bool destroyed_ = false;  // under `calls_`
};

// Checks and opens the library file against the digest it was made with.
class Loader {
 public:
  Loader(std::filesystem::path file, std::filesystem::path plugin_dir, std::string expected_digest);

  const std::filesystem::path& file() const { return file_; }
  const std::string& expected_digest() const { return expected_; }

  // The file's digest is the expected one: `Io` when it cannot be read,
  // `NotRegular` when the path holds anything but a plain file (a link
  // included), `Broken` when it differs.
  [[nodiscard]] std::expected<void, Error> verify() const;
  // Verifies, opens, checks the twelve functions, creates and configures.
  // The loader's errors name the library's path.
  [[nodiscard]] std::expected<std::shared_ptr<LoadedPlugin>, Error> load() const;

  // Runs between the digest check and the opening (tests replace the file there).
  void set_before_open(std::function<void()> hook) { before_open_ = std::move(hook); }

 private:
  std::filesystem::path file_;
  std::filesystem::path plugin_dir_;
  std::string expected_;
  std::function<void()> before_open_;
};

}  // namespace library
}  // namespace multiplayer
