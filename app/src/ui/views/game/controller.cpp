/*
 * Turns background listings, the stored accounts and the saved view state into the rows and
 * properties of GameViewBridge, and answers that bridge's callbacks. A handler changes its input
 * and then calls rebuild() when the data in memory is enough, or reload() when the disk must be
 * read; reload() ends in apply_listing(), which rebuilds. Workers get copies of what they read,
 * and touch the controller only in a job posted back under a QPointer to alive_. A ticket or the
 * listing serial lets such a job notice that newer work has overtaken it.
 */
#include "ui/views/game/controller.hpp"

#include <QImageReader>
#include <QString>

#include <algorithm>
#include <system_error>
#include <utility>

#include "account/stores.hpp"
#include "logging/log.hpp"
#include "support/runtime/runtime.hpp"
#include "ui/components/account_avatar/account_avatar.hpp"
#include "ui/globals/shared_state.hpp"
#include "ui/services/app_config/desktop.hpp"
#include "ui/services/app_config/language.hpp"
#include "ui/text/catalogue.hpp"
#include "ui/text/qstring.hpp"
#include "ui/views/game/broken_instance.hpp"
#include "ui/views/game/game_bridge.hpp"
#include "ui/views/game/list_rules.hpp"
#include "ui/widgets/image_format.hpp"
#include "usecases/accounts/manage.hpp"

