/*
 * Opens a shared library only after its SHA-256 digest matched, and wraps its C functions in calls
 * that return `std::expected`. `Loader::load` runs the path from file to handle: open and hash,
 * `dlopen` through the same descriptor, check the function names, create, configure. The resulting
 * `LoadedPlugin` owns both the library and the handle; its methods share `calls_` and `destroyed_`
 * and look their function up by name on each call. Records the plug-in hands out are first copied
 * into C++ values and then given back to its free functions.
 */
#include "multiplayer/library.hpp"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <mutex>

#include "shared/digest.hpp"
#include "shared/fd.hpp"
#include "shared/utf8.hpp"

namespace multiplayer {

// The code is the index into the table, so the order of the entries is part of the C interface: 3
// gives "host-ok", 8 is past the end and gives "unknown".
std::string state_id(std::uint64_t code) {
  static constexpr std::array<const char*, 8> kIds = {
      "waiting",          "host-scanning",  "host-starting", "host-ok",
      "guest-connecting", "guest-starting", "guest-ok",      "exception"};
  return code < kIds.size() ? kIds[code] : "unknown";
}

namespace library {
namespace {

// `Loader::load` refuses a library that lacks one of these names. A function newly used by a
// wrapper belongs here too, or its absence shows only at the first call.
constexpr std::array<const char*, 12> kFunctions = {
    "pelmo_ravlet_create",     "pelmo_ravlet_configure",        "pelmo_ravlet_create_room",
    "pelmo_ravlet_join_room",  "pelmo_ravlet_reset_to_waiting", "pelmo_ravlet_query_peers",
    "pelmo_ravlet_free_peers", "pelmo_ravlet_get_state",        "pelmo_ravlet_free_state",
    "pelmo_ravlet_poll_event", "pelmo_ravlet_free_event",       "pelmo_ravlet_destroy"};

using CreateFn = void* (*)();
using ConfigureFn = std::int32_t (*)(void*, const RavletConfigRecord*);
using CreateRoomFn = std::int32_t (*)(void*, const char*, const char*);
using JoinRoomFn = std::int32_t (*)(void*, const char*, const char*);
using ResetFn = std::int32_t (*)(void*);
using QueryPeersFn = std::int32_t (*)(void*, RavletPeerRecord**, std::uint32_t*);
using FreePeersFn = void (*)(RavletPeerRecord*, std::uint32_t);
using GetStateFn = std::int32_t (*)(void*, RavletStateRecord*);
using FreeStateFn = void (*)(RavletStateRecord*);
using PollEventFn = std::int32_t (*)(void*, RavletEventRecord*);
using FreeEventFn = void (*)(RavletEventRecord*);
using DestroyFn = void (*)(void*);

// `dlerror` returns null when nothing failed since it was last asked, hence the fallback. The text
// is copied because later loader calls may overwrite it.
std::string loader_error(const char* fallback) {
  const char* text = dlerror();
  return text != nullptr ? std::string(text) : std::string(fallback);
}

// Looks a function up at the moment of the call.
template <typename Fn>
std::expected<Fn, Error> lookup(void* library, const char* name) {
  // Clears an older error, so that the text read after a failed `dlsym` belongs to this lookup.
  dlerror();
  void* address = dlsym(library, name);
  if (address == nullptr) {
    return std::unexpected(
        Error::library(loader_error("dlsym failed, but system did not report the error")));
  }
  // Nothing checks the signature: `Fn` has to match the C function behind `name`.
  return reinterpret_cast<Fn>(address);
}

// Every status but 0 becomes an error, "no event" included; `poll_event` therefore tests for that
// one itself.
std::expected<void, Error> status_result(std::int32_t status) {
  if (status != 0) return std::unexpected(Error::plugin(status));
  return {};
}

// An optional text as the C string the plug-in gets; a NUL inside refuses it.
std::expected<std::optional<std::string>, Error> c_text(std::optional<std::string_view> text) {
  // No text and an empty text stay different: the first reaches the plug-in as a null pointer, the
  // second as a pointer to an empty C string.
  if (!text) return std::optional<std::string>();
  if (text->find('\0') != std::string_view::npos) {
    return std::unexpected(Error::plugin(-2, "invalid UTF-8 string"));
  }
  // The copy supplies the terminating NUL, which a string view does not promise.
  return std::optional<std::string>(std::string(*text));
}

// The pointer borrows from `text`, so the caller keeps the optional alive until the C call has
// returned.
const char* c_ptr(const std::optional<std::string>& text) {
  return text ? text->c_str() : nullptr;
}

}  // namespace

// The digest is a macro fixed at compile time; accepting another file takes a new build.
std::string_view built_in_digest() {
  return PELMO_RAVLET_SHA256;
}

std::filesystem::path plugin_dir(const std::filesystem::path& native_dir) {
  return native_dir / "pelmo-ravlet";
}

std::filesystem::path library_file(const std::filesystem::path& native_dir) {
  return plugin_dir(native_dir) / kFileName;
}

// The length test makes an empty `expected` match nothing, not even an empty text. The comparison
// is by byte, so upper and lower case hex digits differ.
bool is_expected_digest(std::string_view expected, std::string_view text) {
  return expected.size() == 64 && text.size() == 64 && text == expected;
}

std::string read_text(const char* text, std::uint32_t len) {
  // The length alone bounds the text, so it needs no terminating NUL; a null pointer counts as
  // empty whatever the length says.
  if (text == nullptr || len == 0) return {};
  return shared::utf8::lossy(std::string_view(text, len));
}

nlohmann::json read_json(const char* text, std::uint32_t len) {
  const std::string decoded = read_text(text, len);
  if (decoded.empty()) return nullptr;
  // The `false` turns exceptions off: broken JSON such as an unclosed brace comes back as a
  // discarded value, which becomes null below. A payload that is the JSON literal null looks the
  // same to the caller.
  auto parsed = nlohmann::json::parse(decoded, nullptr, false);
  return parsed.is_discarded() ? nlohmann::json(nullptr) : parsed;
}

// ---- LoadedPlugin

// The last owner is gone, so no call can be running: a handle nobody destroyed
// is destroyed here, before its code is unmapped under its threads.
LoadedPlugin::~LoadedPlugin() {
  // `destroyed_` is also still false when an earlier `destroy` ran out of time, so the handle is
  // then released here by the last owner.
  if (!destroyed_) {
    if (auto fn = lookup<DestroyFn>(library_, "pelmo_ravlet_destroy")) (*fn)(handle_);
  }
  if (library_ != nullptr) dlclose(library_);
}

// Runs `call` under the shared lock unless the handle is gone.
#define PELMO_RAVLET_GUARD()                               \
  std::shared_lock<std::shared_timed_mutex> guard(calls_); \
  if (destroyed_) return std::unexpected(Error::plugin(kStatusShuttingDown))

std::expected<void, Error> LoadedPlugin::create_room(std::optional<std::string_view> name) {
  PELMO_RAVLET_GUARD();
  auto fn = lookup<CreateRoomFn>(library_, "pelmo_ravlet_create_room");
  if (!fn) return std::unexpected(fn.error());
  auto c_name = c_text(name);
  if (!c_name) return std::unexpected(c_name.error());
  // `c_name` is a local, so the pointer taken from it stays valid for the whole call.
  return status_result((*fn)(handle_, c_ptr(*c_name), nullptr));
}

std::expected<void, Error> LoadedPlugin::join_room(std::optional<std::string_view> code,
                                                   std::optional<std::string_view> name) {
  PELMO_RAVLET_GUARD();
  auto fn = lookup<JoinRoomFn>(library_, "pelmo_ravlet_join_room");
  if (!fn) return std::unexpected(fn.error());
  // Both texts are converted before the call; a NUL byte in either one stops the join before the
  // plug-in sees anything.
  auto c_code = c_text(code);
  if (!c_code) return std::unexpected(c_code.error());
  auto c_name = c_text(name);
  if (!c_name) return std::unexpected(c_name.error());
  return status_result((*fn)(handle_, c_ptr(*c_code), c_ptr(*c_name)));
}

std::expected<void, Error> LoadedPlugin::reset_to_waiting() {
  PELMO_RAVLET_GUARD();
  auto fn = lookup<ResetFn>(library_, "pelmo_ravlet_reset_to_waiting");
  if (!fn) return std::unexpected(fn.error());
  return status_result((*fn)(handle_));
}

std::expected<std::vector<PeerInfo>, Error> LoadedPlugin::query_peers() {
  PELMO_RAVLET_GUARD();
  auto query = lookup<QueryPeersFn>(library_, "pelmo_ravlet_query_peers");
  if (!query) return std::unexpected(query.error());
  // The free function is looked up before the query, so that no list is ever obtained that could
  // not be given back.
  auto free_peers = lookup<FreePeersFn>(library_, "pelmo_ravlet_free_peers");
  if (!free_peers) return std::unexpected(free_peers.error());
  RavletPeerRecord* array = nullptr;
  std::uint32_t count = 0;
  // Only a status of 0 leads on to the copy and the free call; after a failure `array` and `count`
  // are not looked at.
  if (auto status = (*query)(handle_, &array, &count); status != 0) {
    return std::unexpected(Error::plugin(status));
  }
  std::vector<PeerInfo> peers;
  // A null array counts as an empty list even if `count` is not 0.
  peers.reserve(array != nullptr ? count : 0);
  for (std::uint32_t i = 0; array != nullptr && i < count; ++i) {
    const RavletPeerRecord& record = array[i];
    // The texts are copied while the plug-in's array is still valid; the free call after the loop
    // ends that.
    peers.push_back({read_text(record.text_a, record.text_a_len),
                     read_text(record.text_b, record.text_b_len), record.network_type,
                     record.is_local != 0});
  }
  (*free_peers)(array, count);
  return peers;
}

std::expected<PluginSessionState, Error> LoadedPlugin::get_state() {
  PELMO_RAVLET_GUARD();
  auto get = lookup<GetStateFn>(library_, "pelmo_ravlet_get_state");
  if (!get) return std::unexpected(get.error());
  // Looked up before the state is read, for the same reason as in `query_peers`.
  auto free_state = lookup<FreeStateFn>(library_, "pelmo_ravlet_free_state");
  if (!free_state) return std::unexpected(free_state.error());
  // Zeroed, so a field the plug-in leaves unset reads as null or 0, and the text helpers turn that
  // into empty values.
  RavletStateRecord record{};
  if (auto status = (*get)(handle_, &record); status != 0) {
    return std::unexpected(Error::plugin(status));
  }
  // All fields are copied out before the record is freed, so the returned state holds no pointer
  // into the plug-in.
  PluginSessionState state{state_id(record.state), read_text(record.room, record.room_len),
                           read_json(record.details, record.details_len), record.version};
  (*free_state)(&record);
  return state;
}

std::expected<std::optional<PluginEvent>, Error> LoadedPlugin::poll_event() {
  PELMO_RAVLET_GUARD();
  auto poll = lookup<PollEventFn>(library_, "pelmo_ravlet_poll_event");
  if (!poll) return std::unexpected(poll.error());
  auto free_event = lookup<FreeEventFn>(library_, "pelmo_ravlet_free_event");
  if (!free_event) return std::unexpected(free_event.error());
  RavletEventRecord record{};
  const auto status = (*poll)(handle_, &record);
  // An empty queue is a normal result, not an error; nothing was handed out, so the free function
  // is not called.
  if (status == kStatusNoEvent) return std::optional<PluginEvent>();
  if (status != 0) return std::unexpected(Error::plugin(status));
  PluginEvent event{read_json(record.payload, record.payload_len), record.event_id, record.kind};
  (*free_event)(&record);
  return std::optional<PluginEvent>(std::move(event));
}

#undef PELMO_RAVLET_GUARD

bool LoadedPlugin::destroy(std::chrono::milliseconds wait) {
  // Waits for the shared locks of running calls to go away. With a `wait` of 0 it tries only once.
  // On a timeout `destroyed_` stays false, so further calls still go through.
  std::unique_lock<std::shared_timed_mutex> lock(calls_, wait);
  if (!lock.owns_lock()) return false;
  // A repeated call reports success without destroying the handle a second time.
  if (destroyed_) return true;
  // Set under the exclusive lock: a call that was waiting for its shared lock finds the flag and
  // returns "shutting down" instead of using the dead handle.
  destroyed_ = true;
  if (auto fn = lookup<DestroyFn>(library_, "pelmo_ravlet_destroy")) (*fn)(handle_);
  return true;
}

// ---- Loader

Loader::Loader(std::filesystem::path file, std::filesystem::path plugin_dir,
               std::string expected_digest)
    : file_(std::move(file)),
      plugin_dir_(std::move(plugin_dir)),
      expected_(std::move(expected_digest)) {}

namespace {

// Whether the path itself is a symbolic link (not what it points to).
bool is_link(const std::filesystem::path& file) {
  struct stat info {};
  return ::lstat(file.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

// Opens the file itself (never a link to it) and checks its digest through
// that descriptor; the open descriptor is what gets loaded.
std::expected<shared::UniqueFd, Error> open_verified(const std::filesystem::path& file,
                                                     const std::string& expected) {
  // Non-blocking: opening a FIFO for reading would otherwise wait for a writer.
  shared::UniqueFd fd(::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
  if (!fd) {
    // Saved at once, because the `lstat` in `is_link` may overwrite `errno`.
    const int code = errno;
    // `ELOOP` has two causes: the file itself is a link, refused by `O_NOFOLLOW`, or the
    // directories leading to it contain too many links. Only the first is `NotRegular`; the second
    // stays an `Io` error.
    if (code == ELOOP && is_link(file)) return std::unexpected(Error::not_regular());
    return std::unexpected(Error::io(shared::errno_code(code)));
  }
  struct stat info {};
  // Asks the descriptor, not the path, so the type belongs to the file that is hashed next. A
  // directory can be opened for reading and is turned away only here.
  if (::fstat(fd.get(), &info) != 0) return std::unexpected(Error::io(shared::last_error()));
  if (!S_ISREG(info.st_mode)) return std::unexpected(Error::not_regular());
  shared::digest::Hasher hasher(shared::digest::Algorithm::Sha256);
  // Reads in blocks of 65,536 bytes, so the file is never held in memory whole. With full reads, a
  // file of `kDeclaredSize` takes 183 full blocks and one of 12,976 bytes.
  std::string block(1 << 16, '\0');
  for (;;) {
    const auto got = ::read(fd.get(), block.data(), block.size());
    if (got < 0) {
      // A signal interrupted the read before any data arrived; the same block is simply tried
      // again.
      if (errno == EINTR) continue;
      return std::unexpected(Error::io(shared::last_error()));
    }
    if (got == 0) break;
    hasher.update(std::string_view(block.data(), static_cast<std::size_t>(got)));
  }
  // An `expected` that is not 64 bytes long also ends here as `Broken`, after the whole file was
  // read.
  if (!is_expected_digest(expected, hasher.finish_hex())) return std::unexpected(Error::broken());
  return fd;
}

// The loader's text with the descriptor's path replaced by the library's own,
// the one a reader of the log can find.
std::string named_after(std::string text, std::string_view by_descriptor,
                        const std::filesystem::path& file) {
  const std::string real = file.string();
  // The search goes on behind the inserted path. Starting over from its beginning could loop
  // forever if the library's own path contained the text searched for.
  for (auto at = text.find(by_descriptor); at != std::string::npos;
       at = text.find(by_descriptor, at + real.size())) {
    text.replace(at, by_descriptor.size(), real);
  }
  return text;
}

// The plug-in directory as the configure record carries it: UTF-8 (invalid
// bytes replaced), or empty when the path holds a NUL byte.
std::string configure_dir(const std::filesystem::path& dir) {
  const std::string& bytes = dir.native();
  if (bytes.find('\0') != std::string::npos) return {};
  return shared::utf8::lossy(bytes);
}

}  // namespace

// The descriptor is dropped after the check, so the result describes the file at that moment only;
// `load` does not rely on it and hashes again.
std::expected<void, Error> Loader::verify() const {
  auto fd = open_verified(file_, expected_);
  if (!fd) return std::unexpected(fd.error());
  return {};
}

std::expected<std::shared_ptr<LoadedPlugin>, Error> Loader::load() const {
  auto fd = open_verified(file_, expected_);
  if (!fd) return std::unexpected(fd.error());
  // The descriptor is already open here: a file put at the path by the hook is not the one that
  // gets loaded.
  if (before_open_) before_open_();

  // For descriptor 7 this is "/proc/self/fd/7". `fd` has to stay open until `dlopen` has returned,
  // because the path stops working once it is closed.
  const std::string by_descriptor = "/proc/self/fd/" + std::to_string(fd->get());
  void* library = dlopen(by_descriptor.c_str(), RTLD_LAZY);
  if (library == nullptr) {
    return std::unexpected(Error::library(named_after(
        loader_error("dlopen failed, but system did not report the error"), by_descriptor, file_)));
  }
  // A library without one of the functions is refused before anything runs.
  for (const char* name : kFunctions) {
    // `void*` is enough to test for presence. The error already holds its own copy of the text, so
    // closing the library first does not harm it.
    if (auto found = lookup<void*>(library, name); !found) {
      dlclose(library);
      return std::unexpected(
          Error::library(named_after(found.error().detail(), by_descriptor, file_)));
    }
  }
  auto create = lookup<CreateFn>(library, "pelmo_ravlet_create");
  if (!create) {
    dlclose(library);
    return std::unexpected(create.error());
  }
  void* handle = (*create)();
  // Without a handle there is nothing to destroy, so only the library is closed.
  if (handle == nullptr) {
    dlclose(library);
    return std::unexpected(Error::plugin(-6, "pelmo_ravlet_create returned a null handle"));
  }
  // From here the plug-in owns the library reference: releasing it closes it.
  auto plugin = std::make_shared<LoadedPlugin>(library, handle);

  // The record below stores a bare pointer into `dir`, which therefore has to outlive the
  // configure call.
  const std::string dir = configure_dir(plugin_dir_);
  static const char kEmpty[] = "";
  RavletConfigRecord config{};
  config.cfg_entries = nullptr;
  config.cfg_entry_count = 0;
  config.plugin_dir = dir.c_str();
  config.plugin_dir_len = static_cast<std::uint32_t>(dir.size());
  config.cfg_text = kEmpty;
  config.cfg_text_len = 0;
  auto configure = lookup<ConfigureFn>(library, "pelmo_ravlet_configure");
  std::expected<void, Error> configured =
      configure ? status_result((*configure)(handle, &config))
                : std::expected<void, Error>(std::unexpected(configure.error()));
  if (!configured) {
    // No other thread has seen this plug-in yet, so the lock is free and no wait is needed. The
    // library itself closes when `plugin` goes out of scope.
    plugin->destroy(std::chrono::milliseconds(0));
    return std::unexpected(configured.error());
  }
  return plugin;
}

}  // namespace library
}  // namespace multiplayer
