/*
 * Drives the content overlay: clicks and instance changes become updates of the shared Overlay
 * state and of the Qt bridges, and the list, search, detail and install code is started from here.
 * Handlers look a row's key up in state.targets, whose variant tells a project, a file or a world
 * apart, so a key of a list since cleared finds nothing. Loading runtimes and favourites and
 * deleting listed entries run in blocking tasks that hold copies and a weak pointer, and post
 * their results back to the UI thread. Tickets turn away source switches that a newer one has
 * overtaken. ContentController owns the Overlay, wires it up in its constructor and stops its
 * requests in its destructor.
 */
#include "ui/overlays/content/controller.hpp"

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
#include "shared/url.hpp"
#include "support/runtime/runtime.hpp"
#include "support/ui/post.hpp"
#include "ui/common/error_text.hpp"
#include "ui/common/while_alive.hpp"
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
#include "ui/text/qstring.hpp"
#include "usecases/instance_content/content.hpp"

namespace ui::overlays::content::wiring {

namespace {

namespace fs = std::filesystem;
using globals::ContentOverlayBridge;
using globals::ContentSearchBridge;

std::string text(const QString& value) {
  return value.toStdString();
}

// Platform, content kind and source stay as they are, so callers set those themselves.
// select_source skips this call when going back to the local list.
void reset_search(ContentOverlayState& state) {
  // The box and the query are one value: the box empties with the query.
  ContentSearchBridge::get().set_query(QString());
  state.query.clear();
  state.selected_loaders.clear();
  state.selected_versions.clear();
  state.selected_categories.clear();
  state.page = 0;
  state.favorites_only = false;
}

// The instance's runtime, or an empty one when it cannot be loaded; blocks.
instance::InstanceRuntime load_instance_runtime(const fs::path& root, const std::string& id) {
  // A failed load is not reported: callers go on with a default runtime, so a source switch still
  // finishes and the page still opens.
  if (auto loaded = instance::load_instance(root, id)) return loaded->config.runtime;
  return {};
}

// Loads the runtime off the UI thread and hands it to `then` unless a newer
// switch was started meanwhile.
template <class Then>
void with_runtime(Overlay& o, Then then) {
  auto& state = o.state;
  // Each switch takes a new ticket, which outdates the one before it. With two quick switches the
  // first runtime may arrive last, and its ticket then keeps it from overwriting the second.
  auto ticket = state.source_switches.bump();
  const auto& svc = o.services;
  // The task gets copies of the root and the id because it runs off the UI thread, where the
  // Overlay must not be touched. The weak pointer keeps a slow load from holding the overlay
  // alive.
  support::runtime::spawn_blocking_task([root = svc.instances_root, id = state.instance_id,
                                         window = svc.window, weak = o.weak_from_this(), ticket,
                                         then = std::move(then)](std::stop_token) {
    auto runtime = load_instance_runtime(root, id);
    // `then` runs back on the UI thread with the live Overlay as its argument, so callbacks must
    // take their state from that argument and not capture a reference to it.
    support::ui::post_result(
        window, ticket,
        on_overlay(weak, [runtime = std::move(runtime), then](Overlay& o) { then(o, runtime); }));
  });
}

}  // namespace

// Built both from the ids in the state and from the records on disk, so both sources must spell
// platform and kind alike or a stored favourite is never matched.
std::string favorite_key(std::string_view platform, std::string_view kind,
                         std::string_view project_id) {
  return std::string(platform) + ":" + std::string(kind) + ":" + std::string(project_id);
}

// The kind comes from the list being shown, not from the project: the same project id under
// another content kind is a different favourite.
bool is_favorite(const ContentOverlayState& state, std::uint8_t platform,
                 std::string_view project_id) {
  return state.favorites.contains(
      favorite_key(search::platform_id(platform), search::kind_id(state.content_kind), project_id));
}

// Opens the local side of a kind. The shared state is first brought back to a clean local list,
// and then the branch for the kind fills it; the instance is synced before that because the
// loaders read state.instance_id.
void open_content(Overlay& o, const QString& kind) {
  auto& state = o.state;
  icon::sync_instance(o);
  // Saves and screenshots have no case here and fall to kKindMods. Code that has to tell them
  // apart asks the bridge's kind or the grid kind instead.
  state.content_kind = kind == QStringLiteral("resourcepacks") ? kKindResourcePacks
                       : kind == QStringLiteral("packs")       ? kKindPacks
                                                               : kKindMods;
  state.source = "local";
  reset_search(state);
  search::leave_searches(o);
  // Emptied before the new list loads: a click on a row of the old list then finds no target and
  // does nothing.
  state.targets.clear();
  // A source switch still loading its runtime must not turn this list online.
  state.source_switches.retire();
  auto& bridge = ContentOverlayBridge::get();
  bridge.set_kind(kind);
  bridge.set_source(QStringLiteral("local"));
  search::update_page_buttons(o);
  if (kind == QStringLiteral("saves")) {
    grid::show_grid_kind(o, kGridSaves);
    lists::open_saves(o);
  } else if (kind == QStringLiteral("screenshots")) {
    // Another instance's pictures never show while this one's are read.
    bridge.entries().set_rows({});
    bridge.set_screenshots_loading(true);
    lists::load_screenshots(o, state.instance_id);
  } else if (kind == QStringLiteral("resourcepacks")) {
    grid::show_grid_kind(o, kGridPacks);
    lists::open_packs(o);
  } else if (kind == QStringLiteral("mods")) {
    grid::show_grid_kind(o, kGridMods);
    lists::open_mods(o);
  }
}

// Works in two steps. The source, the platform and an emptied search are set at once; the grid,
// the filters and the search wait for the instance's runtime. For "modrinth" on the mods page,
// platform becomes kModrinth now, and the first search starts once the runtime is there.
void select_source(Overlay& o, const QString& source_text) {
  auto& state = o.state;
  icon::sync_instance(o);
  const std::string source = text(source_text);
  state.source = source;
  // The list switched away from keeps its search: its outcome is its own,
  // shown when the player comes back to it.
  if (source != "local") {
    state.platform = source == "modrinth" ? kModrinth : kCurseForge;
    reset_search(state);
  }
  // The callback uses the source captured here, not state.source, and reaches the bridge only if
  // no newer switch or open_content has outdated it. The page therefore never shows a source whose
  // switch was given up.
  with_runtime(o, [source, source_text](Overlay& o, const instance::InstanceRuntime& runtime) {
    auto& state = o.state;
    if (source != "local") {
      // The defaults are kept per list, keyed by kind and platform, and go in before the filters
      // are rebuilt and the search runs, so that both see them.
      search::apply_instance_defaults(state, search::list_key(state.content_kind, state.platform),
                                      runtime);
      state.targets.clear();
    }
    ContentOverlayBridge::get().set_source(source_text);
    // The local list has a grid for mods and one for packs; both platforms share the results grid.
    grid::show_grid_kind(o, source == "local"
                                ? (state.content_kind == kKindMods ? kGridMods : kGridPacks)
                                : kGridResults);
    search::update_page_buttons(o);
    if (source == "modrinth" || source == "curseforge") {
      search::ensure_version_list(o);
      search::rebuild_filters(o);
      search::run_search(o, 1);
    } else if (state.content_kind == kKindMods) {
      lists::open_mods(o);
    } else if (state.content_kind == kKindResourcePacks) {
      lists::open_packs(o);
    }
  });
}

// Like select_source to Modrinth, but with the kind fixed to modpacks. As it can be called from
// outside the overlay, it also leaves the running searches and sets the bridge's kind and browse
// kind, which select_source takes as already set.
void browse_content_online(Overlay& o) {
  auto& state = o.state;
  icon::sync_instance(o);
  state.platform = kModrinth;
  state.content_kind = kKindPacks;
  state.source = "modrinth";
  reset_search(state);
  search::leave_searches(o);
  with_runtime(o, [](Overlay& o, const instance::InstanceRuntime& runtime) {
    auto& state = o.state;
    search::apply_instance_defaults(state, search::list_key(kKindPacks, kModrinth), runtime);
    state.targets.clear();
    // The bridge changes only after the runtime has loaded, so the page opens with its kind,
    // source and filters set in one go.
    auto& bridge = ContentOverlayBridge::get();
    bridge.set_kind(QStringLiteral("packs"));
    bridge.set_source(QStringLiteral("modrinth"));
    bridge.set_browse_kind(QStringLiteral("packs"));
    search::ensure_version_list(o);
    search::rebuild_filters(o);
    grid::show_grid_kind(o, kGridResults);
    search::run_search(o, 1);
  });
}

// An empty kind is what follow_instance reads as no page being open. This touches the bridge
// alone; searches are left by the callers beforehand, and state.detail is for close_detail.
void clear_query() {
  auto& bridge = ContentOverlayBridge::get();
  bridge.set_kind({});
  bridge.set_detail_platform({});
  bridge.set_selected_index(0);
}

void open_detail(Overlay& o, const QString& key) {
  auto& state = o.state;
  auto found = state.targets.find(text(key));
  if (found == state.targets.end()) return;
  const auto* project = std::get_if<ProjectTarget>(&found->second);
  // Files and worlds have no details page, so their keys are ignored here just like unknown ones.
  if (project == nullptr) return;
  detail::open_project(o, project->platform, project->id);
}

// The install is left first, while state.detail still says which project it belongs to. The show
// calls come after the resets because they draw from the state, and would otherwise put the old
// messages back.
void close_detail(Overlay& o) {
  ContentOverlayBridge::get().set_detail_platform({});
  auto& state = o.state;
  // An install still running goes on; its outcome waits for its page.
  acquire::leave_install(o);
  state.detail.reset();
  state.detail_failure.reset();
  state.remove_failure.reset();
  acquire::show_install(o);
  acquire::show_remove_failure(o);
  detail::show_failure(o);
  // Retired tickets keep a reply for the closed page from filling it again; the same goes for the
  // install checks below.
  state.details.retire();
  detail::leave_project(o);
  state.install_checks.retire();
}

// Run on each change of the current instance. It compares ids first, then settles what belongs to
// the old instance (install outcome, delete question, installed files), and last reloads the open
// page through the same functions that the user's clicks use.
void follow_instance(Overlay& o) {
  auto& state = o.state;
  const auto* selection = o.services.selection;
  // Without a selection service the current id counts as empty. An unchanged id returns here, so a
  // repeated notification does not reset the page or its search.
  if ((selection ? selection->current_instance() : std::string()) == state.instance_id) return;
  // What the page showed of the old instance has been seen.
  acquire::leave_install(o);
  icon::sync_instance(o);
  auto& bridge = ContentOverlayBridge::get();
  auto& flags = globals::DialogFlags::get();
  // The question names a file of the instance left; a removal already
  // running ends on its own.
  if (flags.delete_content_open() && !globals::DeleteContentConfirmBridge::get().busy())
    flags.set_delete_content_open(false);
  // Read before anything below can clear it: clear_query empties the bridge's kind, and the reload
  // at the end needs to know which page was open.
  const QString kind = bridge.kind();
  if (state.instance_id.empty()) {
    // No instance to follow: the pages close.
    if (state.detail) close_detail(o);
    if (!kind.isEmpty()) {
      search::leave_searches(o);
      clear_query();
    }
    return;
  }
  // remove_file takes its paths from installed_files, so the list is emptied before the new
  // instance is checked; a removal asked in between has no file of the old instance to delete.
  if (state.detail) {
    // The project's page stays; what is installed is asked of the new instance.
    state.detail->installed_files.clear();
    state.remove_failure.reset();
    acquire::show_install(o);
    acquire::show_remove_failure(o);
    // The page says not installed until check_installed has an answer for the new instance.
    bridge.set_detail_installed(false);
    bridge.set_detail_installed_version({});
    detail::check_installed(o);
  }
  if (kind.isEmpty()) return;
  // Both ways start the page afresh: an online list loses its query, filters and page number, and
  // gets the defaults of the new instance's runtime.
  if (state.source == "local") {
    open_content(o, kind);
  } else {
    select_source(o, QString::fromStdString(state.source));
  }
}

// Changes the set in memory first, then the stored list, and takes the change in memory back when
// the write fails, so the marks agree with what is on disk.
void toggle_favorite(Overlay& o, const QString& key) {
  auto& state = o.state;
  auto found = state.targets.find(text(key));
  if (found == state.targets.end()) return;
  const auto* project = std::get_if<ProjectTarget>(&found->second);
  if (project == nullptr) return;
  const std::string platform(search::platform_id(project->platform));
  const std::string kind(search::kind_id(state.content_kind));
  const auto favorite = favorite_key(platform, kind, project->id);
  // erase returns how many keys it removed, 1 or 0, so one call both tests and removes: a key that
  // was there is now gone, and one that was not gets inserted on the next line.
  const bool had = state.favorites.erase(favorite) > 0;
  if (!had) state.favorites.insert(favorite);
  const ::content::favorites::Favorite record{platform, kind, project->id};
  const auto& dir = o.services.launcher_dir;
  auto stored =
      had ? ::content::favorites::remove(dir, record) : ::content::favorites::add(dir, record);
  if (!stored) {
    logging::error(kWiringTarget, "failed to write favorites: {}", stored.error().message());
    // Undoes exactly what was done above: a removed key goes back in, an added one comes out.
    if (had) {
      state.favorites.insert(favorite);
    } else {
      state.favorites.erase(favorite);
    }
  }
  // The details page may show another project than the row that was clicked; its mark changes only
  // when the ids match.
  if (state.detail && state.detail->project_id == project->id) {
    ContentOverlayBridge::get().set_detail_favorite(
        is_favorite(state, state.detail->platform, project->id));
  }
  // Runs after a failed write as well, when the set is back to what it was.
  grid::refresh_favorite_marks(o);
}

// Reads the stored list off the UI thread and puts it in place of the set in memory. A list that
// does not load gives an empty set, so nothing is marked.
void load_favorites(Overlay& o) {
  support::runtime::spawn_blocking_task([dir = o.services.launcher_dir, window = o.services.window,
                                         weak = o.weak_from_this()](std::stop_token) {
    std::set<std::string> keys;
    if (auto list = ::content::favorites::load(dir)) {
      for (const auto& f : *list)
        keys.insert(favorite_key(f.platform, f.content_type, f.project_id));
    }
    support::ui::post(window, on_overlay(weak, [keys = std::move(keys)](Overlay& o) {
                        o.state.favorites = keys;
                        // Rows may have been drawn before the favourites arrived, so their marks
                        // are brought up to date here.
                        grid::refresh_favorite_marks(o);
                      }));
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
    // On the last segment `slash` is npos and the count is huge; substr cuts it to the end of the
    // string. A path ending in "/" leaves `start` equal to the size, which substr accepts and
    // answers with an empty segment.
    out +=
        shared::encode_segment(path.substr(start, slash - start), shared::SegmentChars::Unreserved);
    if (slash == std::string::npos) break;
    out += '/';
    start = slash + 1;
  }
  return out;
}

// The file manager's folder with the item selected; the folder alone when no
// file manager answers.
void reveal_path(const fs::path& path) {
  ::ui::services::app_config::show_in_file_manager(path, file_uri(path.string()));
}

// The key means different things by target: a file's key is its full path, a world's is its folder
// name, which save_path turns into a path under the instance. A project has nothing on disk to
// show and is ignored.
void reveal_file(Overlay& o, const QString& key) {
  auto& state = o.state;
  auto found = state.targets.find(text(key));
  if (found == state.targets.end()) return;
  if (std::holds_alternative<FileTarget>(found->second)) {
    reveal_path(found->first);
  } else if (std::holds_alternative<WorldTarget>(found->second)) {
    reveal_path(
        ::content::saves::save_path(o.services.instances_root, state.instance_id, found->first));
  }
}

// Opens the map of one world and closes the others, since every row is set anew; an empty key
// closes them all.
void set_active_save(const QString& key, int window_height) {
  const int threshold = window_height - 160;
  auto& model = ContentOverlayBridge::get().saves_rows();
  auto rows = model.rows();
  for (auto& row : rows) {
    // A world whose level.dat does not read has no map to open.
    row.expanded = !key.isEmpty() && row.key == key && !row.unreadable;
    // The row opens upwards when its lower edge lies past the threshold. In a window 720 high the
    // threshold is 560: a row at 400 with height 180 ends at 580 and opens up, one at 300 ends at
    // 480 and opens down. Without a window the height is 0, the threshold -160, and the row opens
    // up.
    row.expand_up =
        row.expanded && static_cast<int>(row.y) + static_cast<int>(row.height) > threshold;
  }
  model.set_rows(std::move(rows));
}

// Asks the bridge because state.content_kind has no value for screenshots.
bool screenshots_shown() {
  return ContentOverlayBridge::get().kind() == QLatin1String("screenshots");
}

// A mod or resource pack of the shown list, lying directly in the instance's
// mods or resource packs, or a shown screenshot that does not decode: the only
// files a trash icon may remove.
std::optional<fs::path> listed_file(Overlay& o, const std::string& key) {
  // The key has to pass three tests: it is a file target of the current list, its parent is the
  // very folder that list shows, and its last part is a plain file name. Failing one of them logs
  // the key and returns nullopt.
  auto& state = o.state;
  auto found = state.targets.find(key);
  const auto* file =
      found == state.targets.end() ? nullptr : std::get_if<FileTarget>(&found->second);
  const std::uint8_t grid_kind = state.grid_kind;
  // Screenshots are asked first because open_content sets no grid kind for them, so grid_kind may
  // still name the list shown before. A grid without a folder here, such as the saves, gives
  // nullptr and ends in a refusal.
  const char* dir_name = screenshots_shown()       ? "screenshots"
                         : grid_kind == kGridMods  ? "mods"
                         : grid_kind == kGridPacks ? "resourcepacks"
                                                   : nullptr;
  const fs::path path(key);
  const auto instance_dir = o.services.instance_dir(state.instance_id);
  const fs::path dir = dir_name && instance_dir ? *instance_dir / dir_name : fs::path();
  // The paths are compared as text, without touching the disk. With the folder "/i/mods",
  // "/i/mods/a.jar" passes, while "/i/mods/sub/a.jar" and "/i/mods/../a.jar" have other parents
  // and are refused.
  if (file == nullptr || dir.empty() || path.parent_path() != dir ||
      !usecases::instance_content::is_plain_file_name(path.filename().string())) {
    logging::error(kWiringTarget, "refusing to remove {}: not an entry of the shown list", key);
    return std::nullopt;
  }
  return path;
}

// Removes a listed file off the UI thread; `done` gets the failure's text,
// empty on success, after the list it was in has been reloaded.
void remove_listed_file(Overlay& o, const fs::path& path,
                        std::function<void(const QString&)> done) {
  // Grid kind, screenshots flag and instance id are read now, on the UI thread: by the time the
  // reply comes the user may have moved on, and the list to reload is the one the file was in.
  const std::uint8_t grid_kind = o.state.grid_kind;
  const bool screenshots = screenshots_shown();
  support::runtime::spawn_blocking_task(
      [path, grid_kind, screenshots, done = std::move(done), instance_id = o.state.instance_id,
       window = o.services.window, weak = o.weak_from_this()](std::stop_token) {
        auto removed = usecases::instance_content::remove_file(path);
        support::ui::post(window, on_overlay(weak, [removed, path, grid_kind, screenshots,
                                                    instance_id, done](Overlay& o) {
                            if (!removed) {
                              logging::error(kWiringTarget, "failed to remove {}: {}",
                                             path.string(), removed.error().message());
                              // `done` may be empty, as delete_save passes nullptr, so it is
                              // tested before each call. After a failure the list is not reloaded.
                              if (done)
                                done(common::failure_text(common::failure_of(removed.error())));
                              return;
                            }
                            // The list is reloaded only while it is still that instance's.
                            if (instance_id == o.state.instance_id) {
                              if (screenshots) {
                                lists::load_screenshots(o, o.state.instance_id);
                              } else if (grid_kind == kGridMods) {
                                lists::open_mods(o);
                              } else if (grid_kind == kGridPacks) {
                                lists::open_packs(o);
                              }
                            }
                            // Reported with the id the file belonged to, even when another
                            // instance is shown by now and the reload above was skipped.
                            lists::content_changed(o, instance_id);
                            if (done) done({});
                          }));
      });
}

// Only fills in and opens the question; nothing is deleted until confirm_delete. A key that is not
// a file is put as a world, and an unknown one is then refused on confirmation.
void delete_requested(Overlay& o, const QString& name, const QString& path) {
  auto& state = o.state;
  auto found = state.targets.find(text(path));
  const bool file =
      found != state.targets.end() && std::holds_alternative<FileTarget>(found->second);
  auto& confirm = globals::DeleteContentConfirmBridge::get();
  confirm.set_kind(file ? QStringLiteral("file") : QStringLiteral("world"));
  confirm.set_file_name(name);
  confirm.set_file_path(path);
  // The bridge is shared by successive questions, so the error and busy state of the last one are
  // cleared before this one opens.
  confirm.set_error(QString());
  confirm.set_busy(false);
  globals::DialogFlags::get().set_delete_content_open(true);
}

// The question closes on success; a failure keeps it open with its reason.
void finish_delete(const QString& error) {
  auto& confirm = globals::DeleteContentConfirmBridge::get();
  confirm.set_busy(false);
  confirm.set_error(error);
  if (error.isEmpty()) globals::DialogFlags::get().set_delete_content_open(false);
}

// Looks the key up again instead of relying on what delete_requested found, since the list may
// have been reloaded or replaced while the question was open. A refused key returns before busy is
// set, which leaves the question open and answerable.
void confirm_delete(Overlay& o) {
  auto& confirm = globals::DeleteContentConfirmBridge::get();
  const auto key = text(confirm.file_path());
  if (key.empty()) return;
  auto& state = o.state;
  auto found = state.targets.find(key);
  if (found != state.targets.end() && std::holds_alternative<FileTarget>(found->second)) {
    auto path = listed_file(o, key);
    if (!path) return;
    // Set before the task starts: follow_instance leaves a busy question open, and finish_delete
    // clears the flag when the reply arrives.
    confirm.set_busy(true);
    confirm.set_error(QString());
    remove_listed_file(o, *path, [](const QString& error) { finish_delete(error); });
    return;
  }
  // Only a world of the shown list is deleted, by its folder name.
  if (found == state.targets.end() || !std::holds_alternative<WorldTarget>(found->second)) {
    logging::error(kWiringTarget, "refusing to delete {}: not a world of this instance", key);
    return;
  }
  confirm.set_busy(true);
  confirm.set_error(QString());
  // The id is captured with the task, so the world is deleted from the instance it was confirmed
  // for, even if another becomes current while the task waits.
  support::runtime::spawn_blocking_task([svc = o.services, id = state.instance_id, folder = key,
                                         window = o.services.window,
                                         weak = o.weak_from_this()](std::stop_token) {
    auto deleted = usecases::instance_content::delete_world(svc, id, folder);
    if (!deleted)
      logging::error(kWiringTarget, "failed to delete the save {}: {}", folder,
                     deleted.error().message());
    // There are three outcomes: an error gives its text; success with an empty list gives an empty
    // text, which closes the question; success with names in the list means parts were left, and
    // the text is replaced below.
    QString error = deleted ? QString() : common::failure_text(common::failure_of(deleted.error()));
    // A world that is, or holds, a mount (another disk): that part stays, named.
    const bool kept = deleted && !deleted->empty();
    if (kept) {
      QStringList names;
      for (const auto& name : *deleted) names << text::qstring(name);
      logging::warn(kWiringTarget, "the save {} left whole, as another disk or mount is there: {}",
                    folder, names.join(QStringLiteral(", ")).toStdString());
      error = text::translated("InstanceRemoval",
                               QT_TRANSLATE_NOOP("InstanceRemoval",
                                                 "Left whole, as another disk or mount is there: "
                                                 "%1."))
                  .arg(names.join(QStringLiteral(", ")));
    }
    support::ui::post(window, on_overlay(weak, [error, id, kept](Overlay& o) {
                        // A world that was left whole still has the list read again and the change
                        // reported, but its text is not empty, so finish_delete keeps the question
                        // open to show it.
                        if (error.isEmpty() || kept) {
                          if (id == o.state.instance_id) lists::open_saves(o);
                          lists::content_changed(o, id);
                        }
                        finish_delete(error);
                      }));
  });
}

// Removes without a question, and for files only: a world's key does not get past listed_file.
// With no `done`, a failure shows up in the log alone.
void delete_save(Overlay& o, const QString& key) {
  if (auto path = listed_file(o, text(key))) remove_listed_file(o, *path, nullptr);
}

// Removes the files of the project whose details are open, directly in this call and not in a
// task.
void remove_file(Overlay& o) {
  auto& state = o.state;
  if (!state.detail) return;
  // A copy, so the list of files stays the same while the calls below renew the state.
  const auto detail = *state.detail;
  auto& bridge = ContentOverlayBridge::get();
  bridge.set_detail_busy(true);
  // The last failure is dropped before the new attempt; show_remove_failure below then draws the
  // new one, or none after a success.
  state.remove_failure.reset();
  std::vector<fs::path> files;
  for (const auto& mod : detail.installed_files) files.push_back(mod.path);
  if (auto removed =
          usecases::instance_content::remove_installed_files(o.services, state.instance_id, files);
      !removed) {
    state.remove_failure = common::failure_of(removed.error());
  }
  acquire::show_remove_failure(o);
  // Reloading and checking again happen after a failure too, so that the list and the page go by
  // what is really left on disk.
  lists::open_mods(o);
  lists::content_changed(o, state.instance_id);
  acquire::show_install(o);
  detail::check_installed(o);
}

// Needs an Overlay already owned by a shared_ptr, or shared_from_this throws. The lambdas capture
// nothing: while_alive hands them the Overlay on each call, and once it is gone they are not run.
void register_handlers(Overlay& o) {
  const auto overlay = o.shared_from_this();
  auto& bridge = ContentOverlayBridge::get();
  bridge.on_select_source(common::while_alive(
      overlay, [](Overlay& o, const QString& source) { select_source(o, source); }));
  bridge.on_select_entry(common::while_alive(
      overlay, [](Overlay& o, int index) { lists::select_screenshot(o, index); }));
  bridge.on_select_next(common::while_alive(overlay, [](Overlay& o) {
    lists::select_screenshot(o, ContentOverlayBridge::get().selected_index() + 1);
  }));
  bridge.on_select_previous(common::while_alive(overlay, [](Overlay& o) {
    // No range is checked here: at index 0 this asks for -1, and the next handler asks for one
    // past the end on the last picture, so select_screenshot has to deal with both.
    lists::select_screenshot(o, ContentOverlayBridge::get().selected_index() - 1);
  }));
  bridge.on_clear_query(common::while_alive(overlay, [](Overlay& o) {
    search::leave_searches(o);
    clear_query();
  }));
  bridge.on_open_detail(
      common::while_alive(overlay, [](Overlay& o, const QString& key) { open_detail(o, key); }));
  bridge.on_close_detail(common::while_alive(overlay, [](Overlay& o) { close_detail(o); }));
  bridge.on_grid_resized(common::while_alive(overlay, [](Overlay& o, double width, double height) {
    grid::grid_resized(o, width, height);
  }));
  bridge.on_toggle_favorite(common::while_alive(
      overlay, [](Overlay& o, const QString& key) { toggle_favorite(o, key); }));
  bridge.on_open_url(
      common::while_alive(overlay, [](Overlay&, const QString& url) { open_url(url); }));
  bridge.on_reveal_file(
      common::while_alive(overlay, [](Overlay& o, const QString& key) { reveal_file(o, key); }));
  bridge.on_set_active_save(common::while_alive(overlay, [](Overlay& o, const QString& key) {
    // A window that is gone or is not a QQuickWindow counts as height 0.
    auto* window = qobject_cast<QQuickWindow*>(o.services.window.data());
    // Logical pixels, like the rows' own geometry.
    set_active_save(key, window ? window->height() : 0);
  }));
  bridge.on_delete_requested(
      common::while_alive(overlay, [](Overlay& o, const QString& name, const QString& path) {
        delete_requested(o, name, path);
      }));
  bridge.on_delete_save(
      common::while_alive(overlay, [](Overlay& o, const QString& key) { delete_save(o, key); }));
  bridge.on_remove_file(common::while_alive(overlay, [](Overlay& o) { remove_file(o); }));
  bridge.on_reveal_saved_pack(common::while_alive(overlay, [](Overlay&) {
    const QString saved = ContentOverlayBridge::get().saved_pack_path();
    if (!saved.isEmpty()) reveal_path(fs::path(saved.toStdString()));
  }));
  bridge.on_install_project(
      common::while_alive(overlay, [](Overlay& o) { acquire::install_project(o); }));
  bridge.on_retry_detail(
      common::while_alive(overlay, [](Overlay& o) { detail::retry_project(o); }));
  auto& confirm = globals::DeleteContentConfirmBridge::get();
  confirm.on_confirm(common::while_alive(overlay, [](Overlay& o) { confirm_delete(o); }));
  // Closes the question and nothing more; a removal already started runs on and reports through
  // its own reply.
  confirm.on_cancel(common::while_alive(
      overlay, [](Overlay&) { globals::DialogFlags::get().set_delete_content_open(false); }));
  search::register_handlers(o);
  body::register_handlers(o);
}

// Draws the failures again from the state without changing it. They are kept as values and turned
// into text only when shown, which is why a switch of language needs just this call.
void show_failures(Overlay& o) {
  search::show_failures(o);
  detail::show_failure(o);
  acquire::show_install(o);
  acquire::show_remove_failure(o);
}

void open_project(Overlay& o, std::string_view platform, const std::string& project_id,
                  std::string_view kind) {
  auto& navigation = globals::NavigationState::get();
  if (navigation.current_view() != QLatin1String("game"))
    navigation.navigate(QStringLiteral("game"));
  auto& state = o.state;
  icon::sync_instance(o);
  // Any platform but "curseforge" is taken as Modrinth, and below any kind but the two named is
  // taken as mods, while the bridge gets the kind's text as it was passed.
  const std::uint8_t byte = platform == "curseforge" ? kCurseForge : kModrinth;
  state.platform = byte;
  state.content_kind = kind == "packs"           ? kKindPacks
                       : kind == "resourcepacks" ? kKindResourcePacks
                                                 : kKindMods;
  const QString page = text::qstring(kind);
  auto& overlay = ContentOverlayBridge::get();
  overlay.set_kind(page);
  overlay.set_browse_kind(page);
  // The details panel loads the project the same way a result card opens it.
  detail::open_project(o, byte, project_id);
}

// Copies what the overlay uses out of the program's wiring, so the overlay's code depends on
// Services alone and can be run with others put in its place.
Services make_services(const Wiring& wiring, ui::services::Selection* selection) {
  Services svc;
  svc.window = wiring.window.data();
  svc.instances_root = wiring.app.paths.instances_dir;
  svc.launcher_dir = wiring.app.paths.launcher_dir;
  svc.cache_dir = wiring.app.paths.cache_dir;
  svc.endpoints = wiring.app.endpoints;
  svc.http = wiring.app.http;
  svc.times = wiring.app.times;
  svc.curseforge_key = curseforge::build_api_key();
  svc.http_cache = wiring.app.http_cache;
  svc.selection = selection;
  if (auto config = wiring.app.settings) {
    // The language is looked up at each call and not stored, so a change in the settings is seen
    // at once; with none set it is an empty string.
    svc.language = [config] { return config->get().language.value_or(""); };
  }
  return svc;
}

}  // namespace ui::overlays::content::wiring

namespace ui::overlays::content {

ContentController::ContentController(const Wiring& wiring, ui::services::Selection& selection)
    : ContentController(wiring::make_services(wiring, &selection)) {}

// The services go in first because registering handlers and loading favourites both read them. The
// Overlay is made by make_shared in the initialiser list because those calls need shared_from_this
// and weak_from_this to work.
ContentController::ContentController(Services services) : overlay_(std::make_shared<Overlay>()) {
  overlay_->services = std::move(services);
  wiring::register_handlers(*overlay_);
  wiring::load_favorites(*overlay_);
  // The selection may be null, and then no instance is followed. Keeping the subscription in
  // followed_ ties it to the controller's life.
  if (auto* selection = overlay_->services.selection) {
    followed_ = selection->on_current_instance(
        common::while_alive(overlay_, [](Overlay& o) { wiring::follow_instance(o); }));
  }
  // The failure texts are ours: they follow a switch of language.
  ::ui::text::on_language_change(&language_watch_, [this] { wiring::show_failures(*overlay_); });
}

// Handlers and replies still on their way hold the overlay weakly: they find
// nothing once it has gone. Its requests end with it.
ContentController::~ContentController() {
  detail::leave_project(*overlay_);
  // Every list's search is stopped, not just the shown one's, since select_source lets the search
  // of a list switched away from run on.
  for (auto& [key, list] : overlay_->state.list_searches) list.running.stop();
  for (auto& task : overlay_->state.install_tasks) task.stop();
  for (auto& task : overlay_->state.list_tasks) task.stop();
}

// This method and those below keep nothing themselves: they pass on to functions that work on the
// one shared Overlay.
void ContentController::open_content(const QString& kind) {
  wiring::open_content(*overlay_, kind);
}

void ContentController::browse_content_online() {
  wiring::browse_content_online(*overlay_);
}

void ContentController::open_project(std::string_view platform, const std::string& project_id,
                                     std::string_view kind) {
  wiring::open_project(*overlay_, platform, project_id, kind);
}

void ContentController::load_previews(const std::string& instance_id,
                                      std::function<void(models::ContentPreviews)> show) {
  lists::load_previews(*overlay_, instance_id, std::move(show));
}

void ContentController::drop_previews() {
  lists::drop_previews(*overlay_);
}

}  // namespace ui::overlays::content