namespace ui::views::game {
namespace {

constexpr std::string_view kTarget = "pelmo_launcher::ui::views::game::wiring";
namespace fs = std::filesystem;
using globals::GameViewBridge;

// The fixed order, Microsoft, Yggdrasil, then offline, is the order of the switcher's rows and the
// one settled_current() is given.
std::vector<account::Account> ordered_accounts(const account::stores::StoredAccounts& stored) {
  std::vector<account::Account> out;
  for (const auto& item : stored.microsoft) out.emplace_back(item);
  for (const auto& item : stored.yggdrasil) out.emplace_back(item);
  for (const auto& item : stored.offline) out.emplace_back(item);
  return out;
}

template <class Link, class... Args>
void follow(const Link& link, const Args&... args) {
  if (link) link(args...);
}

}  // namespace

QImage row_banner(const fs::path& file) {
  // 361 x 54 at 2x: decode no more than covers that, whatever the file's size,
  // and keep only the middle part that the row shows.
  constexpr QSize kCover{722, 108};
  QImageReader reader(QString::fromStdString(file.string()));
  ui::widgets::tell_format(reader);
  reader.setAutoTransform(true);
  QSize size = reader.size();
  // Scaling needs both sides to exceed the cover: a 1000 x 100 image, or one whose size the reader
  // cannot tell, is decoded whole, so small images are not enlarged here.
  if (size.isValid() && (size.width() > kCover.width() && size.height() > kCover.height())) {
    // Expanding makes the shorter fit win. A 1920 x 1080 image becomes 722 x 406, and the clip
    // then starts at (0, 149) and keeps 108 of the 406 lines.
    QSize scaled = size.scaled(kCover, Qt::KeepAspectRatioByExpanding);
    reader.setScaledSize(scaled);
    reader.setScaledClipRect(QRect(
        QPoint((scaled.width() - kCover.width()) / 2, (scaled.height() - kCover.height()) / 2),
        kCover));
  }
  QImage image = reader.read();
  if (image.isNull())
    logging::warn(kTarget, "could not decode the background {}: {}", file.string(),
                  reader.errorString().toStdString());
  return image;
}

// view_state_file() reads setup_, which is declared before state_ and is therefore ready when
// state_ is initialised. Keep that member order.
GameViewController::GameViewController(GameViewSetup setup)
    : setup_(std::move(setup)),
      alive_(std::make_unique<QObject>()),
      state_(usecases::game::load_view_state(view_state_file())) {
  if (setup_.window) store_notices_ = std::make_unique<common::AccountStoreNotices>(setup_.window);
}

// The end of alive_ clears the QPointers that background jobs hold and breaks the connections that
// use it as context, so neither calls into a controller that is gone.
GameViewController::~GameViewController() = default;

fs::path GameViewController::view_state_file() const {
  return usecases::game::view_state_path(setup_.launcher_dir);
}

void GameViewController::save_state() {
  usecases::game::save_view_state(view_state_file(), state_);
}

// The pointer leads into instances_ and lasts only until the next listing replaces that vector.
// Posted jobs therefore look the instance up again instead of carrying the pointer along.
const instance::Instance* GameViewController::current_instance() const {
  if (!state_.current_id) return nullptr;
  auto found = std::ranges::find(instances_, *state_.current_id, &instance::Instance::id);
  return found == instances_.end() ? nullptr : &*found;
}

const instance::BrokenInstance* GameViewController::current_broken() const {
  if (!state_.current_id) return nullptr;
  auto found = std::ranges::find(broken_, *state_.current_id, &instance::BrokenInstance::id);
  return found == broken_.end() ? nullptr : &*found;
}

void GameViewController::register_handlers() {
  auto& bridge = GameViewBridge::get();
  bridge.on_refresh([this] { reload(); });
  bridge.on_reload_and_select([this](const QString& id) { reload(id.toStdString()); });
  bridge.on_select_instance([this](const QString& id) { select_instance(id); });
  bridge.on_toggle_group_expanded([this](const QString& key) { toggle_group_expanded(key); });
  bridge.on_set_sort([this](const QString& key) { set_sort(key); });
  bridge.on_set_group_mode([this](const QString& mode) { set_group_mode(mode); });
  bridge.on_search_changed([this](const QString& text) { search_changed(text); });
  bridge.on_switch_account([this](const QString& key) { switch_account(key); });
  bridge.on_reload_accounts([this] { reload_accounts(); });
  bridge.on_launch([this] { launch(); });
  bridge.on_repair_and_launch([this] { repair_and_launch(); });
  bridge.on_open_instance_folder([this] { open_instance_folder(); });
  bridge.on_open_instance_settings([this] { open_instance_settings(); });
  bridge.on_delete_instance([this] { delete_instance(); });
  bridge.on_toggle_starred([this] { toggle_starred(); });
  bridge.on_new_instance_requested(
      [] { globals::DialogFlags::get().set_create_instance_open(true); });
  bridge.on_add_account_requested([] { globals::DialogFlags::get().set_account_add_open(true); });
  bridge.on_open_account_view([this] { follow(setup_.links.open_account_view); });
  bridge.on_open_content([this](const QString& kind) { follow(setup_.links.open_content, kind); });
  bridge.on_browse_content_online([this] { follow(setup_.links.browse_content_online); });
  bridge.on_open_multiplayer([this] { follow(setup_.links.open_multiplayer); });
  // alive_ is the connection's context because the controller is no QObject itself; the lambda's
  // bare `this` relies on the connection ending with it.
  QObject::connect(&globals::NavigationState::get(), &globals::NavigationState::current_viewChanged,
                   alive_.get(), [this] { repairs_.retire(); });
  // The reasons of broken instances are worded in the interface's language.
  text::on_language_change(alive_.get(), [this] { rebuild(); });
  followed_.clear();
  if (auto* selection = setup_.selection) {
    followed_.push_back(selection->on_instances_changed(
        [this](const std::optional<std::string>& select) { reload(select); }));
    // The switcher lists a new account and the view shows it.
    followed_.push_back(selection->on_account_added([this] {
      reload_accounts();
      reload();
    }));
    followed_.push_back(
        selection->on_instance_saved([this](const std::string& id) { reread(id); }));
    followed_.push_back(
        selection->on_content_changed([this](const std::string& id) { content_changed(id); }));
  }
}

void GameViewController::reload(std::optional<std::string> select) {
  // A plain reload() leaves an earlier request standing: after reload("a") and then reload(), the
  // first listing is dropped as outdated, and the second one still selects "a".
  if (select) pending_select_ = std::move(select);
  auto ticket = listings_.bump();
  // The sort is read here, on the UI thread, and copied into the worker, which must not look at
  // state_ while handlers may change it.
  auto sort = instance::sort_from_key(state_.sort);
  support::runtime::spawn([root = setup_.instances_root, sort, ticket,
                           guard = QPointer<QObject>(alive_.get()), this](std::stop_token stop) {
    auto listed = instance::scan_instances(root, sort);
    // A failed scan is logged and still applied, as an empty listing, so the rows of the previous
    // listing do not stay on screen.
    if (!listed)
      logging::warn(kTarget, "could not list the instances: {}", listed.error().message());
    support::ui::post_result(
        guard, ticket,
        [this, listed = listed.value_or(instance::InstanceListing{})]() mutable {
          apply_listing(std::move(listed));
        },
        stop);
  });
}

// Everything derived from the old listing has to go before rebuild() runs, because write_details()
// would otherwise show a stale summary or wait for a read whose result will be dropped. With the
// serial going from 4 to 5, a job started under 4 finds the mismatch and leaves without writing.
void GameViewController::apply_listing(instance::InstanceListing listed) {
  instances_ = std::move(listed.instances);
  broken_ = std::move(listed.broken);
  summary_cache_.clear();
  summary_running_.clear();
  ++listing_serial_;  // counts still on their way describe the old listing
  // A selection that is still listed, loadable or broken, is kept. Otherwise the first loadable
  // instance is taken, then the first broken one, and with neither the selection is empty.
  if (!current_instance() && !current_broken()) {
    state_.current_id = !instances_.empty() ? std::optional(instances_.front().id)
                        : !broken_.empty()  ? std::optional(broken_.front().id)
                                            : std::nullopt;
    save_state();
  }
  avatar_cache_.clear();
  load_stored_accounts();
  // The request comes after the fallback above and so overrides it, and the exchange makes it
  // count once. The id is not checked against the listing: if it is absent, both lookups return
  // null, the details are cleared, and the next listing falls back to the first entry.
  if (pending_select_) {
    state_.current_id = std::exchange(pending_select_, std::nullopt);
    save_state();
  }
  rebuild();
}

// Reads the stores on the calling thread and writes nothing to the bridge; both callers run
// rebuild() afterwards to show the result.
void GameViewController::load_stored_accounts() {
  accounts_ = ordered_accounts(account::stores::Stores(setup_.accounts_dir).load_for_view());
  settle_current_account();
}

// With accounts stored there is always a current one, whatever left the
// settings without one (a first start, a deleted account, settings reset).
void GameViewController::settle_current_account() {
  if (!setup_.config) return;
  const auto current = setup_.config->get().current_account;
  std::error_code error;
  // The error code keeps exists() from throwing. A path that cannot be examined then counts as
  // having no file, as does having no current account.
  const bool has_file =
      current && fs::exists(account::stores::Stores(setup_.accounts_dir).file_of(*current), error);
  auto settled = usecases::accounts::settled_current(accounts_, current, has_file);
  // This runs with every listing, so an unchanged account must not cause the settings to be
  // written again.
  if (settled == current) return;
  logging::info(kTarget, "the current account is now the first stored one");
  auto saved =
      setup_.config->update([&](config::Config& settings) { settings.current_account = settled; });
  if (!saved)
    logging::warn(kTarget, "failed to save the current account: {}", saved.error().message());
}

void GameViewController::rebuild() {
  if (!setup_.window) return;
  auto& bridge = GameViewBridge::get();
  // layout_list() is given pointers to this vector and to instances_, so both must stay alive and
  // unchanged through the call.
  std::vector<BrokenEntry> broken;
  for (const auto& item : broken_) broken.push_back({item.id, broken_reason(item.error)});
  auto layout = layout_list({.instances = &instances_,
                             .broken = &broken,
                             .search = search_,
                             .group_mode = text::qstring(state_.group_mode),
                             .expanded = &state_.expanded,
                             .current_id = state_.current_id,
                             .long_move = long_move_});
  // The layout knows nothing of images, so icons are filled in afterwards, by id. Rows of other
  // kinds are skipped, and a key without a loadable instance gets no icon.
  for (auto& row : layout.rows) {
    if (row.kind != QLatin1String("instance")) continue;
    auto found = std::ranges::find(instances_, row.key.toStdString(), &instance::Instance::id);
    if (found != instances_.end()) row.icon = row_icon(*found);
  }
  // Unlike the summaries, thumbnails survive a new listing, since row_icon() checks each against
  // its file's time. Only those of instances no longer listed are dropped.
  std::erase_if(thumbnail_cache_, [&](const auto& entry) {
    return std::ranges::find(instances_, entry.first, &instance::Instance::id) == instances_.end();
  });
  apply_rows(std::move(layout.rows));
  // This has to follow apply_rows(), which reads the flag to show the rows of the first build at
  // once and to hide rows added later until their reveal.
  built_once_ = true;
  // Folding a group turns this off for a single layout; the next rebuild uses the long move again.
  long_move_ = true;

  bridge.set_list_empty(layout.empty);
  bridge.set_list_content_height(layout.content_height);
  bridge.set_list_scroll_target(layout.selected_top);
  bridge.set_list_scroll_offset(layout.selected_height);
  bridge.set_has_instances(!instances_.empty() || !broken_.empty());
  bridge.store_sort(text::qstring(state_.sort));
  bridge.store_group_mode(text::qstring(state_.group_mode));
  bridge.set_search_text(search_);
  write_measure_word();
  write_details();
  write_accounts();
}

void GameViewController::write_measure_word() {
  auto language = setup_.config ? setup_.config->get().language.value_or("") : std::string();
  GameViewBridge::get().set_measure_word(
      text::qstring(std::string(services::app_config::measure_word(language))));
}

std::string GameViewController::player_name() const {
  if (!setup_.config) return {};
  const auto current = setup_.config->get().current_account;
  return current ? current->player_name() : std::string();
}

void GameViewController::language_chosen() {
  if (setup_.window) write_measure_word();
}

// Matches rows by row_key instead of position. If the model holds a, b, c and the new rows are c,
// a, d, then c and a are updated where they are, b is removed and d is appended, which leaves a,
// c, d.
void GameViewController::apply_rows(std::vector<models::InstanceListRow> rows) {
  auto& model = GameViewBridge::get().instances();
  // Rows keep their place in the model (the view places them by y), so each
  // entry survives a rebuild and animates to its new place.
  std::map<QString, std::size_t> fresh;
  for (std::size_t i = 0; i < rows.size(); ++i) fresh.emplace(rows[i].row_key, i);
  std::vector<bool> placed(rows.size(), false);
  // Walking from the end means that a removal shifts only rows already dealt with. `current` is a
  // copy, so it stays valid while the model changes.
  for (int i = model.count() - 1; i >= 0; --i) {
    auto current = model.rows()[static_cast<std::size_t>(i)];
    auto found = fresh.find(current.row_key);
    if (found == fresh.end()) {
      model.remove_row(i);
      continue;
    }
    auto& next = rows[found->second];
    next.visible = current.visible;  // a row waiting to be revealed stays hidden
    placed[found->second] = true;
    model.set_row(i, next);
  }
  std::vector<models::InstanceListRow> added;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (placed[i]) continue;
    rows[i].visible = !built_once_;
    added.push_back(std::move(rows[i]));
  }
  // Has to be read before `added` is moved from in the next statement.
  bool reveal = !added.empty();
  model.append_rows(std::move(added));
  if (!reveal) return;
  // New rows appear hidden and are shown a moment later, so they animate in.
  QTimer::singleShot(50, alive_.get(), [] {
    // The whole model is searched at this point because a rebuild within the 50 ms may have
    // removed or added rows, which would make remembered indexes wrong. After the first build
    // nothing is hidden and the pass changes nothing.
    auto& rows_model = GameViewBridge::get().instances();
    for (int i = 0; i < rows_model.count(); ++i) {
      auto row = *rows_model.row(i);
      if (row.visible) continue;
      row.visible = true;
      rows_model.set_row(i, row);
    }
  });
}

