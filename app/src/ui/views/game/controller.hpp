#pragma once
// The state behind the game view: the listed instances, the search, sort and
// grouping, the current instance and the accounts, turned into the rows and
// properties of GameViewBridge on every rebuild. Lives on the UI thread.

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/records.hpp"
#include "instance/instances.hpp"
#include "support/ui/post.hpp"
#include "ui/common/account_notices.hpp"
#include "ui/models/records.hpp"
#include "ui/services/selection.hpp"
#include "ui/shared_config.hpp"
#include "usecases/game/instance_summary.hpp"
#include "usecases/game/view_state.hpp"

namespace ui::views::game {

// The other areas the game view's buttons open; each does nothing while unset.
struct GameViewLinks {
  std::function<void()> open_account_view;
  std::function<void()> open_instance_settings;
  std::function<void(const QString& kind)> open_content;
  std::function<void()> browse_content_online;
  // The content overlay reads the preview strips of the chosen instance and
  // hands them to `show`; the strips of one no longer chosen are dropped.
  std::function<void(const std::string& instance_id,
                     std::function<void(models::ContentPreviews)> show)>
      load_previews;
  std::function<void()> drop_previews;
  std::function<void()> open_multiplayer;
  // Play: the launch starts on the instance as listed here.
  std::function<void(const instance::Instance& chosen)> launch;
  // The delete confirmation of an instance, also of one that does not load.
  std::function<void(const std::string& instance_id)> delete_instance;
};

struct GameViewSetup {
  std::filesystem::path instances_root;
  std::filesystem::path launcher_dir;  // holds instance_view.json
  std::filesystem::path accounts_dir;  // the account stores
  SharedConfig config;
  // Results of background work are dropped once this is gone; the rebuilds
  // that change the bridge are skipped while it is null.
  QPointer<QObject> window;
  // Told which instance is chosen; asks here for a new listing. None in
  // tests of the view alone.
  services::Selection* selection = nullptr;
  GameViewLinks links;
};

class GameViewController {
 public:
  // Reads the saved view state; nothing is listed until reload().
  explicit GameViewController(GameViewSetup setup);
  ~GameViewController();
  GameViewController(const GameViewController&) = delete;
  GameViewController& operator=(const GameViewController&) = delete;

  // Registers every GameViewBridge callback and follows the selection's
  // notices; the buttons that open other areas go to `links`.
  void register_handlers();

  // Lists the instances again in the background, keeping the selection, or
  // selecting `select` once the listing is in. A listing older than the newest
  // reload is dropped; a requested id waits for the listing that applies it.
  void reload(std::optional<std::string> select = std::nullopt);
  // Writes rows, details and accounts to GameViewBridge.
  void rebuild();

  // Handlers (also raised through the bridge).
  void select_instance(const QString& id);
  void toggle_group_expanded(const QString& key);
  void set_sort(const QString& key);
  void set_group_mode(const QString& mode);
  void search_changed(const QString& text);
  void switch_account(const QString& key);
  // Reads the stored accounts again and settles the current one.
  void reload_accounts();
  // Another interface language was chosen: the counted words follow it.
  void language_chosen();
  // The name the current account plays under; empty without an account.
  std::string player_name() const;
  // Hands the chosen instance, as listed, to the launch and shows the launch view.
  void launch();
  void repair_and_launch();
  void open_instance_folder();
  void open_instance_settings();
  void delete_instance();
  void toggle_starred();

  const usecases::game::InstanceViewState& view_state() const { return state_; }
  const std::vector<instance::Instance>& instances() const { return instances_; }
  const std::vector<instance::BrokenInstance>& broken() const { return broken_; }
  const instance::Instance* current_instance() const;
  // The chosen instance when it is one whose instance.toml does not load.
  const instance::BrokenInstance* current_broken() const;
  // The avatar of an account (none: the placeholder) at `size`, made once per key.
  QImage cached_avatar(const account::Account* account, int size);
  // Only for tests: how many avatars have been drawn since start-up.
  int avatars_drawn() const { return avatars_drawn_; }

 private:
  void apply_listing(instance::InstanceListing listed);
  // Reads the record of `id` again after its files were written, so that a
  // launch starts on what is stored; the view shows nothing new.
  void reread(const std::string& id);
  void save_state();
  void apply_rows(std::vector<models::InstanceListRow> rows);
  void write_measure_word();
  QImage row_icon(const instance::Instance& item);
  void write_details();
  void write_summary(const usecases::game::InstanceSummary& summary);
  // Asks the content overlay for the strips of `id`, which this view shows.
  void load_previews(const std::string& id);
  // The one place the header's counts are read again: those of `id`, kept for
  // it and shown while it is the chosen instance. The newest read wins.
  void recount(const std::string& id);
  // Selection::content_changed: the counts and previews of `id` are read again.
  void content_changed(const std::string& id);
  void write_accounts();
  void load_stored_accounts();
  void settle_current_account();
  std::filesystem::path view_state_file() const;

  GameViewSetup setup_;
  std::unique_ptr<QObject> alive_;  // guards posted jobs against a dropped controller
  usecases::game::InstanceViewState state_;
  std::vector<instance::Instance> instances_;
  std::vector<instance::BrokenInstance> broken_;
  std::vector<account::Account> accounts_;
  QString search_;
  std::optional<std::string> pending_select_;
  support::ui::RequestGeneration listings_;
  // "Repair game and launch": it launches only while the player is still on
  // the game view with the instance it was chosen for.
  support::ui::RequestGeneration repairs_;
  std::uint64_t listing_serial_ = 0;  // counts read for an older listing are dropped
  std::map<std::string, usecases::game::InstanceSummary> summary_cache_;
  std::map<std::string, bool> summary_running_;
  // Content changes told per instance, and the recounts (a newer one wins).
  std::map<std::string, std::uint64_t> content_changes_;
  support::ui::RequestGeneration recounts_;
  struct Thumbnail {
    std::filesystem::file_time_type modified;
    QImage image;
  };
  std::map<std::string, Thumbnail> thumbnail_cache_;
  std::map<std::string, QImage> avatar_cache_;
  int avatars_drawn_ = 0;
  bool built_once_ = false;
  bool long_move_ = true;
  std::vector<services::Subscription> followed_;
  // The listings find broken account stores first: the window hears of them.
  std::unique_ptr<common::AccountStoreNotices> store_notices_;
};

// Decodes an instance's background for its row, no larger than needed to
// cover a 361 x 54 banner at twice the scale; empty when it does not decode.
QImage row_banner(const std::filesystem::path& file);

}  // namespace ui::views::game
