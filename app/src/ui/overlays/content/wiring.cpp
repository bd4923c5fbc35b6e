/*
 * Drives the content overlay: events of the bridge change the shared overlay state, start loads or
 * searches, and push the outcome back to the bridge. install has to run first, since the handlers
 * read services(); ContentController ties it and uninstall to its own lifetime. Loading a runtime
 * or the favourites and deleting a listed file or world happen on blocking tasks, which carry
 * copies of what they need and post back before the state is touched. Opening details, revealing,
 * deleting and marking favourites look the row's key up in state.targets, so a key of a list no
 * longer shown finds nothing.
 */
#include "ui/overlays/content/wiring.hpp"

#include <QQuickWindow>

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <system_error>

#include "content/favorites.hpp"
#include "content/saves.hpp"
#include "context/app_context.hpp"
#include "instance/instances.hpp"
#include "logging/log.hpp"
#include "shared/process.hpp"
#include "shared/url.hpp"
#include "shared/utf8.hpp"
#include "support/runtime/runtime.hpp"
#include "support/ui/post.hpp"
#include "ui/common/error_text.hpp"
#include "ui/globals/ui_globals.hpp"
#include "ui/overlays/content/acquire.hpp"
#include "ui/overlays/content/body.hpp"
#include "ui/overlays/content/detail.hpp"
#include "ui/overlays/content/grid.hpp"
#include "ui/overlays/content/icon.hpp"
#include "ui/overlays/content/lists.hpp"
#include "ui/overlays/content/search.hpp"
#include "ui/services/app_config/desktop.hpp"
#include "ui/text/catalogue.hpp"
#include "usecases/content/content.hpp"