// Decodes on the calling thread, so the cache is what keeps a rebuild, such as the one after each
// search change, from decoding every background again.
QImage GameViewController::row_icon(const instance::Instance& item) {
  if (!item.has_background) {
    thumbnail_cache_.erase(item.id);
    return {};
  }
  auto path = instance::background_path(setup_.instances_root, item.id);
  if (!path) return {};
  std::error_code error;
  auto modified = fs::last_write_time(*path, error);
  auto cached = thumbnail_cache_.find(item.id);
  // The cached image counts only while the file's time can be read and equals the stored one. If
  // the time cannot be read, the file is decoded again.
  if (cached != thumbnail_cache_.end() && !error && cached->second.modified == modified)
    return cached->second.image;
  QImage image = row_banner(*path);
  // An empty image is stored as well, so a file that does not decode is not tried again, nor
  // warned about, until its modification time changes.
  thumbnail_cache_[item.id] = {modified, image};
  return image;
}

// Writes the details in two stages: what the listing holds goes out at once, while the summary
// comes from the cache or from a background read that fills it.
void GameViewController::write_details() {
  auto& bridge = GameViewBridge::get();
  const auto* current = current_instance();
  // The selection hears an empty id for a broken instance just as for none, so its followers see
  // only instances that load.
  if (setup_.selection) setup_.selection->set_current_instance(current ? current->id : "");
  const auto* broken = current ? nullptr : current_broken();
  bridge.set_current_broken(broken != nullptr);
  bridge.set_broken_reason(broken ? broken_reason(broken->error) : QString());
  // The config that holds the display name did not load, so the id stands in for it.
  if (broken) bridge.set_instance_name(text::qstring(broken->id));
  // A broken instance takes this branch too: the name and reason set above stay, while the flags,
  // counts and preview strips that need a loaded instance are cleared.
  if (!current) {
    bridge.set_has_current_instance(false);
    bridge.set_current_instance_id({});
    bridge.set_has_mod_loader(false);
    bridge.set_is_starred(false);
    bridge.set_has_play_time(false);
    bridge.set_content_loading(false);
    write_summary({});
    if (setup_.links.drop_previews) setup_.links.drop_previews();
    bridge.saves_previews().set_rows({});
    bridge.mods_previews().set_rows({});
    bridge.resourcepacks_previews().set_rows({});
    bridge.screenshots_previews().set_rows({});
    return;
  }
  const auto& runtime = current->config.runtime;
  auto labels = loader_labels(runtime.mod_loader_type);
  auto played = last_played_text(current->last_launched, QDateTime::currentDateTime());
  bridge.set_has_current_instance(true);
  bridge.set_current_instance_id(text::qstring(current->id));
  bridge.set_instance_name(text::qstring(current->config.name));
  bridge.set_minecraft_version(text::qstring(runtime.minecraft));
  bridge.set_has_mod_loader(runtime.mod_loader_type.has_value());
  bridge.set_loader_name(labels.display);
  bridge.set_loader_version(text::qstring(runtime.mod_loader_version.value_or("")));
  bridge.set_last_played_kind(played.kind);
  bridge.set_last_played_day(played.day);
  bridge.set_last_played_hours(played.hours);
  bridge.set_last_played_month(played.month);
  bridge.set_last_played_year(played.year);
  bridge.set_is_starred(current->config.is_starred());
  load_previews(current->id);

  // Only the counts are refreshed for a cached summary; its play time stays as first read until a
  // new listing empties the cache.
  if (auto cached = summary_cache_.find(current->id); cached != summary_cache_.end()) {
    bridge.set_content_loading(false);
    write_summary(cached->second);
    // The previews were read again just now: so are the counts beside them.
    recount(current->id);
    return;
  }
  bridge.set_content_loading(true);
  // Several rebuilds can happen while one read is under way. They show the loading state again but
  // do not start a second read of the same instance.
  if (summary_running_[current->id]) return;
  summary_running_[current->id] = true;
  auto dir = instance::instance_dir(setup_.instances_root, current->id);
  if (!dir) return;
  // The change count is taken before the read begins. If it is 2 here and content_changed() makes
  // it 3 meanwhile, the posted job sees the difference and counts again, by then with a cache
  // entry for recount() to update.
  support::runtime::spawn([dir = *dir, id = current->id, serial = listing_serial_,
                           changes = content_changes_[current->id],
                           guard = QPointer<QObject>(alive_.get()), this](std::stop_token) {
    auto summary = usecases::game::summarise_instance(dir);
    support::ui::post(guard, [this, summary, id, serial, changes] {
      // This check must come before the erase: the running mark may already belong to a read
      // started for the newer listing, and clearing it would allow a duplicate.
      if (serial != listing_serial_) return;  // read for an older listing
      summary_running_.erase(id);
      // The result is kept even if another instance has been chosen since, so that returning to
      // this one shows its summary without a loading state.
      summary_cache_[id] = summary;
      const auto* now_current = current_instance();
      if (setup_.window && now_current && now_current->id == id) {
        GameViewBridge::get().set_content_loading(false);
        write_summary(summary);
      }
      // Its content changed while it was read: the counts may be older.
      if (content_changes_[id] != changes) recount(id);
    });
  });
}

