#pragma once
// The account view behind AccountViewBridge and the delete-account
// confirmation: which stored account is shown, its facts, face, skin preview,
// capes and activity chart, switching, skin and cape changes, and deletion.
// Lives on the UI thread; stores are read there, everything that waits on the
// network or rewrites a store runs on the task runtime and comes back through
// the UI post, dropped once the window is gone.

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimeZone>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "account/records.hpp"
#include "shared/endpoints.hpp"
#include "shared/http_client.hpp"
#include "support/ui/post.hpp"
#include "ui/models/records.hpp"
#include "ui/services/app_config/chooser.hpp"
#include "ui/services/selection.hpp"
#include "ui/shared_config.hpp"

namespace ui::overlays::account_view {

inline constexpr std::string_view kLogTarget = "pelmo_launcher::ui::overlays::account_view";

struct AccountViewSetup {
  std::filesystem::path accounts_dir;
  std::filesystem::path launcher_dir;  // holds statistics.json
  std::filesystem::path instances_root;
  SharedConfig config;
  QPointer<QObject> window;
  shared::Endpoints endpoints;
  shared::HttpClientHandle http;
  // The clock and the zone of the calendar dates (tests fix both).
  std::function<QDateTime()> now = [] { return QDateTime::currentDateTimeUtc(); };
  QTimeZone zone = QTimeZone::systemTimeZone();
  // Told when the current account changed; its added accounts are shown. None in
  // tests of the view alone.
  services::Selection* selection = nullptr;
};

class AccountViewController {
 public:
  explicit AccountViewController(AccountViewSetup setup);
  ~AccountViewController();
  AccountViewController(const AccountViewController&) = delete;
  AccountViewController& operator=(const AccountViewController&) = delete;

  // Registers the handlers of AccountViewBridge and DeleteAccountConfirmBridge
  // and follows the accounts added elsewhere.
  void register_handlers();

  // Shows the settings' current account (or the first stored one) and opens.
  void open();
  // While open: keeps the shown account when it is still stored, else shows
  // the first one; then fills the view.
  void refresh();
  void fill();
  void select_account(const QString& key);
  void skin_action(const QString& action);
  void select_cape(int index);
  void delete_requested();
  void confirm_delete();

  const std::optional<account::Account>& shown() const { return shown_; }

 private:
  std::vector<account::Account> load_all() const;
  void clear_chart();
  void start_activity(const account::Account& account);
  void start_server_lookup(const account::YggdrasilAccount& account);
  void fill_skin_preview(const account::Account& account);
  void rebuild_capes();
  void save_skin();
  void set_skin();
  void take_skin(const std::string& key, const std::string& path);
  void update_offline(account::OfflineAccount updated);
  void account_removed(const std::string& key);
  void finish_delete(const QString& failure);
  void cancel_delete();
  bool window_alive() const { return !setup_.window.isNull(); }
  void instances_changed();

  AccountViewSetup setup_;
  std::optional<account::Account> shown_;
  // The chart and the server name of the shown account: only the newest
  // load of the account shown now reaches the view.
  support::ui::RequestGeneration activity_loads_;
  support::ui::RequestGeneration server_lookups_;
  // The skin's save and picture choosers, for the account shown when asked:
  // closing the view or showing another account drops the answer.
  services::app_config::Chooser chooser_;
  QMetaObject::Connection closed_;
  // A cape change answers for the account it was made on, while that account
  // is still shown in this opening of the view.
  support::ui::RequestGeneration cape_changes_;
  void forget_cape_change();
  // The delete confirmation on screen: a removal answers to the confirmation
  // that asked for it while that one is open. Its account leaves the lists
  // whatever is shown by then.
  support::ui::RequestGeneration deletions_;
  services::Subscription added_;
  QObject alive_;  // what a removal still reports reaches a controller that exists
};

// The data: URL's payload decoded, or none (no data: URL, a payload over
// 2 MiB, or no Base64 with or without padding).
std::optional<QByteArray> data_url_bytes(std::string_view url);

// The cape tiles of a Microsoft account, sorted by alias then id, with the
// no-cape tile first; empty when no cape gives a picture.
std::vector<models::CapeRow> cape_rows(const account::Account& account);

}  // namespace ui::overlays::account_view
