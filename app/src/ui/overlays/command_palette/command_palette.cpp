/*
 * Runs the command palette: it turns callbacks on CommandPaletteBridge into changes of one
 * process-wide PaletteState and writes the outcome back to the bridge. The constructor registers
 * captureless handlers, which reach the installed controller through g_controller. A change of
 * page, query, results or icons ends in rebuild, which makes the rows and then publishes the
 * highlight. Listing instances and searching online run on blocking tasks that work on copies and
 * touch the state only in closures posted to the window. An opening number and a search ticket
 * tell late closures from current ones.
 */
#include "ui/overlays/command_palette/command_palette.hpp"

#include <exception>
#include <future>
#include <memory>
#include <utility>

#include "logging/log.hpp"
#include "support/runtime/runtime.hpp"
#include "ui/globals/ui_globals.hpp"
#include "ui/overlays/content/detail.hpp"
#include "ui/overlays/content/icon.hpp"
#include "ui/overlays/content/services.hpp"
#include "ui/overlays/content/state.hpp"
#include "ui/overlays/content/wiring.hpp"
#include "ui/views/game/instance_match.hpp"

namespace ui::overlays::command_palette {

namespace {

using globals::CommandPaletteBridge;

QString q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The palette that is installed, owned by its CommandPaletteController.
CommandPaletteController* g_controller = nullptr;

// Only while one is installed: every handler asks window_gone() first.
CommandPaletteController& controller() {
  return *g_controller;
}

// True with no controller installed, and also once its window is destroyed, since a QPointer then
// turns null by itself. The destructor leaves the handlers registered on the bridge, so this check
// is what keeps them off a null g_controller.
bool window_gone() {
  return g_controller == nullptr || g_controller->window.isNull();
}

CommandPaletteBridge& bridge() {
  return CommandPaletteBridge::get();
}

// The index must be the entry's place in state.entries, because the click and focus handlers look
// entries up there by number.
models::PaletteEntry row_of(const PaletteEntry& entry, int index) {
  models::PaletteEntry row;
  row.id = q(entry.id);
  row.title = q(entry.title);
  row.command = q(entry.command);
  row.section = q(entry.section);
  row.header_height = entry.header_height();
  row.row_height = entry.row_height();
  row.y = entry.y;
  // The section caption counts here but not in row_height: a 24 px caption over a 40 px row gives
  // 64. rebuild adds up the same sums for the content height.
  row.height = entry.header_height() + entry.row_height();
  row.row = index;
  row.icon = q(entry.icon);
  // Pixels that apply_icons put on the entry come first; otherwise the icon cache is asked by
  // address, so a cached icon shows without waiting for the fetch.
  if (entry.image) {
    row.image = content::icon::icon_image(*entry.image);
  } else if (auto cached = content::icon::cached_icon(q(entry.icon_url))) {
    row.image = *cached;
  }
  // Only web addresses are ever fetched; a result with another kind of
  // address keeps the platform's logo.
  row.has_image = content::is_web_address(entry.icon_url);
  row.brand_icon = entry.brand_icon;
  row.author = q(entry.author);
  for (const auto& loader : entry.loaders) row.tags << q(loader);
  row.kind = q(entry.kind);
  row.detail = q(entry.subtitle);
  row.chevron = entry.opens_page;
  row.action = q(entry.action_label);
  return row;
}

void publish_highlight() {
  auto& state = palette_state();
  auto& b = bridge();
  const PaletteEntry* h =
      state.highlighted < state.entries.size() ? &state.entries[state.highlighted] : nullptr;
  b.set_highlighted_id(h ? q(h->id) : QString());
  b.set_highlighted_action(h ? q(h->action_label) : QString());
  b.set_highlight_y(h ? h->y : 0.0);
  b.set_highlight_height(h ? h->row_height() : 0.0);
  const std::string id = h ? h->id : std::string();
  // The serial moves only when the id differs from the last one published. If filtering shifts the
  // same row from y 120 to y 40, the new y goes out and the serial stays; going to another row, or
  // to none, raises it.
  if (id != state.last_highlighted_id) {
    b.set_highlight_serial(++state.highlight_serial);
    state.last_highlighted_id = id;
  }
}

// The query is read from the bridge, not from the state, so a caller that changes it must set it
// there first. With to_top false, as after icons arrive, the scroll serial is left alone and the
// list is not sent back to its top.
void rebuild(bool to_top) {
  auto& state = palette_state();
  auto& b = bridge();
  const auto query = views::game::prepare_query(b.query().toStdString());
  b.set_query_empty(query.empty());
  auto entries = build_entries(state.page, query, state.instances, state.results, state.keys);
  // Most keystrokes leave the rows as they were: the model is left alone then.
  if (!same_rows(entries, state.entries) ||
      static_cast<std::size_t>(b.entries().count()) != entries.size()) {
    std::vector<models::PaletteEntry> rows;
    rows.reserve(entries.size());
    for (const auto& entry : entries) rows.push_back(row_of(entry, static_cast<int>(rows.size())));
    b.entries().set_rows(std::move(rows));
  }
  state.entries = std::move(entries);
  // A highlight past the new end goes to the first row, not the last: index 5 in a list cut to 3
  // becomes 0. An index still in range is kept, though it may now stand for another entry.
  if (state.highlighted >= state.entries.size()) state.highlighted = 0;
  double height = 0;
  for (const auto& entry : state.entries) height += entry.header_height() + entry.row_height();
  b.set_content_height(height);
  if (to_top) b.set_scroll_serial(++state.scroll_serial);
  publish_highlight();
}

void set_search_flags(bool searching, bool failed) {
  auto& state = palette_state();
  state.searching = searching;
  state.search_failed = failed;
  bridge().set_searching(searching);
  bridge().set_search_failed(failed);
}

// The running task is not interrupted; retiring the generation makes its ticket stale, so its
// replies are dropped. The rows are not rebuilt here, which open_page and the query handler do
// themselves afterwards.
void cancel_search() {
  auto& state = palette_state();
  state.search_generation.retire();
  state.results.clear();
  set_search_flags(false, false);
}

void hide() {
  bridge().set_open(false);
}

// Raising the number disowns a listing that is still under way: its closure finds another number,
// or nothing pending, and returns without opening the palette.
void cancel_opening() {
  auto& state = palette_state();
  ++state.opening;
  state.opening_pending = false;
}

// The search is cancelled before the page changes, so hits for the old page or platform cannot
// land on the new one. The query is emptied before rebuild because rebuild filters by it.
void open_page(std::string_view page, std::string_view platform) {
  auto& state = palette_state();
  cancel_search();
  state.page = page_of(page);
  state.platform = platform_of(platform);
  bridge().set_query(QString());
  bridge().set_page(q(state.page));
  bridge().set_platform(q(state.platform));
  rebuild(true);
}

void set_highlight(std::size_t index) {
  auto& state = palette_state();
  if (index >= state.entries.size()) return;
  state.highlighted = index;
  publish_highlight();
}

void run_action(const PaletteAction& action) {
  if (const auto* page = std::get_if<OpenPage>(&action)) {
    open_page(page->page, page->platform.empty() ? kModrinth : std::string_view(page->platform));
  } else if (std::holds_alternative<CreateInstance>(action)) {
    hide();
    globals::DialogFlags::get().set_create_instance_open(true);
  } else if (std::holds_alternative<AddAccount>(action)) {
    hide();
    globals::DialogFlags::get().set_account_add_open(true);
  } else if (const auto* item = std::get_if<OpenInstance>(&action)) {
    const auto& services = controller().services;
    // The launch service takes no instance, so the selection has to come first. An entry whose
    // launch flag is unset only selects; a service that was never set is skipped.
    if (services.select_instance) services.select_instance(item->instance_id);
    hide();
    if (item->launch && services.launch) services.launch();
  } else if (const auto* project = std::get_if<OpenProject>(&action)) {
    hide();
    if (controller().services.open_project) {
      controller().services.open_project(project->platform, project->project_id,
                                         overlay_kind(project->kind));
    }
  }
}

void run_entry(std::size_t index) {
  auto& state = palette_state();
  if (index >= state.entries.size()) return;
  set_highlight(index);
  // The action is copied: running it may rebuild the entries.
  const PaletteAction action = state.entries[index].action;
  run_action(action);
}

// The palette opens only after the instances are listed off the UI thread. Toggling three times
// shows why the number is needed: the first listing gets 1, the cancel raises the counter to 2,
// the next listing gets 3. When listing 1 reports, an opening is pending again, but 1 is not 3, so
// it is ignored.
void start_opening() {
  auto& state = palette_state();
  if (state.opening_pending) return;
  state.opening_pending = true;
  const auto number = ++state.opening;
  support::runtime::spawn_blocking_task([root = controller().services.instances_root,
                                         window = controller().window, number](std::stop_token) {
    auto listed = instance::list_instances(root, instance::InstanceSort::Name);
    // A listing that fails counts as no instances, so the palette still opens.
    auto instances = listed ? std::move(*listed) : std::vector<instance::Instance>();
    support::ui::post(window, [instances = std::move(instances), number]() mutable {
      auto& state = palette_state();
      if (!state.opening_pending || state.opening != number) return;
      state.opening_pending = false;
      state.instances = std::move(instances);
      state.page = kRoot;
      state.platform = kModrinth;
      state.results.clear();
      state.search_generation.retire();
      auto& b = bridge();
      b.set_query(QString());
      b.set_page(q(kRoot));
      b.set_platform(q(kModrinth));
      b.set_focused_entry_text(QString());
      set_search_flags(false, false);
      b.set_open(true);
      rebuild(true);
    });
  });
}

// --- Online search ------------------------------------------------------------

struct FetchedIcon {
  // Position of the hit in the search's list. apply_results adds one result per hit in the same
  // order, so the number also finds the entry in state.results.
  std::size_t index;
  content::IconPixels pixels;
};

std::vector<FetchedIcon> fetch_icons(const std::vector<SearchHit>& hits, const Services& services) {
  struct Job {
    std::size_t index;
    std::string url;
    std::future<std::optional<std::string>> bytes;
  };
  std::vector<Job> jobs;
  // One deadline is shared by the whole batch. With a timeout of 5 s and ten slow icons the waits
  // together end after about 5 s, not 50, since later jobs get only the time that is left.
  const auto deadline = std::chrono::steady_clock::now() + services.icon_timeout;
  for (std::size_t i = 0; i < hits.size(); ++i) {
    const auto& url = hits[i].icon_url;
    if (!content::is_web_address(url) || !services.fetch_icon) continue;
    jobs.push_back({i, url, support::runtime::spawn_blocking([fetch = services.fetch_icon, url] {
                      return fetch(url);
                    })});
  }
  std::vector<FetchedIcon> out;
  for (auto& job : jobs) {
    // A fetch that outlives its time is left to finish on its own.
    if (job.bytes.wait_until(deadline) != std::future_status::ready) {
      logging::warn(kSearchTarget, "command palette icon timed out: {}", job.url);
      continue;
    }
    std::optional<std::string> bytes;
    try {
      // get rethrows what the fetch threw; caught here, it costs one icon and not the rest of the
      // batch.
      bytes = job.bytes.get();
    } catch (const std::exception& fault) {
      logging::error(kSearchTarget, "the icon fetch panicked: {}", fault.what());
      continue;
    }
    if (!bytes) continue;
    if (auto pixels = content::icon::decode_icon(job.url, *bytes)) {
      out.push_back({job.index, std::move(*pixels)});
    }
  }
  return out;
}

std::expected<std::vector<SearchHit>, std::string> search(const std::string& platform,
                                                          const std::string& query,
                                                          const Services& services) {
  if (platform == kCurseForge) {
    auto reply = curseforge::get_v1(services.curseforge, curseforge_search(query));
    if (!reply) return std::unexpected(reply.error().message());
    return read_curseforge_hits(*reply);
  }
  auto reply = modrinth::search(services.modrinth, modrinth_search(query));
  if (!reply) return std::unexpected(reply.error().message());
  return read_modrinth_hits(*reply);
}

// A failed search arrives with no hits, so the previous results go away in that case too. Until
// this runs, the older results stay in the state while the new search is under way.
void apply_results(std::vector<SearchHit> hits, bool failed) {
  auto& state = palette_state();
  state.results.clear();
  for (const auto& hit : hits) state.results.push_back(result_entry(hit));
  set_search_flags(false, failed);
  state.highlighted = 0;
  rebuild(true);
}

void apply_icons(std::vector<FetchedIcon> icons) {
  auto& state = palette_state();
  for (auto& icon : icons) {
    if (icon.index < state.results.size()) state.results[icon.index].image = std::move(icon.pixels);
  }
  rebuild(false);
}

void search_online() {
  auto& state = palette_state();
  if (state.page != kSearchOnline) return;
  const auto query = views::game::prepare_query(bridge().query().toStdString());
  if (query.empty()) {
    cancel_search();
    return;
  }
  // The platforms get the words as typed, only trimmed.
  auto typed = bridge().query().trimmed().toStdString();
  // The new ticket makes every earlier search stale, so a slow reply to older words cannot
  // overwrite the reply to these.
  auto ticket = state.search_generation.bump();
  set_search_flags(true, false);
  support::runtime::spawn_blocking_task([typed = std::move(typed), platform = state.platform,
                                         services = controller().services,
                                         window = controller().window, ticket](std::stop_token) {
    auto found = search(platform, typed, services);
    const bool failed = !found;
    if (failed) logging::error(kLogTarget, "command palette search failed: {}", found.error());
    auto hits = failed ? std::vector<SearchHit>() : std::move(*found);
    // The closure copies the hits because the task still reads them for the icons below. Results
    // go out first, so the rows need not wait for pictures.
    support::ui::post_result(window, ticket,
                             [hits, failed]() mutable { apply_results(std::move(hits), failed); });
    // A search overtaken by a newer one stops here and downloads no icons.
    if (!ticket.is_current()) return;
    auto icons = fetch_icons(hits, services);
    support::ui::post_result(
        window, ticket, [icons = std::move(icons)]() mutable { apply_icons(std::move(icons)); });
  });
}

}  // namespace

// Built on first use and kept until the process ends, so it outlives any controller. The tasks
// must not read it directly; they take copies of what they need.
PaletteState& palette_state() {
  static PaletteState state;
  return state;
}

void open_in_overlay(std::string_view platform, const std::string& project_id,
                     std::string_view kind) {
  auto& navigation = globals::NavigationState::get();
  if (navigation.current_view() != QLatin1String("game"))
    navigation.navigate(QStringLiteral("game"));
  auto& state = content::overlay_state();
  content::icon::sync_instance(state);
  // Any platform other than CurseForge counts as Modrinth, and below any kind other than packs and
  // resource packs counts as mods.
  const std::uint8_t byte = platform == kCurseForge ? content::kCurseForge : content::kModrinth;
  state.platform = byte;
  state.content_kind = kind == "packs"           ? content::kKindPacks
                       : kind == "resourcepacks" ? content::kKindResourcePacks
                                                 : content::kKindMods;
  auto& overlay = globals::ContentOverlayBridge::get();
  overlay.set_kind(q(kind));
  overlay.set_browse_kind(q(kind));
  // The details panel loads the project the same way a result card opens it.
  content::detail::open_project(byte, project_id);
}

// select_instance and launch are not filled in here; run_action tests each before calling it.
Services Services::defaults(const Wiring& wiring) {
  const auto& content_services = content::services();
  Services services;
  services.instances_root = wiring.paths.instances_dir;
  services.modrinth = content_services.modrinth();
  services.curseforge = content_services.curseforge();
  services.fetch_icon = [cache = content_services.http_cache](const std::string& url) {
    return content::icon::fetch_icon(url, cache);
  };
  services.open_project = open_in_overlay;
  return services;
}

CommandPaletteController::CommandPaletteController(QPointer<QObject> window_, Services services_)
    : window(std::move(window_)), services(std::move(services_)) {
  g_controller = this;
  auto& b = bridge();
  b.on_show_root([] {
    if (window_gone()) return;
    open_page(kRoot, palette_state().platform);
  });
  b.on_clear_query([] {
    if (window_gone()) return;
    bridge().set_query(QString());
    bridge().query_edited();
  });
  b.on_entry_clicked([](int index) {
    if (window_gone()) return;
    auto& state = palette_state();
    // A negative index is treated as row 0. The first click on a row highlights it and a click on
    // the highlighted row runs it.
    const auto at = static_cast<std::size_t>(std::max(index, 0));
    if (at >= state.entries.size()) return;
    if (at == state.highlighted) {
      run_entry(at);
    } else {
      set_highlight(at);
    }
  });
  b.on_dismissed([] {
    if (window_gone()) return;
    // The pending listing is disowned before hiding, or it could open the palette again after the
    // dismissal.
    cancel_opening();
    hide();
  });
  b.on_open_page([](const QString& page, const QString& platform) {
    if (window_gone()) return;
    open_page(page.toStdString(), platform.toStdString());
  });
  b.on_entry_focused([](int index) {
    if (window_gone()) return;
    const auto& entries = palette_state().entries;
    const bool inside = index >= 0 && static_cast<std::size_t>(index) < entries.size();
    bridge().set_focused_entry_text(inside ? q(entries[static_cast<std::size_t>(index)].id)
                                           : QString());
  });
  b.on_move_highlight([](int delta) {
    if (window_gone()) return;
    auto& state = palette_state();
    if (state.entries.empty()) return;
    set_highlight(wrap(state.highlighted, delta, state.entries.size()));
  });
  b.on_open_requested([] {
    if (window_gone() || bridge().open()) return;
    start_opening();
  });
  b.on_run_highlighted([] {
    if (window_gone()) return;
    run_entry(palette_state().highlighted);
  });
  b.on_query_edited([] {
    if (window_gone()) return;
    auto& state = palette_state();
    state.highlighted = 0;
    if (state.page == kSearchOnline &&
        views::game::prepare_query(bridge().query().toStdString()).empty()) {
      cancel_search();
    }
    rebuild(true);
  });
  b.on_search_online([] {
    if (window_gone()) return;
    search_online();
  });
  b.on_toggle([] {
    if (window_gone()) return;
    if (bridge().open()) {
      hide();
    } else if (palette_state().opening_pending) {
      cancel_opening();
    } else {
      start_opening();
    }
  });
}

// Both cancels come first so that a listing or search still running finds its number or ticket
// stale. g_controller is cleared only if it is still this one: a controller built later has
// already put itself there.
CommandPaletteController::~CommandPaletteController() {
  cancel_opening();
  cancel_search();
  if (g_controller == this) g_controller = nullptr;
}

}  // namespace ui::overlays::command_palette