void GameViewController::recount(const std::string& id) {
  auto dir = instance::instance_dir(setup_.instances_root, id);
  if (!dir) return;
  // One generation serves all instances. A recount for b thus outdates one still running for a,
  // which does no lasting harm because choosing a again counts it anew.
  auto ticket = recounts_.bump();
  support::runtime::spawn([dir = *dir, id, serial = listing_serial_, ticket,
                           guard = QPointer<QObject>(alive_.get()), this](std::stop_token) {
    auto counts = usecases::game::count_content(dir);
    // Only the newest count is shown; an older one is simply left.
    support::ui::post(guard, [this, counts, id, serial, ticket] {
      if (!ticket.is_current() || serial != listing_serial_) return;
      auto cached = summary_cache_.find(id);
      if (cached == summary_cache_.end()) return;  // its first read brings them
      cached->second.counts = counts;
      const auto* now_current = current_instance();
      if (setup_.window && now_current && now_current->id == id) write_summary(cached->second);
    });
  });
}

void GameViewController::content_changed(const std::string& id) {
  // Counted for an instance that is not chosen as well, since its first summary may still be being
  // read and has to learn that its counts could be old.
  ++content_changes_[id];
  const auto* current = current_instance();
  if (current == nullptr || current->id != id) return;  // counted again when chosen
  recount(id);
  load_previews(id);
}

