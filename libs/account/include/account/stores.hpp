#pragma once
// The three account stores in the accounts directory of the launcher root:
// microsoft.json and yggdrasil-accounts.json (pretty, two-space indent) and
// offline.json (compact), each a JSON array of one kind's records in store order.
//
// Store files hold tokens: the accounts directory is created 0700 and each file
// is replaced atomically by one created 0600. Every operation here blocks.
// Writes of one store are serialised by a lock per store; callers that change a
// list go through `modify` (or the operations built on it) so that two changes
// at the same moment never lose each other.
//
// A store file that exists but cannot be read (or is not a list of its kind) is
// never overwritten and never silently ignored: listing the accounts, or a write
// of that store, first moves it aside under a time-stamped name beside itself,
// logs where it went and tells the set-aside listener. A symbolic link is
// followed; one that cannot be followed (a loop, a drive not plugged in) or
// leads to a file that does not read is told of the same way but never moved
// or replaced: writes of its store fail until it reads again. So is an
// accounts folder that is a link leading nowhere. Loading reads such a file
// as an empty list; the Microsoft and Yggdrasil loaders create the directory.
// Every failure to read or write a store file is a StoreFile error naming it.

#include <expected>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "account/error.hpp"
#include "account/records.hpp"
#include "uuid/uuid.hpp"

namespace account::stores {

struct StoredAccounts {
  std::vector<MicrosoftAccount> microsoft;
  std::vector<OfflineAccount> offline;
  std::vector<YggdrasilAccount> yggdrasil;

  bool operator==(const StoredAccounts&) const = default;
};

// A store file that did not read, and where its bytes went.
struct SetAside {
  std::filesystem::path file;                 // the store file
  std::optional<std::filesystem::path> kept;  // none when it could not be moved
  std::string reason;                         // why it did not read, with none of its text
  std::string move_failure;                   // why it could not be moved, when it could not
  // A link, left where it is on purpose; writes of its store are refused
  // until it reads again.
  bool link = false;
  // `file` is the accounts folder: a link that leads nowhere, for all three stores.
  bool folder = false;

  bool operator==(const SetAside&) const = default;
};

// Hears of every store file set aside (or that could not be), on the thread
// that found it. One listener for the process; an empty one stops listening.
void on_set_aside(std::function<void(const SetAside&)> listener);

// The stores of one accounts directory (the layout's `accounts_dir`). T is one
// of MicrosoftAccount, OfflineAccount and YggdrasilAccount; an account's
// identity is its profile UUID, its UUID and its identifier respectively.
class Stores {
 public:
  explicit Stores(std::filesystem::path accounts_dir) : dir_(std::move(accounts_dir)) {}

  const std::filesystem::path& dir() const { return dir_; }

  // Creates the accounts directory (0700) and its missing parents.
  [[nodiscard]] std::expected<void, Error> ensure_dir() const;

  // Reads the three stores for the views and never fails. A missing file gives an
  // empty list; one that does not read is set aside (under the store's lock, if
  // it still does not read then) and gives an empty list.
  StoredAccounts load_for_view() const;

  // The store file of the account's kind.
  std::filesystem::path file_of(const Account& account) const;

  template <class T>
  [[nodiscard]] std::expected<std::vector<T>, Error> load() const;
  // Replaces the whole file.
  template <class T>
  [[nodiscard]] std::expected<void, Error> save(const std::vector<T>& accounts) const;
  // Loads the list, lets `change` edit it and saves it, under the store's lock.
  template <class T>
  [[nodiscard]] std::expected<void, Error> modify(
      const std::function<void(std::vector<T>&)>& change) const;

  // Drops every stored account with the identity of `account` and appends it.
  template <class T>
  [[nodiscard]] std::expected<void, Error> add(const T& account) const;
  // Puts `account` in the place of every stored account whose identity is `id`;
  // adds nothing when none is. The file is rewritten either way.
  template <class T>
  [[nodiscard]] std::expected<void, Error> update(const T& account, const uuid::Uuid& id) const;
  // The same with the identity of `account` itself.
  template <class T>
  [[nodiscard]] std::expected<void, Error> update(const T& account) const;
  // Drops every stored account with the identity `id`.
  template <class T>
  [[nodiscard]] std::expected<void, Error> remove(const uuid::Uuid& id) const;
  // Drops every stored account with the identity of `account`.
  template <class T>
  [[nodiscard]] std::expected<void, Error> remove(const T& account) const;

 private:
  std::filesystem::path dir_;
};

}  // namespace account::stores
