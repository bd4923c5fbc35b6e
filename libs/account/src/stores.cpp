#include "account/stores.hpp"

#include <sys/stat.h>

#include <cerrno>
#include <ctime>
#include <mutex>
#include <optional>
#include <string_view>

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "account/json_form.hpp"
#include "logging/log.hpp"
#include "records/file_store.hpp"
#include "shared/atomic_file.hpp"
#include "shared/fd.hpp"
#include "shared/utf8.hpp"
#include "storage/files.hpp"

namespace fs = std::filesystem;

namespace account::stores {
namespace {

constexpr std::string_view kTarget = "account";

// How the stores of the three kinds differ.
template <class T>
struct Store;

template <>
struct Store<MicrosoftAccount> {
  static constexpr std::string_view kFile = "microsoft.json";
  static constexpr bool kPretty = true;
  static constexpr bool kLoadMakesDir = true;
  static const uuid::Uuid& identity(const MicrosoftAccount& a) { return a.profile.uuid; }
};

template <>
struct Store<OfflineAccount> {
  static constexpr std::string_view kFile = "offline.json";
  static constexpr bool kPretty = false;
  static constexpr bool kLoadMakesDir = false;
  static const uuid::Uuid& identity(const OfflineAccount& a) { return a.uuid; }
};

template <>
struct Store<YggdrasilAccount> {
  static constexpr std::string_view kFile = "yggdrasil-accounts.json";
  static constexpr bool kPretty = true;
  static constexpr bool kLoadMakesDir = true;
  static const uuid::Uuid& identity(const YggdrasilAccount& a) { return a.identifier; }
};

template <class T>
fs::path store_path(const fs::path& dir) {
  return dir / Store<T>::kFile;
}

// Why the link at `path` cannot be followed; none when it is no link or leads
// somewhere.
std::optional<Error> unreachable_link(const fs::path& path) {
  struct stat metadata {};
  if (::lstat(path.c_str(), &metadata) != 0 || !S_ISLNK(metadata.st_mode)) return std::nullopt;
  if (::stat(path.c_str(), &metadata) == 0) return std::nullopt;
  const Error cause = Error::io(shared::last_error());
  std::error_code ec;
  const fs::path target = fs::read_symlink(path, ec);
  return Error(Error::Kind::Other,
               fmt::format("the link to {} cannot be followed: {}",
                           shared::utf8::lossy(target.string()), cause.message()));
}

// Only nothing at all in its place is a missing store. A link that leads
// nowhere (to a drive not plugged in, or round in a loop), in the file's place
// or the accounts folder's, is a store that cannot be read: read as empty, the
// next add would start a new list there.
std::expected<bool, Error> present(const fs::path& path) {
  struct stat metadata {};
  if (::lstat(path.c_str(), &metadata) != 0) {
    const std::error_code error = shared::last_error();
    if (auto folder = unreachable_link(path.parent_path())) return std::unexpected(*folder);
    if (error == std::errc::no_such_file_or_directory) return false;
    return std::unexpected(Error::io(error));
  }
  if (auto link = unreachable_link(path)) return std::unexpected(*link);
  return true;
}

// A reader's error about a store file without the file's own text: a quoted
// value or the parser's last read characters may be part of a token.
std::string without_file_text(std::string message) {
  if (auto at = message.find("; last read: "); at != std::string::npos) message.erase(at);
  for (std::size_t at = 0; (at = message.find("string \"", at)) != std::string::npos;) {
    const std::size_t open = at + 8;  // after the opening quote of a JSON string
    std::size_t end = open;
    while (end < message.size() && message[end] != '"') end += message[end] == '\\' ? 2 : 1;
    if (end >= message.size()) break;
    message.replace(open, end - open, "...");
    at = open + 3;
  }
  return message;
}

template <class T>
std::expected<std::vector<T>, Error> parse_list(std::string_view text) {
  auto list = json_form::parse<std::vector<T>>(text);
  if (!list) return std::unexpected(Error(Error::Kind::Json, list.error()));
  return std::move(*list);
}

template <class T>
std::expected<std::string, Error> serialize(const std::vector<T>& accounts) {
  try {
    return json_form::to_json(accounts).dump(Store<T>::kPretty ? 2 : -1);
  } catch (const std::exception& e) {  // text that is not UTF-8
    return std::unexpected(Error(Error::Kind::Json, json_form::exception_text(e)));
  }
}

Error io_error(std::error_code error) {
  // Text that is not UTF-8 is no list of accounts, as for the JSON reader.
  if (error == std::errc::illegal_byte_sequence) {
    return Error(Error::Kind::Json, "the file is not UTF-8 text");
  }
  return Error::io(error);
}

std::mutex& listener_mutex() {
  static std::mutex mutex;
  return mutex;
}

std::function<void(const SetAside&)>& listener() {
  static std::function<void(const SetAside&)> heard;
  return heard;
}

void tell(const SetAside& set_aside) {
  std::function<void(const SetAside&)> heard;
  {
    std::lock_guard lock(listener_mutex());
    heard = listener();
  }
  if (heard) heard(set_aside);
}

// A store file that does not read as a list is renamed to
// "<name>.broken-<UTC time>" so that the write after it loses nothing.
// A link stays where it is: moved aside, the next write would put a new file
// in its place and the accounts it leads to would no longer be used. Writes
// of that store are refused until it reads again.
std::expected<void, Error> move_aside(const fs::path& path, const Error& why) {
  struct stat metadata {};
  if (::lstat(path.c_str(), &metadata) != 0) {
    // The accounts folder is a link that leads nowhere: it stays, and nothing
    // is saved through it.
    if (auto folder = unreachable_link(path.parent_path())) {
      const std::string reason = folder->message();
      logging::error(kTarget, "{} cannot be read ({}); the link stays and nothing is saved there",
                     shared::utf8::lossy(path.parent_path().string()), reason);
      tell({path.parent_path(), std::nullopt, reason, {}, true, true});
      return std::unexpected(*folder);
    }
    return std::unexpected(why);  // nothing to keep
  }
  if (S_ISLNK(metadata.st_mode)) {
    // Why it cannot be followed, if it cannot, rather than what the read made of that.
    auto there = present(path);
    const Error cause = there ? why : there.error();
    const std::string reason = without_file_text(cause.message());
    logging::error(kTarget, "{} cannot be read ({}); the link stays and nothing is saved there",
                   shared::utf8::lossy(path.string()), reason);
    tell({path, std::nullopt, reason, {}, true});
    return std::unexpected(cause);
  }
  const std::string reason = without_file_text(why.message());
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  ::gmtime_r(&now, &utc);
  const std::string stamp = fmt::format("{:%Y%m%dT%H%M%SZ}", utc);
  auto aside = records::move_aside(path, stamp, 2);
  if (!aside) {
    const Error error = Error::io(aside.error());
    logging::error(kTarget, "{} cannot be read ({}) and cannot be moved aside: {}",
                   shared::utf8::lossy(path.string()), reason, error.message());
    tell({path, std::nullopt, reason, error.message()});
    return std::unexpected(error);
  }
  logging::warn(kTarget, "{} cannot be read ({}); moved it to {}",
                shared::utf8::lossy(path.string()), reason, shared::utf8::lossy(aside->string()));
  tell({path, *aside, reason, {}});
  return {};
}

template <class T>
std::expected<void, Error> set_aside_if_broken(const Stores& stores, const fs::path& path);

// Before a store is replaced: its directory exists and a broken file is set aside.
template <class T>
struct PrepareWrite {
  static std::expected<void, Error> run(const fs::path& path) {
    if (auto dir = Stores(path.parent_path()).ensure_dir(); !dir) return dir;
    return set_aside_if_broken<T>(Stores(path.parent_path()), path);
  }
};

// The store's file: owner-only, under one lock per file; a change moves a
// broken file aside.
template <class T>
records::FileStore<std::vector<T>, Error> store(const fs::path& dir) {
  return {store_path<T>(dir),
          {.parse = parse_list<T>,
           .format = serialize<T>,
           .io_error = io_error,
           .write = shared::kOwnerOnly,
           .prepare_write = PrepareWrite<T>::run,
           .move_aside = move_aside}};
}

// Missing: an empty list; unreadable: Io (Other for a link that leads
// nowhere); not a list of T: Json.
template <class T>
std::expected<std::vector<T>, Error> read_list(const fs::path& dir) {
  auto there = present(store_path<T>(dir));
  if (!there) return std::unexpected(there.error());
  if (!*there) return std::vector<T>{};
  return store<T>(dir).load();
}

template <class T>
std::expected<void, Error> set_aside_if_broken(const Stores& stores, const fs::path& path) {
  auto current = read_list<T>(stores.dir());
  if (current) return {};
  return move_aside(path, current.error());
}

// A failure of the store's file as the player reads it: which file, and why.
template <class T>
Error store_error(const fs::path& dir, const Error& cause) {
  if (cause.kind() == Error::Kind::StoreFile) return cause;
  return Error::store_file(store_path<T>(dir), without_file_text(cause.message()));
}

// For the views: a file that does not read is set aside, so that the player
// hears of it and its accounts wait beside it for the player.
template <class T>
std::vector<T> read_for_view(const fs::path& dir) {
  if (auto list = read_list<T>(dir)) return std::move(*list);
  const fs::path path = store_path<T>(dir);
  // A change that replaced the file meanwhile stays where it is.
  records::StoreLock lock(path);
  auto again = read_list<T>(dir);
  if (again) return std::move(*again);
  (void)move_aside(path, again.error());
  return {};
}

}  // namespace

void on_set_aside(std::function<void(const SetAside&)> heard) {
  std::lock_guard lock(listener_mutex());
  listener() = std::move(heard);
}

std::expected<void, Error> Stores::ensure_dir() const {
  const auto failed = [this](std::error_code ec) {
    return std::unexpected(Error::store_file(dir_, Error::io(ec).message()));
  };
  std::error_code ec;
  if (dir_.has_parent_path()) fs::create_directories(dir_.parent_path(), ec);
  if (ec) return failed(ec);
  if (::mkdir(dir_.c_str(), 0700) == 0) return {};
  const int error = errno;
  if (error == EEXIST && fs::is_directory(dir_, ec)) return {};
  return failed({error, std::generic_category()});
}

StoredAccounts Stores::load_for_view() const {
  return StoredAccounts{read_for_view<MicrosoftAccount>(dir_), read_for_view<OfflineAccount>(dir_),
                        read_for_view<YggdrasilAccount>(dir_)};
}

fs::path Stores::file_of(const Account& account) const {
  return std::visit(
      [this](const auto& record) { return store_path<std::decay_t<decltype(record)>>(dir_); },
      account.as_variant());
}

template <class T>
std::expected<std::vector<T>, Error> Stores::load() const {
  if constexpr (Store<T>::kLoadMakesDir) {
    if (auto dir = ensure_dir(); !dir) return std::unexpected(dir.error());
  }
  // A file that does not read is set aside by the next write or listing.
  return read_list<T>(dir_).value_or(std::vector<T>{});
}

template <class T>
std::expected<void, Error> Stores::save(const std::vector<T>& accounts) const {
  auto saved = store<T>(dir_).save(accounts);
  if (!saved) return std::unexpected(store_error<T>(dir_, saved.error()));
  return {};
}

template <class T>
std::expected<void, Error> Stores::modify(
    const std::function<void(std::vector<T>&)>& change) const {
  auto changed = store<T>(dir_).modify([&](std::vector<T>& accounts) {
    change(accounts);
    return true;
  });
  if (!changed) return std::unexpected(store_error<T>(dir_, changed.error()));
  return {};
}

template <class T>
std::expected<void, Error> Stores::add(const T& account) const {
  const uuid::Uuid id = Store<T>::identity(account);
  return modify<T>([&](std::vector<T>& accounts) {
    std::erase_if(accounts, [&](const T& stored) { return Store<T>::identity(stored) == id; });
    accounts.push_back(account);
  });
}

template <class T>
std::expected<void, Error> Stores::update(const T& account, const uuid::Uuid& id) const {
  return modify<T>([&](std::vector<T>& accounts) {
    for (auto& stored : accounts) {
      if (Store<T>::identity(stored) == id) stored = account;
    }
  });
}

template <class T>
std::expected<void, Error> Stores::update(const T& account) const {
  return update(account, Store<T>::identity(account));
}

template <class T>
std::expected<void, Error> Stores::remove(const uuid::Uuid& id) const {
  return modify<T>([&](std::vector<T>& accounts) {
    std::erase_if(accounts, [&](const T& stored) { return Store<T>::identity(stored) == id; });
  });
}

template <class T>
std::expected<void, Error> Stores::remove(const T& account) const {
  return remove<T>(Store<T>::identity(account));
}

#define PELMO_ACCOUNT_STORE(T)                                                              \
  template std::expected<std::vector<T>, Error> Stores::load<T>() const;                    \
  template std::expected<void, Error> Stores::save<T>(const std::vector<T>&) const;         \
  template std::expected<void, Error> Stores::modify<T>(                                    \
      const std::function<void(std::vector<T>&)>&) const;                                   \
  template std::expected<void, Error> Stores::add<T>(const T&) const;                       \
  template std::expected<void, Error> Stores::update<T>(const T&, const uuid::Uuid&) const; \
  template std::expected<void, Error> Stores::update<T>(const T&) const;                    \
  template std::expected<void, Error> Stores::remove<T>(const uuid::Uuid&) const;           \
  template std::expected<void, Error> Stores::remove<T>(const T&) const;

PELMO_ACCOUNT_STORE(MicrosoftAccount)
PELMO_ACCOUNT_STORE(OfflineAccount)
PELMO_ACCOUNT_STORE(YggdrasilAccount)

#undef PELMO_ACCOUNT_STORE

}  // namespace account::stores