void GameViewController::load_previews(const std::string& id) {
  if (!setup_.links.load_previews) return;
  setup_.links.load_previews(
      id, [guard = QPointer<QObject>(alive_.get())](models::ContentPreviews previews) {
        // The bridge is reached through its singleton and not through the controller, so without
        // this check a late answer would still fill the strips after the controller has gone.
        if (!guard) return;
        auto& bridge = GameViewBridge::get();
        bridge.saves_previews().set_rows(std::move(previews.saves));
        bridge.mods_previews().set_rows(std::move(previews.mods));
        bridge.resourcepacks_previews().set_rows(std::move(previews.resourcepacks));
        bridge.screenshots_previews().set_rows(std::move(previews.screenshots));
      });
}

// An empty summary doubles as the way to clear the header. Zero seconds hides the play time
// instead of showing a zero.
void GameViewController::write_summary(const usecases::game::InstanceSummary& summary) {
  auto& bridge = GameViewBridge::get();
  bridge.set_saves_count(static_cast<int>(summary.counts.saves));
  bridge.set_mods_count(static_cast<int>(summary.counts.mods));
  bridge.set_resourcepacks_count(static_cast<int>(summary.counts.resourcepacks));
  bridge.set_screenshots_count(static_cast<int>(summary.counts.screenshots));
  bridge.set_has_play_time(summary.play_time_seconds > 0);
  auto text = play_time_text(summary.play_time_seconds);
  bridge.set_play_time_unit(text.unit);
  bridge.set_play_time_amount(text.amount);
}

