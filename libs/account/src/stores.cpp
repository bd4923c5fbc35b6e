#include "account/stores.hpp"

#include <sys/stat.h>

#include <cerrno>
#include <ctime>
#include <string_view>

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "account/json_form.hpp"
#include "logging/log.hpp"
#include "records/file_store.hpp"
#include "shared/atomic_file.hpp"
#include "shared/utf8.hpp"
#include "storage/files.hpp"
#include "storage/paths.hpp"
#include "store_files.hpp"

namespace fs = std::filesystem;

namespace account {
namespace {

constexpr std::string_view kTarget = "account";

// How the stores of the three kinds differ.
template <class T>
struct Store;

template <>
struct Store<MicrosoftAccount> {
  static constexpr std::string_view kFile = "microsoft.json";
  static constexpr bool kPretty = true;
  static constexpr bool kForgivingLoad = true;  // creates the directory, drops read faults
  static const uuid::Uuid& identity(const MicrosoftAccount& a) { return a.profile.uuid; }
};

template <>
struct Store<OfflineAccount> {
  static constexpr std::string_view kFile = "offline.json";
  static constexpr bool kPretty = false;
  static constexpr bool kForgivingLoad = false;
  static const uuid::Uuid& identity(const OfflineAccount& a) { return a.uuid; }
};

template <>
struct Store<YggdrasilAccount> {
  static constexpr std::string_view kFile = "yggdrasil-accounts.json";
  static constexpr bool kPretty = true;
  static constexpr bool kForgivingLoad = true;
  static const uuid::Uuid& identity(const YggdrasilAccount& a) { return a.identifier; }
};

template <class T>
fs::path store_path() {
  return storage::launcher::paths().accounts_dir / Store<T>::kFile;
}

// Any failure of the metadata query counts as absent.
bool present(const fs::path& path) {
  struct stat metadata {};
  return ::stat(path.c_str(), &metadata) == 0;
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

// A store file that does not read as a list is renamed to
// "<name>.broken-<UTC time>" so that the write after it loses nothing.
template <class T>
std::expected<void, Error> move_aside(const fs::path& path, const Error& why) {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  ::gmtime_r(&now, &utc);
  const std::string stamp = fmt::format("{:%Y%m%dT%H%M%SZ}", utc);
  fs::path aside = path;
  aside += ".broken-" + stamp;
  for (int n = 2; present(aside); ++n) {
    aside = path;
    aside += fmt::format(".broken-{}-{}", stamp, n);
  }
  if (::rename(path.c_str(), aside.c_str()) != 0) {
    const Error error = Error::io({errno, std::generic_category()});
    logging::error(kTarget, "{} cannot be read ({}) and cannot be moved aside: {}",
                   shared::utf8::lossy(path.string()), without_file_text(why.message()),
                   error.message());
    return std::unexpected(error);
  }
  logging::warn(kTarget, "{} cannot be read ({}); moved it to {}",
                shared::utf8::lossy(path.string()), without_file_text(why.message()),
                shared::utf8::lossy(aside.string()));
  return {};
}

template <class T>
std::expected<void, Error> set_aside_if_broken(const fs::path& path);

// Before a store is replaced: its directory exists and a broken file is set aside.
template <class T>
std::expected<void, Error> prepare_write(const fs::path& path) {
  if (auto dir = stores::ensure_accounts_dir(); !dir) return dir;
  return set_aside_if_broken<T>(path);
}

// The store's file: owner-only, under one lock per file. The stores that forgive
// a broken file on load also move it aside when they change it.
template <class T>
records::FileStore<std::vector<T>, Error> store() {
  return {store_path<T>(),
          {.parse = parse_list<T>,
           .format = serialize<T>,
           .io_error = io_error,
           .write = shared::kOwnerOnly,
           .prepare_write = prepare_write<T>,
           .move_aside = Store<T>::kForgivingLoad ? move_aside<T> : nullptr}};
}

// Missing: an empty list; unreadable: Io; not a list of T: Json.
template <class T>
std::expected<std::vector<T>, Error> read_list() {
  if (!present(store_path<T>())) return std::vector<T>{};
  return store<T>().load();
}

template <class T>
std::expected<void, Error> set_aside_if_broken(const fs::path& path) {
  auto current = read_list<T>();
  if (current) return {};
  return move_aside<T>(path, current.error());
}

template <class T>
std::expected<std::vector<T>, Error> load() {
  if constexpr (Store<T>::kForgivingLoad) {
    if (auto dir = stores::ensure_accounts_dir(); !dir) return std::unexpected(dir.error());
    return read_list<T>().value_or(std::vector<T>{});
  } else {
    return read_list<T>();
  }
}

template <class T>
std::expected<void, Error> save(const std::vector<T>& accounts) {
  return store<T>().save(accounts);
}

template <class T>
std::expected<void, Error> modify(const std::function<void(std::vector<T>&)>& change) {
  if constexpr (Store<T>::kForgivingLoad) {
    if (auto dir = stores::ensure_accounts_dir(); !dir) return dir;
  }
  return store<T>().modify([&](std::vector<T>& accounts) {
    change(accounts);
    return true;
  });
}

// Puts `account` in the place of every stored account whose identity is `id`.
template <class T>
std::expected<void, Error> replace_where(const uuid::Uuid& id, const T& account) {
  return modify<T>([&](std::vector<T>& accounts) {
    for (auto& stored : accounts) {
      if (Store<T>::identity(stored) == id) stored = account;
    }
  });
}

// Drops every stored account whose identity is `id`, and appends `added` if given.
template <class T>
std::expected<void, Error> remove_where(const uuid::Uuid& id, const T* added = nullptr) {
  return modify<T>([&](std::vector<T>& accounts) {
    std::erase_if(accounts, [&](const T& stored) { return Store<T>::identity(stored) == id; });
    if (added) accounts.push_back(*added);
  });
}

// For the views: silent for unreadable files, a warning for unparsable ones.
template <class T>
std::vector<T> read_for_view(const fs::path& dir) {
  const fs::path path = dir / Store<T>::kFile;
  auto text = storage::read_whole_file(path);
  if (!text || !shared::utf8::is_valid(*text)) return {};
  auto list = json_form::parse<std::vector<T>>(*text);
  if (!list) {
    logging::warn(kTarget, "failed to parse {}: {}", shared::utf8::lossy(path.string()),
                  without_file_text(list.error()));
    return {};
  }
  return std::move(*list);
}

}  // namespace

namespace stores {

std::expected<void, Error> ensure_accounts_dir() {
  const fs::path dir = storage::launcher::paths().accounts_dir;
  std::error_code ec;
  if (dir.has_parent_path()) fs::create_directories(dir.parent_path(), ec);
  if (ec) return std::unexpected(Error::io(ec));
  if (::mkdir(dir.c_str(), 0700) == 0) return {};
  const int error = errno;
  if (error == EEXIST && fs::is_directory(dir, ec)) return {};
  return std::unexpected(Error::io({error, std::generic_category()}));
}

}  // namespace stores

StoredAccounts load_accounts() {
  const fs::path dir = storage::launcher::paths().accounts_dir;
  return StoredAccounts{read_for_view<MicrosoftAccount>(dir), read_for_view<OfflineAccount>(dir),
                        read_for_view<YggdrasilAccount>(dir)};
}

namespace microsoft {

std::expected<std::vector<MicrosoftAccount>, Error> load_accounts() {
  return load<MicrosoftAccount>();
}

std::expected<void, Error> save_accounts(const std::vector<MicrosoftAccount>& accounts) {
  return save(accounts);
}

std::expected<void, Error> modify_accounts(
    const std::function<void(std::vector<MicrosoftAccount>&)>& change) {
  return modify(change);
}

std::expected<void, Error> update_account(const MicrosoftAccount& account, const uuid::Uuid& uuid) {
  return modify_accounts([&](std::vector<MicrosoftAccount>& accounts) {
    for (auto& stored : accounts) {
      if (stored.profile.uuid == uuid) stored = account;
    }
  });
}

std::expected<void, Error> remove_account(const MicrosoftAccount& account) {
  return remove_where<MicrosoftAccount>(account.profile.uuid);
}

}  // namespace microsoft

namespace offline {

std::expected<std::vector<OfflineAccount>, Error> load_accounts() {
  return load<OfflineAccount>();
}

std::expected<void, Error> save_accounts(const std::vector<OfflineAccount>& accounts) {
  return save(accounts);
}

std::expected<void, Error> modify_accounts(
    const std::function<void(std::vector<OfflineAccount>&)>& change) {
  return modify(change);
}

std::expected<void, Error> add_account(const OfflineAccount& account) {
  return remove_where(account.uuid, &account);
}

std::expected<void, Error> update_account(const OfflineAccount& account) {
  return replace_where(account.uuid, account);
}

std::expected<void, Error> remove_account(const OfflineAccount& account) {
  return remove_where<OfflineAccount>(account.uuid);
}

}  // namespace offline

namespace yggdrasil {

std::expected<std::vector<YggdrasilAccount>, Error> load_accounts() {
  return load<YggdrasilAccount>();
}

std::expected<void, Error> save_accounts(const std::vector<YggdrasilAccount>& accounts) {
  return save(accounts);
}

std::expected<void, Error> modify_accounts(
    const std::function<void(std::vector<YggdrasilAccount>&)>& change) {
  return modify(change);
}

}  // namespace yggdrasil

namespace stores {

std::expected<void, Error> replace_yggdrasil_account(const YggdrasilAccount& account) {
  return replace_where(account.identifier, account);
}

std::expected<void, Error> remove_yggdrasil_account(const uuid::Uuid& identifier) {
  return remove_where<YggdrasilAccount>(identifier);
}

}  // namespace stores

}  // namespace account
