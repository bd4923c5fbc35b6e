/*
 * Drives the account panel and the delete confirmation: handlers on the two bridges change shown_,
 * the account on view, and fill() writes it out to the panel. Store writes, server calls and the
 * chart run on background tasks, which post their results back to the window. Each kind of slow
 * work has its own ticket counter: bump() starts a new request and retire() drops the pending one,
 * so a late answer does not overwrite newer state. The settings hold their own copy of the current
 * account, which has to be kept in step with shown_ and the store.
 */
#include "ui/overlays/account_view/controller.hpp"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <fstream>

#include "logging/log.hpp"
#include "shared/base64.hpp"
#include "support/runtime/runtime.hpp"
#include "support/ui/post.hpp"
#include "ui/area_wiring.hpp"
#include "ui/common/error_text.hpp"
#include "ui/components/account_avatar/account_avatar.hpp"
#include "ui/globals/shared_state.hpp"
#include "ui/overlays/account_view/account_view_bridge.hpp"
#include "ui/overlays/account_view/activity.hpp"
#include "ui/overlays/account_view/skin.hpp"
#include "ui/services/app_config/desktop.hpp"
#include "ui/text/qstring.hpp"
#include "usecases/accounts/manage.hpp"

namespace ui::overlays::account_view {
namespace {

namespace avatar = components::account_avatar;
using globals::AccountViewBridge;
using globals::DeleteAccountConfirmBridge;

constexpr std::int64_t kDaySeconds = 86'400;

// The local date of an instant, when it has one.
std::optional<QDate> local_date(std::int64_t secs, const QTimeZone& zone) {
  const auto when = QDateTime::fromSecsSinceEpoch(secs, zone);
  if (!when.isValid()) return std::nullopt;
  return when.date();
}

// The instant behind the "added" date. A Microsoft account yields its expiry less one day, so
// expires_at 186,400 gives 100,000; a value of a day or less, or beyond int64, gives nothing. A
// Yggdrasil account's added_at is divided by 1000 to get seconds. Other kinds have no instant, and
// fill() then reports "never".
std::optional<std::int64_t> account_instant(const account::Account& account) {
  if (const auto* ms = std::get_if<account::MicrosoftAccount>(&account)) {
    if (ms->expires_at <= static_cast<std::uint64_t>(kDaySeconds) ||
        ms->expires_at > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
      return std::nullopt;
    return static_cast<std::int64_t>(ms->expires_at) - kDaySeconds;
  }
  if (const auto* ygg = std::get_if<account::YggdrasilAccount>(&account))
    return static_cast<std::int64_t>(ygg->added_at / 1000);
  return std::nullopt;
}

// Has two ways to fail: nothing when the file cannot be opened, and empty bytes when it is over
// the limit. The size is checked first so that a huge file is never loaded into memory.
std::optional<QByteArray> read_bounded(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  if (file.size() > avatar::kMaxImageBytes) return QByteArray();  // refused below, not unread
  return file.readAll();
}

// Writes the skin of a data: URL to the chosen file, off the UI thread.
void write_skin(std::string source, std::string target) {
  // The task owns both strings and touches no controller state, so it does not depend on the panel
  // staying open.
  support::runtime::spawn(
      [source = std::move(source), target = std::move(target)](std::stop_token) {
        if (auto saved = usecases::accounts::save_skin(source, target); !saved)
          logging::error(kLogTarget, "failed to save the skin: {}", saved.error());
      });
}

// A removal failed after the player left its confirmation: the account is
// still there, though the player may think it gone.
void removal_failed_unseen(const std::string& key, const std::string& name,
                           const QString& failure) {
  // The account key is part of the notice's id, so notices for different accounts stay distinct.
  // The text is passed as a function, which translates it when called.
  globals::DataNotices::get().post(
      QStringLiteral("account-removal-") + text::qstring(key),
      [name = text::qstring(name), failure] {
        return QCoreApplication::translate("AccountView", "The account %1 could not be deleted: %2")
            .arg(name, failure);
      });
}

usecases::accounts::Services account_services(const AccountViewSetup& setup) {
  return {.endpoints = setup.endpoints, .http = setup.http, .accounts_dir = setup.accounts_dir};
}

}  // namespace

// Gives nothing when the URL cannot be decoded within the image size limit; fill_skin_preview then
// goes on to try the source as a file path.
std::optional<QByteArray> data_url_bytes(std::string_view url) {
  auto bytes =
      shared::base64::decode_data_url(url, static_cast<std::size_t>(avatar::kMaxImageBytes));
  if (!bytes) return std::nullopt;
  return QByteArray::fromStdString(*bytes);
}

// Builds the cape list of a Microsoft account; other kinds get an empty one. Capes whose picture
// cannot be decoded or previewed are left out. With two usable capes, neither active, the result
// is three rows: "no cape", marked active, then the two capes.
std::vector<models::CapeRow> cape_rows(const account::Account& account) {
  std::vector<models::CapeRow> rows;
  const auto* ms = std::get_if<account::MicrosoftAccount>(&account);
  if (ms == nullptr) return rows;
  auto capes = ms->profile.capes;
  std::ranges::stable_sort(capes, [](const account::Cape& a, const account::Cape& b) {
    // The id settles equal aliases, so the order does not depend on how the profile lists its
    // capes.
    return std::tie(a.alias, a.id) < std::tie(b.alias, b.id);
  });
  bool any_active = false;
  for (const auto& cape : capes) {
    auto bytes = data_url_bytes(cape.url);
    if (!bytes) continue;
    auto image = avatar::decode_image(*bytes);
    if (!image) continue;
    auto preview = skin::cape_row(*image);
    if (!preview) continue;
    const bool active = cape.state == "ACTIVE";
    any_active = any_active || active;
    rows.push_back({.id = text::qstring(cape.id),
                    .image = *preview,
                    .active = active,
                    .no_cape = false,
                    .name = text::qstring(cape.alias)});
  }
  // The "no cape" row is added last but placed first, because only now is it known whether a cape
  // is active. An account without usable capes gets no such row either.
  if (!rows.empty()) rows.insert(rows.begin(), {.active = !any_active, .no_cape = true});
  return rows;
}

AccountViewController::AccountViewController(AccountViewSetup setup) : setup_(std::move(setup)) {}

AccountViewController::~AccountViewController() {
  // The connection was made without a context object that would end it, and its lambda holds this;
  // left in place, it would call into a destroyed controller.
  QObject::disconnect(closed_);
}

// Connects both bridges to this controller. It can run again: the openChanged connection and the
// account-added subscription are dropped before being made anew, so neither fires twice.
void AccountViewController::register_handlers() {
  auto& bridge = AccountViewBridge::get();
  bridge.on_close([] { AccountViewBridge::get().set_open(false); });
  QObject::disconnect(closed_);
  // Listens to the property rather than to the close callback, so a pending file dialog is
  // forgotten whichever way the panel closes.
  closed_ = QObject::connect(&bridge, &AccountViewBridge::openChanged, [this] {
    if (!AccountViewBridge::get().open()) chooser_.forget();
  });
  bridge.on_add_account_requested([] { globals::DialogFlags::get().set_account_add_open(true); });
  bridge.on_select_account([this](const QString& key) { select_account(key); });
  bridge.on_skin_action([this](const QString& action) { skin_action(action); });
  bridge.on_select_cape([this](int index) { select_cape(index); });
  bridge.on_delete_account_requested([this] { delete_requested(); });
  auto& confirm = DeleteAccountConfirmBridge::get();
  confirm.on_confirm([this] { confirm_delete(); });
  confirm.on_cancel([this] { cancel_delete(); });
  added_.reset();
  if (setup_.selection) added_ = setup_.selection->on_account_added([this] { refresh(); });
}

// The game view shows the current account: it lists again.
void AccountViewController::instances_changed() {
  if (setup_.selection) setup_.selection->instances_changed();
}

std::vector<account::Account> AccountViewController::load_all() const {
  return usecases::accounts::load_all(account_services(setup_));
}

// Picks the account afresh at each opening, so whatever shown_ held from an earlier one is
// replaced before the panel is filled.
void AccountViewController::open() {
  std::optional<account::Account> current;
  if (setup_.config) current = setup_.config->get().current_account;
  // The settings' copy: it may carry a token refreshed since the store was read.
  shown_ = usecases::accounts::shown_account(load_all(), current);
  AccountViewBridge::get().set_open(true);
  forget_cape_change();
  fill();
}

void AccountViewController::refresh() {
  // A closed panel needs no update, since open() loads everything again.
  if (!AccountViewBridge::get().open()) return;
  const auto all = load_all();
  // The shown account as it is now: the settings' copy while it is the
  // current one, else a copy stored in its place (a sign-in to it again).
  std::optional<account::Account> wanted = shown_;
  if (shown_) {
    std::optional<account::Account> current;
    if (setup_.config) current = setup_.config->get().current_account;
    if (current && current->key() == shown_->key()) {
      wanted = current;
    } else if (auto stored = usecases::accounts::stored_in_place_of(*shown_, all)) {
      wanted = std::move(stored);
    }
  }
  // shown_account has the last word against the fresh list; fill() copes with an empty result.
  shown_ = usecases::accounts::shown_account(all, wanted);
  fill();
}

void AccountViewController::clear_chart() {
  auto& bridge = AccountViewBridge::get();
  bridge.set_activity_ready(false);
  bridge.set_no_recent_launches(true);
  bridge.activity_cells().set_rows({});
  bridge.activity_months().set_rows({});
  bridge.recent_launches().set_rows({});
}

// Writes shown_ to every part of the panel, then starts the slow parts. account_id has to be set
// before they start, as their answers are compared with it on arrival. The chart already on view
// stays until the new one is posted.
void AccountViewController::fill() {
  auto& bridge = AccountViewBridge::get();
  if (!shown_) {
    // With no account, answers still under way have nothing to belong to; retiring them keeps a
    // late chart from filling the emptied panel.
    activity_loads_.retire();
    server_lookups_.retire();
    bridge.set_has_account(false);
    clear_chart();
    return;
  }
  const account::Account& account = *shown_;
  bridge.set_has_account(true);
  bridge.set_account_id(text::qstring(account.key()));
  bridge.set_player_name(text::qstring(account.player_name()));
  bridge.set_account_kind(text::qstring(std::string(account.variant_name())));
  bridge.set_uuid(text::qstring(account.uuid_string()));
  const bool yggdrasil = std::holds_alternative<account::YggdrasilAccount>(account);
  // A general name until the server's own arrives; it also stays when the lookup fails.
  bridge.set_auth_service(yggdrasil ? QStringLiteral("Yggdrasil") : QString());

  std::optional<QDate> date;
  if (auto instant = account_instant(account)) date = local_date(*instant, setup_.zone);
  bridge.set_added_date_kind(date ? QStringLiteral("year-month-day") : QStringLiteral("never"));
  bridge.set_added_year(date ? date->year() : 0);
  bridge.set_added_month(date ? date->month() : 0);
  bridge.set_added_day(date ? date->day() : 0);

  bridge.set_avatar(avatar::avatar_for_account(&account, 64).value_or(QImage()));
  fill_skin_preview(account);
  bridge.capes().set_rows(cape_rows(account));
  const auto* offline = std::get_if<account::OfflineAccount>(&account);
  bridge.set_is_offline(offline != nullptr);
  bridge.set_offline_with_skin(offline != nullptr && offline->skin.has_value());

  if (yggdrasil) {
    start_server_lookup(std::get<account::YggdrasilAccount>(account));
  } else {
    // Drops the lookup of a Yggdrasil account shown before, whose name would not fit this one.
    server_lookups_.retire();
  }
  start_activity(account);
}

// Tries the account's own skin first, as a data URL or, for an offline account, as a file path. If
// neither gives a picture, the default skin that belongs to the UUID is used, and if that fails
// too the preview is hidden.
void AccountViewController::fill_skin_preview(const account::Account& account) {
  auto& bridge = AccountViewBridge::get();
  const auto source = usecases::accounts::preview_source(account);
  std::optional<QImage> image;
  if (source) {
    if (auto bytes = data_url_bytes(*source)) {
      image = avatar::decode_image(*bytes);
    } else if (std::holds_alternative<account::OfflineAccount>(account) &&
               !source->starts_with("data:")) {
      const QString path = QString::fromStdString(*source);
      if (QFile::exists(path)) {
        if (auto bytes = read_bounded(path)) image = avatar::decode_image(*bytes);
      }
    }
  }
  bool slim = false;
  const bool own = image.has_value();
  if (own) {
    const auto* ms = std::get_if<account::MicrosoftAccount>(&account);
    // The profile's first skin states its model; where there is no such entry, the model is worked
    // out from the picture itself.
    slim = ms != nullptr && !ms->profile.skins.empty() ? ms->profile.skins.front().variant == "slim"
                                                       : skin::is_slim(*image);
  } else if (auto index = avatar::default_skin(account.uuid_string())) {
    image = avatar::default_skin_texture(*index);
    slim = avatar::kDefaultSkins[*index].model == "slim";
  }
  // own is true only when source gave a picture, so source is never dereferenced empty. A skin
  // read from a file and a default skin are not offered for saving.
  bridge.set_skin_saveable(own && source->starts_with("data:"));
  if (!image || image->isNull()) {
    bridge.set_has_skin_preview(false);
    return;
  }
  bridge.set_skin_preview(skin::render_front(*image, slim));
  bridge.set_has_skin_preview(true);
}

// Loads the launches and builds the chart off the UI thread. The task captures copies of all it
// needs, including the time at the start, and does not hold this.
void AccountViewController::start_activity(const account::Account& account) {
  const auto ref = usecases::accounts::activity_ref(account);
  const QString key = text::qstring(account.key());
  auto ticket = activity_loads_.bump();
  support::runtime::spawn([ref, key, ticket, window = setup_.window, root = setup_.launcher_dir,
                           instances = setup_.instances_root, now = setup_.now(),
                           zone = setup_.zone](std::stop_token) {
    const auto launched = usecases::accounts::launches(root, instances, ref);
    // Held by pointer because the posted lambda is not mutable: a chart captured by value would be
    // const there, and its rows could not be moved out.
    auto chart =
        std::make_shared<ActivityChart>(build_chart(launched.entries, launched.names, now, zone));
    support::ui::post_result(window, ticket, [key, chart] {
      auto& bridge = AccountViewBridge::get();
      if (bridge.account_id() != key) return;  // another account is shown by now
      bridge.set_activity_total(chart->total);
      bridge.set_activity_weeks(chart->weeks);
      bridge.activity_cells().set_rows(std::move(chart->cells));
      bridge.activity_months().set_rows(std::move(chart->months));
      // Raised only after the cells and month labels are in, so the chart is not announced while
      // its rows are still the old ones.
      bridge.set_activity_ready(true);
      bridge.set_no_recent_launches(chart->recent.empty());
      bridge.recent_launches().set_rows(std::move(chart->recent));
    });
  });
}

void AccountViewController::start_server_lookup(const account::YggdrasilAccount& account) {
  if (!setup_.http) return;
  // Wrapped in the Account variant to get the same key that fill() wrote to account_id.
  const QString key = text::qstring(account::Account(account).key());
  auto ticket = server_lookups_.bump();
  support::runtime::spawn([services = account_services(setup_), api_root = account.api_root, key,
                           ticket, window = setup_.window](std::stop_token) {
    auto found = usecases::accounts::server_name(services, api_root);
    // Both a failed lookup and a server without a name leave the general name in place.
    if (!found || !*found) return;
    support::ui::post_result(window, ticket, [key, name = std::move(**found)] {
      auto& bridge = AccountViewBridge::get();
      if (bridge.account_id() == key) bridge.set_auth_service(text::qstring(name));
    });
  });
}

void AccountViewController::select_account(const QString& key) {
  const auto all = load_all();
  auto found =
      std::ranges::find_if(all, [&](const auto& a) { return text::qstring(a.key()) == key; });
  // A key no longer in the store changes nothing.
  if (found == all.end()) return;
  if (setup_.config) {
    (void)setup_.config->update([&](config::Config& c) { c.current_account = *found; });
  }
  // Must be checked before shown_ is replaced: choosing the same account again keeps its open file
  // dialog, choosing another drops it.
  if (!shown_ || shown_->key() != found->key()) chooser_.forget();
  shown_ = *found;
  forget_cape_change();  // it was another account's
  instances_changed();
  fill();
}

void AccountViewController::skin_action(const QString& action) {
  if (!shown_) return;
  if (action == QLatin1String("save")) {
    save_skin();
  } else if (action == QLatin1String("set")) {
    set_skin();
  } else if (action == QLatin1String("clear")) {
    if (auto* offline = std::get_if<account::OfflineAccount>(&*shown_)) {
      // Works on a copy; shown_ changes only once the store has accepted the update.
      auto updated = *offline;
      updated.skin.reset();
      update_offline(std::move(updated));
    }
  }
}

void AccountViewController::save_skin() {
  // The source is taken when the dialog opens and moved into its callback, so the file gets the
  // skin that was shown at that moment.
  auto source = usecases::accounts::preview_source(*shown_);
  if (!source || !source->starts_with("data:")) return;
  (void)chooser_.open(
      setup_.window, [] { return services::app_config::pick_save_file("Save skin", "skin.png"); },
      [source = std::move(*source)](std::string target) {
        write_skin(std::move(source), std::move(target));
      });
}

// The key goes along with the dialog because the shown account can change before a file is picked;
// take_skin compares the two.
void AccountViewController::set_skin() {
  if (!std::holds_alternative<account::OfflineAccount>(*shown_)) return;
  (void)chooser_.open(
      setup_.window, [] { return services::app_config::pick_image_file("Select a skin"); },
      [this, key = shown_->key()](std::string path) { take_skin(key, path); });
}

void AccountViewController::take_skin(const std::string& key, const std::string& path) {
  // The skin is for the account it was chosen for.
  if (!shown_ || shown_->key() != key) return;
  const auto* offline = std::get_if<account::OfflineAccount>(&*shown_);
  if (offline == nullptr) return;
  auto bytes = read_bounded(QString::fromStdString(path));
  if (!bytes) {
    logging::warn(kLogTarget, "failed to read {}", path);
    return;
  }
  // A skin the view could not show is refused: too large or not a picture.
  if (!avatar::decode_image(*bytes)) {
    logging::warn(kLogTarget, "{} is not a skin picture of at most {} bytes", path,
                  avatar::kMaxImageBytes);
    return;
  }
  // The file's own bytes are passed on; the decoding above served only as a check.
  update_offline(usecases::accounts::with_skin(*offline, bytes->toStdString()));
}

// Saves to the store first and updates the view only on success, so a failed save leaves the panel
// as it was.
void AccountViewController::update_offline(account::OfflineAccount updated) {
  support::runtime::spawn([this, updated = std::move(updated), services = account_services(setup_),
                           window = setup_.window](std::stop_token) {
    auto saved = usecases::accounts::update_offline(services, updated);
    if (!saved) {
      logging::error(kLogTarget, "failed to update the offline account: {}",
                     saved.error().message());
      return;
    }
    support::ui::post(window, [this, updated] {
      const account::Account account(updated);
      // The player may have moved to another account while the save ran, so shown_ is replaced
      // only if it is still this one.
      if (shown_ && shown_->key() == account.key()) shown_ = account;
      if (setup_.config) {
        const auto current = setup_.config->get().current_account;
        // The settings' copy has to change too: open() and refresh() prefer it over the stored one
        // and would bring the old skin back.
        if (current && current->key() == account.key()) {
          (void)setup_.config->update([&](config::Config& c) { c.current_account = account; });
        }
      }
      instances_changed();
      fill();
    });
  });
}

void AccountViewController::select_cape(int index) {
  if (!window_alive() || !shown_) return;
  const auto* ms = std::get_if<account::MicrosoftAccount>(&*shown_);
  if (ms == nullptr) return;
  auto& bridge = AccountViewBridge::get();
  // A negative index is taken as row 0, the "no cape" row; one past the end finds no row and is
  // ignored.
  const auto row = bridge.capes().row(std::max(index, 0));
  if (!row || row->active) return;
  bridge.set_cape_busy(true);
  bridge.set_cape_error(QString());
  // Left empty for the "no cape" row, which asks for the active cape to be taken off.
  std::optional<std::string> cape_id;
  if (!row->no_cape) cape_id = row->id.toStdString();
  // A second choice made while one is under way outdates the first ticket, so only the latest
  // answer reaches the panel.
  auto ticket = cape_changes_.bump();
  support::runtime::spawn([this, services = account_services(setup_), uuid = ms->profile.uuid,
                           cape_id, ticket, window = setup_.window](std::stop_token stop) {
    auto changed = usecases::accounts::set_cape(services, uuid, cape_id, stop);
    if (!changed)
      logging::error(kLogTarget, "failed to change the active cape: {}", changed.error().message());
    support::ui::post_result(window, ticket, [this, changed = std::move(changed)] {
      AccountViewBridge::get().set_cape_busy(false);
      AccountViewBridge::get().set_cape_error(
          changed ? QString() : common::failure_text(common::failure_of(changed.error())));
      if (changed) {
        const account::Account account(*changed);
        if (shown_ && shown_->key() == account.key()) shown_ = account;
      }
      // Rebuilt after a failure as well, from the unchanged shown_, so the list marks the cape
      // that is recorded as active.
      rebuild_capes();
    });
  });
}

// What a cape change still answers belongs to the account it was made on.
void AccountViewController::forget_cape_change() {
  cape_changes_.retire();
  // The dropped answer would have lowered the busy flag, so it has to be lowered here.
  AccountViewBridge::get().set_cape_busy(false);
  AccountViewBridge::get().set_cape_error(QString());
}

// Refreshes the capes alone; a full fill() would also load the chart again.
void AccountViewController::rebuild_capes() {
  AccountViewBridge::get().capes().set_rows(shown_ ? cape_rows(*shown_)
                                                   : std::vector<models::CapeRow>{});
}

void AccountViewController::delete_requested() {
  if (!window_alive() || !shown_) return;
  deletions_.retire();  // a removal still under way answers to its own confirmation
  auto& confirm = DeleteAccountConfirmBridge::get();
  confirm.set_account_id(text::qstring(shown_->key()));
  confirm.set_account_name(text::qstring(shown_->player_name()));
  // A retired removal no longer reports to the dialog, so its busy state and error are cleared by
  // hand for the new question.
  confirm.set_busy(false);
  confirm.set_error(QString());
  globals::DialogFlags::get().set_delete_account_open(true);
}

void AccountViewController::cancel_delete() {
  // A removal under way goes on; the confirmation no longer waits for it.
  deletions_.retire();
  globals::DialogFlags::get().set_delete_account_open(false);
}

void AccountViewController::confirm_delete() {
  if (!window_alive() || !shown_) return;
  auto& confirm = DeleteAccountConfirmBridge::get();
  // A second press while the removal runs would start it twice.
  if (confirm.busy()) return;
  confirm.set_busy(true);
  confirm.set_error(QString());
  auto ticket = deletions_.bump();
  // A Yggdrasil server is told after the store changed, and may be slow.
  support::runtime::spawn_blocking_task(
      [this, account = *shown_, services = account_services(setup_), window = setup_.window,
       alive = QPointer<QObject>(&alive_), ticket](std::stop_token) {
        const std::string key = account.key();
        auto removed = usecases::accounts::remove(
            services, account, [&](const std::expected<void, account::Error>& stored) {
              if (!stored) return;
              // Posted as soon as the store has dropped the account, without waiting for the
              // server. alive is a QPointer to a member of the controller and turns null with it,
              // so it is tested on arrival before this is used.
              support::ui::post(window, [this, alive, key] {
                if (alive) account_removed(key);
              });
            });
        if (!removed) {
          logging::error(kLogTarget, "failed to delete the account: {}", removed.error().message());
          const QString reason = common::failure_text(common::failure_of(removed.error()));
          support::ui::post(window, [alive, key, name = account.player_name(), reason, ticket] {
            // A failure is told in one place: here as a notice if the confirmation was cancelled
            // or asked anew, otherwise in the dialog through finish_delete.
            if (alive && !ticket.is_current()) removal_failed_unseen(key, name, reason);
          });
        }
        // An empty reason means success to finish_delete.
        const QString reason =
            removed ? QString() : common::failure_text(common::failure_of(removed.error()));
        // Only for the confirmation that asked for it, while it is open.
        support::ui::post_result(window, ticket, [this, alive, reason] {
          if (alive) finish_delete(reason);
        });
      });
}

// The store no longer holds the account: it stops being the current one, and
// neither the lists nor the view offer it, while its server may still be told.
void AccountViewController::account_removed(const std::string& key) {
  if (setup_.config) {
    const auto current = setup_.config->get().current_account;
    // The next stored account takes the deleted one's place.
    if (current && current->key() == key) {
      auto next = usecases::accounts::settled_current(load_all(), std::nullopt, false);
      auto saved = setup_.config->update([&](config::Config& c) { c.current_account = next; });
      if (!saved)
        logging::warn(kLogTarget, "failed to save the current account: {}",
                      saved.error().message());
    }
  }
  instances_changed();
  refresh();
}

void AccountViewController::finish_delete(const QString& failure) {
  auto& confirm = DeleteAccountConfirmBridge::get();
  // Lowered on failure too, since confirm_delete refuses to run while busy and the player could
  // not try again.
  confirm.set_busy(false);
  confirm.set_error(failure);
  // A failed deletion leaves the account stored: the dialog stays open with
  // the reason and the settings keep it as the current account.
  if (!failure.isEmpty()) return;
  globals::DialogFlags::get().set_delete_account_open(false);
}

}  // namespace ui::overlays::account_view