QImage GameViewController::cached_avatar(const account::Account* account, int size) {
  // The size is part of the key, so one account at 18 and at 56 has two entries; the placeholder's
  // key at 56 is "steve@56".
  std::string key = (account ? account->key() : std::string("steve")) + "@" + std::to_string(size);
  if (auto found = avatar_cache_.find(key); found != avatar_cache_.end()) return found->second;
  ++avatars_drawn_;
  QImage image = components::account_avatar::avatar_for_account(account, size).value_or(QImage());
  // A failed drawing is cached as an empty image and is tried again only after a new listing or
  // reload_accounts() clears the cache.
  avatar_cache_.emplace(key, image);
  return image;
}

void GameViewController::write_accounts() {
  auto& bridge = GameViewBridge::get();
  std::vector<models::OptionRow> rows;
  for (const auto& item : accounts_) {
    rows.push_back({.icon = cached_avatar(&item, 18),
                    .value = text::qstring(item.key()),
                    .detail = text::qstring(std::string(item.variant_name())),
                    .label = text::qstring(item.player_name())});
  }
  bridge.accounts().set_rows(std::move(rows));
  // `settings` is a local copy, and the reference and pointer to the current account below lead
  // into it, so it must live until the last bridge write.
  auto settings = setup_.config ? setup_.config->get() : config::Config{};
  const auto& current = settings.current_account;
  bridge.set_has_account(current.has_value());
  bridge.set_account_avatar(cached_avatar(current ? &*current : nullptr, 56));
  bridge.set_account_key(current ? text::qstring(current->key()) : QString());
  bridge.set_player_name(current ? text::qstring(current->player_name()) : QString());
  bridge.set_account_kind(current ? text::qstring(std::string(current->variant_name()))
                                  : QString());
}