namespace ui::overlays::content::wiring {

namespace {

namespace fs = std::filesystem;
using globals::ContentOverlayBridge;
using globals::ContentSearchBridge;

std::string text(const QString& value) {
  return value.toStdString();
}

void reset_search(ContentOverlayState& state) {
  // The box and the query are one value: the box empties with the query.
  ContentSearchBridge::get().set_query(QString());
  // Only the search's own choices are reset here; the favourites, the targets and the source stay
  // as they are.
  state.query.clear();
  state.selected_loaders.clear();
  state.selected_versions.clear();
  state.selected_categories.clear();
  state.page = 0;
  state.favorites_only = false;
}

// The instance's runtime, or an empty one when it cannot be loaded; blocks.
instance::InstanceRuntime load_instance_runtime(const fs::path& root, const std::string& id) {
  // A failed load and an instance with a default runtime look the same to the caller, so a switch
  // of source goes on either way.
  if (auto loaded = instance::load_instance(root, id)) return loaded->config.runtime;
  return {};
}

// Loads the runtime off the UI thread and hands it to `then` unless a newer
// switch was started meanwhile.
template <class Then>
void with_runtime(Then then) {
  auto& state = overlay_state();
  // Each switch takes a new ticket, which makes the one before it stale. Switching back to the
  // local list comes through here too, and so overtakes an online switch still loading.
  auto ticket = state.source_switches.bump();
  const auto& svc = services();
  // The captures are copied before the task starts, so the worker reads neither the overlay state
  // nor the services. The callback is copied once more into the posted closure and therefore has
  // to be copyable.
  support::runtime::spawn_blocking_task([root = svc.instances_root, id = state.instance_id,
                                         window = svc.window, ticket,
                                         then = std::move(then)](std::stop_token) {
    auto runtime = load_instance_runtime(root, id);
    support::ui::post_result(window, ticket,
                             [runtime = std::move(runtime), then] { then(runtime); });
  });
}

}  // namespace

std::string favorite_key(std::string_view platform, std::string_view kind,
                         std::string_view project_id) {
  // The set in memory holds these joined strings while the stored records keep three fields.
  // load_favorites and toggle_favorite both join through here, so the order of the parts has to
  // stay the same for a lookup to match.
  return std::string(platform) + ":" + std::string(kind) + ":" + std::string(project_id);
}

bool is_favorite(const ContentOverlayState& state, std::uint8_t platform,
                 std::string_view project_id) {
  // The kind comes from the state, so the answer depends on what is being browsed: a project
  // marked among the packs is not a favourite while mods are shown.
  return state.favorites.contains(
      favorite_key(search::platform_id(platform), search::kind_id(state.content_kind), project_id));
}

void open_content(const QString& kind) {
  auto& state = overlay_state();
  icon::sync_instance(state);
  // Saves and screenshots also fall through to kKindMods; the branches below therefore test the
  // text, not content_kind.
  state.content_kind = kind == QStringLiteral("resourcepacks") ? kKindResourcePacks
                       : kind == QStringLiteral("packs")       ? kKindPacks
                                                               : kKindMods;
  state.source = "local";
  reset_search(state);
  // Keys of the previous list must stop resolving before the new list is filled, or an action
  // could reach an old entry.
  state.targets.clear();
  // A source switch still loading its runtime must not turn this list online.
  state.source_switches.retire();
  auto& bridge = ContentOverlayBridge::get();
  bridge.set_kind(kind);
  bridge.set_source(QStringLiteral("local"));
  search::update_page_buttons();
  if (kind == QStringLiteral("saves")) {
    grid::show_grid_kind(kGridSaves);
    lists::open_saves();
  } else if (kind == QStringLiteral("screenshots")) {
    // Another instance's pictures never show while this one's are read.
    bridge.entries().set_rows({});
    bridge.set_screenshots_loading(true);
    lists::load_screenshots(state.instance_id);
  } else if (kind == QStringLiteral("resourcepacks")) {
    grid::show_grid_kind(kGridPacks);
    lists::open_packs();
  } else if (kind == QStringLiteral("mods")) {
    grid::show_grid_kind(kGridMods);
    lists::open_mods();
  }
}

void select_source(const QString& source_text) {
  auto& state = overlay_state();
  icon::sync_instance(state);
  const std::string source = text(source_text);
  // The state changes at once, but the bridge keeps its old source until the runtime is loaded and
  // the callback runs.
  state.source = source;
  if (source != "local") {
    state.platform = source == "modrinth" ? kModrinth : kCurseForge;
    // The reset comes before the load and the instance's defaults after it, so the reset cannot
    // wipe what the defaults put in. Going back to the local list keeps the query and filters.
    reset_search(state);
  }
  // Runs later on the UI thread, so it holds its own strings and fetches the state again. If a
  // newer switch came first, none of it happens and the bridge is left to that switch.
  with_runtime([source, source_text](const instance::InstanceRuntime& runtime) {
    auto& state = overlay_state();
    if (source != "local") {
      search::apply_instance_defaults(state, search::list_key(state.content_kind, state.platform),
                                      runtime);
      state.targets.clear();
    }
    ContentOverlayBridge::get().set_source(source_text);
    // The local grid follows content_kind, with resource packs as the fallback for whatever is not
    // mods; online results share one grid for all kinds.
    grid::show_grid_kind(source == "local"
                             ? (state.content_kind == kKindMods ? kGridMods : kGridPacks)
                             : kGridResults);
    search::update_page_buttons();
    if (source == "modrinth" || source == "curseforge") {
      // The version list and the filters are prepared before the first page is asked for, once the
      // defaults are in the state.
      search::ensure_version_list();
      search::rebuild_filters();
      search::run_search(1);
    } else if (state.content_kind == kKindMods) {
      lists::open_mods();
    } else if (state.content_kind == kKindResourcePacks) {
      lists::open_packs();
    }
  });
}

void browse_content_online() {
  auto& state = overlay_state();
  icon::sync_instance(state);
  state.platform = kModrinth;
  state.content_kind = kKindPacks;
  state.source = "modrinth";
  reset_search(state);
  // Shares its ticket with select_source, so the later of the two wins. The bridge's kind and
  // source change only in the callback, together with the grid, and the overlay does not pass
  // through a local list on the way.
  with_runtime([](const instance::InstanceRuntime& runtime) {
    auto& state = overlay_state();
    search::apply_instance_defaults(state, search::list_key(kKindPacks, kModrinth), runtime);
    state.targets.clear();
    auto& bridge = ContentOverlayBridge::get();
    bridge.set_kind(QStringLiteral("packs"));
    bridge.set_source(QStringLiteral("modrinth"));
    bridge.set_browse_kind(QStringLiteral("packs"));
    search::ensure_version_list();
    search::rebuild_filters();
    grid::show_grid_kind(kGridResults);
    search::run_search(1);
  });
}

void clear_query() {
  auto& bridge = ContentOverlayBridge::get();
  // Empties the shown kind and detail and puts the selection back to the first item; the search
  // text in the state is not touched.
  bridge.set_kind({});
  bridge.set_detail_platform({});
  bridge.set_selected_index(0);
}

void open_detail(const QString& key) {
  auto& state = overlay_state();
  auto found = state.targets.find(text(key));
  if (found == state.targets.end()) return;
  // Only an online project has a detail page; the key of a file or a world ends here without
  // effect.
  const auto* project = std::get_if<ProjectTarget>(&found->second);
  if (project == nullptr) return;
  detail::open_project(project->platform, project->id);
}

void close_detail() {
  ContentOverlayBridge::get().set_detail_platform({});
  ContentOverlayBridge::get().set_saved_pack_path({});
  auto& state = overlay_state();
  state.detail.reset();
  // The failures are cleared before the show calls below, which put on screen what the state holds
  // at that moment.
  state.detail_failure.reset();
  state.install_failure.reset();
  state.remove_failure.reset();
  acquire::show_install_failure();
  acquire::show_remove_failure();
  detail::show_failure();
  // Answers still under way for the closed project become stale, so they cannot fill a page opened
  // later.
  state.details.retire();
  state.install_checks.retire();
}

void toggle_favorite(const QString& key) {
  auto& state = overlay_state();
  auto found = state.targets.find(text(key));
  if (found == state.targets.end()) return;
  const auto* project = std::get_if<ProjectTarget>(&found->second);
  if (project == nullptr) return;
  const std::string platform(search::platform_id(project->platform));
  const std::string kind(search::kind_id(state.content_kind));
  const auto favorite = favorite_key(platform, kind, project->id);
  // erase returns 1 or 0, so this line is both the test and half of the toggle. For a marked
  // project it gives 1, had is true and the stored record is removed; otherwise the key is
  // inserted and the record added.
  const bool had = state.favorites.erase(favorite) > 0;
  if (!had) state.favorites.insert(favorite);
  const ::content::favorites::Favorite record{platform, kind, project->id};
  const auto& dir = services().launcher_dir;
  auto stored =
      had ? ::content::favorites::remove(dir, record) : ::content::favorites::add(dir, record);
  // The set was changed before the write, so a failed write puts it back: memory and disk then
  // agree again.
  if (!stored) {
    logging::error(kWiringTarget, "failed to write favorites: {}", stored.error().message());
    if (had) {
      state.favorites.insert(favorite);
    } else {
      state.favorites.erase(favorite);
    }
  }
  // The ids are compared alone, but the mark is looked up with the detail's own platform, so an
  // equal id on another platform gets its own answer.
  if (state.detail && state.detail->project_id == project->id) {
    ContentOverlayBridge::get().set_detail_favorite(
        is_favorite(state, state.detail->platform, project->id));
  }
  // Comes after any rollback, so the tiles show the final state.
  grid::refresh_favorite_marks();
}

void load_favorites() {
  support::runtime::spawn_blocking_task(
      [dir = services().launcher_dir, window = services().window](std::stop_token) {
        // If the stored list cannot be loaded this stays empty, and the empty set is what gets
        // posted.
        std::set<std::string> keys;
        if (auto list = ::content::favorites::load(dir)) {
          for (const auto& f : *list)
            keys.insert(favorite_key(f.platform, f.content_type, f.project_id));
        }
        // The set is replaced whole on the UI thread, where the other functions read and change
        // it.
        support::ui::post(window, [keys = std::move(keys)] {
          overlay_state().favorites = keys;
          grid::refresh_favorite_marks();
        });
      });
}

void open_url(const QString& url) {
  // Links come from the platforms' replies: only absolute web links open.
  if (auto opened = ::ui::services::app_config::open_web_link(text(url)); !opened) {
    logging::warn(kWiringTarget, "failed to open {}: {}", text(url), opened.error().text());
  }
}

std::string file_uri(const std::string& path) {
  std::string out = "file://";
  std::size_t start = 0;
  while (true) {
    const auto slash = path.find('/', start);
    // For the last piece slash is npos; the length is then far too large and substr cuts it at the
    // end of the string.
    out +=
        shared::encode_segment(path.substr(start, slash - start), shared::SegmentChars::Unreserved);
    if (slash == std::string::npos) break;
    out += '/';
    start = slash + 1;
  }
  return out;
}

// The file manager's folder with the item selected; the folder alone when no
// file manager can be asked.
void reveal_path(const fs::path& path) {
  const auto uri = file_uri(path.string());
  // dbus-send splits an array argument at commas. The encoding turns a comma in the path into %2C,
  // so the path stays one item.
  auto child = shared::process::spawn(
      {"dbus-send", "--session", "--dest=org.freedesktop.FileManager1", "--type=method_call",
       "/org/freedesktop/FileManager1", "org.freedesktop.FileManager1.ShowItems",
       "array:string:" + uri, "string:"});
  if (child) {
    // The UI thread does not wait for dbus-send, yet the finished child still has to be reaped or
    // it would stay as a zombie.
    shared::process::reap_in_background(child->release());
    return;
  }
  // A bare name has no parent, so it is opened itself.
  const auto folder = path.has_parent_path() ? path.parent_path() : path;
  if (auto opened = ::ui::services::app_config::open_external(shared::utf8::lossy(folder.string()));
      !opened) {
    logging::warn(kWiringTarget, "failed to reveal {}: {}", path.string(), opened.error().text());
  }
}

void reveal_file(const QString& key) {
  auto& state = overlay_state();
  auto found = state.targets.find(text(key));
  if (found == state.targets.end()) return;
  // A file target carries its full path; a world only has its folder name, from which the path is
  // built under the current instance. A project has nothing on disk to reveal.
  if (const auto* file = std::get_if<FileTarget>(&found->second)) {
    reveal_path(file->path);
  } else if (const auto* world = std::get_if<WorldTarget>(&found->second)) {
    reveal_path(
        ::content::saves::save_path(services().instances_root, state.instance_id, world->key));
  }
}

void set_active_save(const QString& key, int window_height) {
  // A row whose lower edge lies beyond this line opens upwards. In a window 900 high the line is
  // at 740: a row at 600 with height 180 ends at 780 and opens up, one at 500 ends at 680 and
  // opens down.
  const int threshold = window_height - 160;
  auto& model = ContentOverlayBridge::get().saves_rows();
  auto rows = model.rows();
  for (auto& row : rows) {
    // An empty key collapses all rows. Rows are compared by key, so opening one closes the row
    // that was open before.
    row.expanded = !key.isEmpty() && row.key == key;
    row.expand_up =
        row.expanded && static_cast<int>(row.y) + static_cast<int>(row.height) > threshold;
  }
  model.set_rows(std::move(rows));
}

// A mod or resource pack of the shown list, lying directly in the instance's
// mods or resource packs: the only files a trash icon may remove.
std::optional<fs::path> listed_file(const std::string& key) {
  auto& state = overlay_state();
  auto found = state.targets.find(key);
  const auto* file =
      found == state.targets.end() ? nullptr : std::get_if<FileTarget>(&found->second);
  const std::uint8_t grid_kind = state.grid_kind;
  // Saves and online results have no folder here, which leaves dir_name null and makes the check
  // below refuse the key.
  const char* dir_name = grid_kind == kGridMods    ? "mods"
                         : grid_kind == kGridPacks ? "resourcepacks"
                                                   : nullptr;
  const fs::path path(key);
  const fs::path dir =
      dir_name ? services().instance_dir(state.instance_id) / dir_name : fs::path();
  // The parent must equal the folder exactly: "mods/a.jar" under the instance passes,
  // "mods/old/a.jar" does not. The paths are compared as text, without asking the disk, so the key
  // must be spelled the way instance_dir builds it.
  if (file == nullptr || dir_name == nullptr || path.parent_path() != dir ||
      !usecases::content::is_plain_file_name(path.filename().string())) {
    logging::error(kWiringTarget, "refusing to remove {}: not an entry of the shown list", key);
    return std::nullopt;
  }
  return path;
}

// Removes a listed file off the UI thread; `done` gets the failure's text,
// empty on success, after the list it was in has been reloaded.
void remove_listed_file(const fs::path& path, std::function<void(const QString&)> done) {
  // Read now, because another grid may be shown by the time the removal ends.
  const std::uint8_t grid_kind = overlay_state().grid_kind;
  support::runtime::spawn_blocking_task(
      [path, grid_kind, done = std::move(done), window = services().window](std::stop_token) {
        auto removed = usecases::content::remove_file(path);
        support::ui::post(window, [removed, path, grid_kind, done] {
          if (!removed) {
            logging::error(kWiringTarget, "failed to remove {}: {}", path.string(),
                           removed.error().message());
            // A failed removal leaves the list as it is. The callback may be null, as delete_save
            // passes it, hence the test before each call.
            if (done) done(common::failure_text(common::failure_of(removed.error())));
            return;
          }
          if (grid_kind == kGridMods) lists::open_mods();
          if (grid_kind == kGridPacks) lists::open_packs();
          if (done) done({});
        });
      });
}

// Only sets up the question; nothing is removed until confirm_delete. The path is the row's key: a
// full path for a file, a folder name for a world.
void delete_requested(const QString& name, const QString& path) {
  auto& state = overlay_state();
  auto found = state.targets.find(text(path));
  const bool file =
      found != state.targets.end() && std::holds_alternative<FileTarget>(found->second);
  auto& confirm = globals::DeleteContentConfirmBridge::get();
  confirm.set_kind(file ? QStringLiteral("file") : QStringLiteral("world"));
  confirm.set_file_name(name);
  confirm.set_file_path(path);
  // The error and the busy mark of an earlier question would otherwise show in this one.
  confirm.set_error(QString());
  confirm.set_busy(false);
  globals::DialogFlags::get().set_delete_content_open(true);
}

// The question closes on success; a failure keeps it open with its reason.
void finish_delete(const QString& error) {
  auto& confirm = globals::DeleteContentConfirmBridge::get();
  // Cleared on failure as well, so that the user can try again or cancel.
  confirm.set_busy(false);
  confirm.set_error(error);
  if (error.isEmpty()) globals::DialogFlags::get().set_delete_content_open(false);
}

void confirm_delete() {
  auto& confirm = globals::DeleteContentConfirmBridge::get();
  const auto key = text(confirm.file_path());
  if (key.empty()) return;
  auto& state = overlay_state();
  // Looked up again rather than remembered from the question, because the list may have been
  // reloaded while the dialog was open.
  auto found = state.targets.find(key);
  if (found != state.targets.end() && std::holds_alternative<FileTarget>(found->second)) {
    auto path = listed_file(key);
    // Returns before the busy mark is set; after this point finish_delete is what clears it.
    if (!path) return;
    confirm.set_busy(true);
    confirm.set_error(QString());
    remove_listed_file(*path, [](const QString& error) { finish_delete(error); });
    return;
  }
  // Only a world of the shown list is deleted, by its folder name.
  if (found == state.targets.end() || !std::holds_alternative<WorldTarget>(found->second)) {
    logging::error(kWiringTarget, "refusing to delete {}: not a world of this instance", key);
    return;
  }
  confirm.set_busy(true);
  confirm.set_error(QString());
  // The instance id and the folder are copied at this moment, so choosing another instance while
  // the task runs does not change which world is deleted.
  support::runtime::spawn_blocking_task([svc = services(), id = state.instance_id, folder = key,
                                         window = services().window](std::stop_token) {
    auto deleted = usecases::content::delete_world(svc, id, folder);
    if (!deleted)
      logging::error(kWiringTarget, "failed to delete the save {}: {}", folder,
                     deleted.error().message());
    // An empty text stands for success all the way to finish_delete, which closes the dialog on
    // it.
    const QString error =
        deleted ? QString() : common::failure_text(common::failure_of(deleted.error()));
    support::ui::post(window, [error] {
      if (error.isEmpty()) lists::open_saves();
      finish_delete(error);
    });
  });
}

void delete_save(const QString& key) {
  // Removes a mod or resource pack file without a question; with no callback, a failure is only
  // logged. The key of a world is refused, since listed_file accepts file targets alone.
  if (auto path = listed_file(text(key))) remove_listed_file(*path, nullptr);
}

void remove_file() {
  auto& state = overlay_state();
  if (!state.detail) return;
  // A copy, so the file list stays valid whatever the calls below do to state.detail.
  const auto detail = *state.detail;
  auto& bridge = ContentOverlayBridge::get();
  bridge.set_detail_busy(true);
  state.remove_failure.reset();
  std::vector<fs::path> files;
  for (const auto& mod : detail.installed_files) files.push_back(mod.path);
  // Runs on the calling thread, unlike the removals above, so the result is at hand for the next
  // steps.
  if (auto removed =
          usecases::content::remove_installed_files(services(), state.instance_id, files);
      !removed) {
    state.remove_failure = common::failure_of(removed.error());
  }
  // Called on success too, so that the message of an earlier attempt goes away.
  acquire::show_remove_failure();
  // Reloaded even after a failure, since some of the files may already be gone. The installed
  // check comes last, once the removal is over.
  lists::open_mods();
  bridge.set_detail_busy(false);
  detail::check_installed();
}

void install(Services svc) {
  // Has to be the first step: the handlers and load_favorites below read the services.
  services() = std::move(svc);
  auto& bridge = ContentOverlayBridge::get();
  bridge.on_select_source([](const QString& source) { select_source(source); });
  bridge.on_select_entry([](int index) { lists::select_screenshot(index); });
  // The stepped index is passed on without a range check: from 0 the previous step asks for -1, so
  // the limits are up to select_screenshot.
  bridge.on_select_next(
      [] { lists::select_screenshot(ContentOverlayBridge::get().selected_index() + 1); });
  bridge.on_select_previous(
      [] { lists::select_screenshot(ContentOverlayBridge::get().selected_index() - 1); });
  bridge.on_clear_query([] { clear_query(); });
  bridge.on_open_detail([](const QString& key) { open_detail(key); });
  bridge.on_close_detail([] { close_detail(); });
  bridge.on_grid_resized([](double width, double height) { grid::grid_resized(width, height); });
  bridge.on_toggle_favorite([](const QString& key) { toggle_favorite(key); });
  bridge.on_open_url([](const QString& url) { open_url(url); });
  bridge.on_reveal_file([](const QString& key) { reveal_file(key); });
  bridge.on_set_active_save([](const QString& key) {
    // Without a Quick window the height is 0, the limit becomes -160, and the opened row expands
    // upwards.
    auto* window = qobject_cast<QQuickWindow*>(services().window.data());
    // Logical pixels, like the rows' own geometry.
    set_active_save(key, window ? window->height() : 0);
  });
  bridge.on_delete_requested(
      [](const QString& name, const QString& path) { delete_requested(name, path); });
  bridge.on_delete_save([](const QString& key) { delete_save(key); });
  bridge.on_remove_file([] { remove_file(); });
  bridge.on_reveal_saved_pack([] {
    const QString saved = ContentOverlayBridge::get().saved_pack_path();
    if (!saved.isEmpty()) reveal_path(fs::path(saved.toStdString()));
  });
  bridge.on_install_project([] { acquire::install_project(); });
  bridge.on_retry_detail([] { detail::retry_project(); });
  auto& confirm = globals::DeleteContentConfirmBridge::get();
  confirm.on_confirm([] { confirm_delete(); });
  // Only closes the question; a deletion already started runs on.
  confirm.on_cancel([] { globals::DialogFlags::get().set_delete_content_open(false); });
  search::register_handlers();
  body::register_handlers();
  load_favorites();
  // The failure texts are ours: they follow a switch of language.
  static QPointer<QObject> watched;
  // A second install with the same bridge must not register the listener twice. QPointer turns
  // null when its object is destroyed, so a new bridge is registered even if it gets the same
  // address.
  if (watched != &bridge) {
    watched = &bridge;
    ::ui::text::on_language_change(&bridge, [] {
      // The state keeps the failures themselves rather than their texts, which lets these calls
      // word them again in the new language.
      search::show_failures();
      detail::show_failure();
      acquire::show_install_failure();
      acquire::show_remove_failure();
    });
  }
}

void uninstall() {
  // Fresh values are assigned in place, so the next install starts without leftovers of this one.
  overlay_state() = ContentOverlayState{};
  services() = Services{};
}

}  // namespace ui::overlays::content::wiring

namespace ui::overlays::content {

// The state and the services are shared by the whole program, so one controller should live at a
// time: destroying a second would empty them under the first.
ContentController::ContentController(const Wiring& wiring,
                                     const ui::services::Selection& selection) {
  Services svc;
  svc.window = wiring.window.data();
  svc.instances_root = wiring.paths.instances_dir;
  svc.launcher_dir = wiring.paths.launcher_dir;
  svc.cache_dir = wiring.paths.cache_dir;
  svc.endpoints = wiring.endpoints;
  svc.http = wiring.http;
  svc.curseforge_key = curseforge::build_api_key();
  // The app context is optional; without it http_cache keeps its default.
  if (wiring.app != nullptr) svc.http_cache = wiring.app->http_cache;
  // Only the address is kept, so the selection has to outlive the controller.
  svc.selection = &selection;
  wiring::install(std::move(svc));
}

ContentController::~ContentController() {
  // Also drops the pointer to the selection, which may be destroyed once the controller is gone.
  wiring::uninstall();
}

}  // namespace ui::overlays::content