void GameViewController::select_instance(const QString& id) {
  auto wanted = id.toStdString();
  // Choosing the current instance again returns before the retire below, so a repair waiting to
  // launch it goes on.
  if (state_.current_id == wanted) return;
  state_.current_id = wanted;
  // launch() takes whatever instance is current when it runs. Without this, a repair begun for the
  // previous instance would end by launching the newly chosen one.
  repairs_.retire();
  save_state();
  rebuild();
}

void GameViewController::toggle_group_expanded(const QString& key) {
  auto group = key.toStdString();
  // is_expanded() also answers for a group with no stored entry, so the opposite of what is shown
  // gets stored, not the opposite of a missing value.
  bool unfolding = !is_expanded(state_.expanded, group);
  state_.expanded[group] = unfolding;
  long_move_ = unfolding;
  save_state();
  rebuild();
}

void GameViewController::set_sort(const QString& key) {
  state_.sort = usecases::game::normalise_sort(key.toStdString());
  save_state();
  // The order comes from scan_instances(), so a new sort needs a new listing; grouping and search
  // are worked out by layout_list() and need only a rebuild.
  reload();
}

void GameViewController::set_group_mode(const QString& mode) {
  state_.group_mode = usecases::game::normalise_group_mode(mode.toStdString());
  save_state();
  rebuild();
}

void GameViewController::search_changed(const QString& text) {
  search_ = text;
  // rebuild() writes this too, but returns early without a window, and the bridge should hold the
  // text in that case as well.
  GameViewBridge::get().set_search_text(text);
  rebuild();
}

void GameViewController::switch_account(const QString& key) {
  auto found = std::ranges::find_if(
      accounts_, [&](const account::Account& item) { return text::qstring(item.key()) == key; });
  // A key that matches no stored account is ignored. The choice is kept in the settings alone,
  // from where write_accounts() reads it back during the rebuild.
  if (found == accounts_.end() || !setup_.config) return;
  (void)setup_.config->update([&](config::Config& settings) { settings.current_account = *found; });
  rebuild();
}

void GameViewController::reload_accounts() {
  // An account stored anew keeps its key but may wear another skin.
  avatar_cache_.clear();
  load_stored_accounts();
  rebuild();
}

void GameViewController::launch() {
  if (const auto* broken = current_broken()) {
    tell_broken(broken->id, broken->error);
    return;
  }
  // The link receives a reference into instances_, not a copy made here, and gets it before the
  // view changes.
  if (const auto* current = current_instance()) follow(setup_.links.launch, *current);
  globals::NavigationState::get().navigate(QStringLiteral("launch"));
}

void GameViewController::reread(const std::string& id) {
  support::runtime::spawn([root = setup_.instances_root, id, serial = listing_serial_,
                           guard = QPointer<QObject>(alive_.get()), this](std::stop_token) {
    auto record = instance::load_instance(root, id);
    // A record that cannot be read leaves the listed one in place; only the next full listing
    // moves the instance among the broken ones.
    if (!record) return;
    support::ui::post(guard, [this, record = std::move(*record), serial]() mutable {
      if (serial != listing_serial_) return;  // a newer listing has it already
      auto found = std::ranges::find(instances_, record.id, &instance::Instance::id);
      if (found != instances_.end()) *found = std::move(record);
    });
  });
}

void GameViewController::repair_and_launch() {
  if (const auto* broken = current_broken()) {
    tell_broken(broken->id, broken->error);
    return;
  }
  const auto* current = current_instance();
  if (!current) return;
  auto dir = instance::instance_dir(setup_.instances_root, current->id);
  if (!dir) return;
  // A second press outdates the first ticket, so two quick presses lead to one launch. Leaving the
  // view or choosing another instance retires the ticket in the same way.
  auto ticket = repairs_.bump();
  support::runtime::spawn_blocking_task([lock = *dir / ".install.lock", ticket,
                                         guard = QPointer<QObject>(alive_.get()),
                                         this](std::stop_token) {
    std::error_code error;
    fs::remove(lock, error);  // a missing file is no error
    // Without the lock removed there is no launch: the job ends here and the view stays as it is.
    if (error) {
      logging::error(kTarget, "failed to remove install lock: {}", error.message());
      return;
    }
    support::ui::post_result(guard, ticket, [this] {
      // launch() looks the instance up afresh, so one that a listing has found broken in the
      // meantime gets the notice instead of a start.
      if (setup_.window) launch();
    });
  });
}

void GameViewController::open_instance_folder() {
  // A broken instance has its folder too: that is where it is mended.
  if (!current_instance() && !current_broken()) return;
  // Dereferencing the id is allowed here because either lookup above can succeed only when an id
  // is set.
  auto dir = instance::instance_dir(setup_.instances_root, *state_.current_id);
  if (!dir) return;
  if (auto opened = services::app_config::open_external(dir->string()); !opened)
    logging::warn(kTarget, "failed to open instance folder: {}", opened.error().text());
}

void GameViewController::open_instance_settings() {
  if (const auto* broken = current_broken()) {
    tell_broken(broken->id, broken->error);
    return;
  }
  follow(setup_.links.open_instance_settings);
}

void GameViewController::delete_instance() {
  if (!current_instance() && !current_broken()) return;
  follow(setup_.links.delete_instance, *state_.current_id);
}

// Being starred is membership of the group "starred". From {"a", "starred"} the toggle leaves
// {"a"}, and an instance without groups gets {"starred"}; removing the last name stores an empty
// list, not an absent one.
void GameViewController::toggle_starred() {
  const auto* current = current_instance();
  if (!current) return;
  // The change is made on a copy, and the listed instance stays untouched until the save has
  // succeeded and a reload brings it in. A failed save therefore leaves the star as it was.
  auto config = current->config;
  auto groups = config.group.value_or(std::vector<std::string>{});
  if (config.is_starred())
    std::erase(groups, std::string("starred"));
  else
    groups.emplace_back("starred");
  config.group = std::move(groups);
  support::runtime::spawn([root = setup_.instances_root, config, id = current->id,
                           guard = QPointer<QObject>(alive_.get()), this](std::stop_token) {
    auto saved = instance::save_config(root, config, id);
    if (!saved) {
      logging::error(kTarget, "failed to update instance: {}", saved.error().message());
      return;
    }
    support::ui::post(guard, [this] { reload(); });
  });
}

}  // namespace ui::views::game
