/*
 * Drives the command palette from a Palette held by shared pointer: bridge callbacks change its
 * state, and rebuild and publish_highlight write the visible outcome to the bridge. Handlers and
 * posted closures hold only weak pointers, so they turn into no-ops once the controller has let
 * the Palette go. Instance listing and online search run on blocking tasks with copied inputs and
 * change the state only in closures posted to the window. Late replies are sorted out by an
 * opening number and a search ticket, and an overtaken search is also asked to stop. A failed
 * search keeps its Failure so that the text can be made again in another language.
 */
#include "ui/overlays/command_palette/controller.hpp"

#include <exception>
#include <future>
#include <memory>
#include <utility>

#include "logging/log.hpp"
#include "support/runtime/runtime.hpp"
#include "ui/globals/ui_globals.hpp"
#include "ui/overlays/content/controller.hpp"
#include "ui/overlays/content/icon.hpp"
#include "ui/text/catalogue.hpp"
#include "ui/text/qstring.hpp"
#include "ui/views/game/instance_match.hpp"

namespace ui::overlays::command_palette {

namespace {

using globals::CommandPaletteBridge;

using Palette = CommandPaletteController::Palette;

CommandPaletteBridge& bridge() {
  return CommandPaletteBridge::get();
}

models::PaletteEntry row_of(const PaletteEntry& entry, int index) {
  models::PaletteEntry row;
  row.id = text::qstring(entry.id);
  row.title = text::qstring(entry.title);
  row.command = text::qstring(entry.command);
  row.section = text::qstring(entry.section);
  row.header_height = entry.header_height();
  row.row_height = entry.row_height();
  row.y = entry.y;
  // Caption and row together, as in the sum rebuild makes; the highlight's height leaves the
  // caption out. A 20 px caption over a 44 px row gives 64 here and 44 there.
  row.height = entry.header_height() + entry.row_height();
  row.row = index;
  row.icon = text::qstring(entry.icon);
  if (entry.image) {
    // Pixels fetched for this search are preferred to the cache, which is asked by address only
    // when the entry carries none.
    row.image = content::icon::icon_image(*entry.image);
  } else if (auto cached = content::icon::cached_icon(text::qstring(entry.icon_url))) {
    row.image = *cached;
  }
  // Only web addresses are ever fetched; a result with another kind of
  // address keeps the platform's logo.
  row.has_image = content::is_web_address(entry.icon_url);
  row.brand_icon = entry.brand_icon;
  row.author = text::qstring(entry.author);
  for (const auto& loader : entry.loaders) row.tags << text::qstring(loader);
  row.kind = text::qstring(entry.kind);
  row.detail = text::qstring(entry.subtitle);
  row.chevron = entry.opens_page;
  row.action = text::qstring(entry.action_label);
  return row;
}

void publish_highlight(Palette& p) {
  auto& state = p.state;
  auto& b = bridge();
  // Null when the index is past the end, which after a rebuild means the list is empty; the bridge
  // then gets empty texts and zeros.
  const PaletteEntry* h =
      state.highlighted < state.entries.size() ? &state.entries[state.highlighted] : nullptr;
  b.set_highlighted_id(h ? text::qstring(h->id) : QString());
  b.set_highlighted_action(h ? text::qstring(h->action_label) : QString());
  b.set_highlight_y(h ? h->y : 0.0);
  b.set_highlight_height(h ? h->row_height() : 0.0);
  const std::string id = h ? h->id : std::string();
  // Position and height are sent each time, the serial only for a new id. The same row moved by a
  // filter keeps its serial.
  if (id != state.last_highlighted_id) {
    b.set_highlight_serial(++state.highlight_serial);
    state.last_highlighted_id = id;
  }
}

// Callers set the page in the state and the query on the bridge before calling, as both are read
// here. The new entries replace the old ones only after the comparison that decides whether the
// model needs new rows.
void rebuild(Palette& p, bool to_top) {
  auto& state = p.state;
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
  // An index that no longer fits falls back to 0: with 8 rows cut to 2, a highlight on 6 moves to
  // the first row and one on 1 stays at 1.
  if (state.highlighted >= state.entries.size()) state.highlighted = 0;
  double height = 0;
  for (const auto& entry : state.entries) height += entry.header_height() + entry.row_height();
  b.set_content_height(height);
  if (to_top) b.set_scroll_serial(++state.scroll_serial);
  publish_highlight(p);
}

// The failure's reason in the current language; empty without one.
void show_search_error(const Palette& p) {
  const auto& failure = p.state.search_failure;
  // Both conditions count: a kept failure is shown only while the failed flag is set. The text is
  // made afresh on each call, which is what lets the language watch simply call this again.
  bridge().set_search_error(failure && p.state.search_failed ? common::failure_text(*failure)
                                                             : QString());
}

// Going to a state that is not failed drops the kept failure, so a later change of language cannot
// bring an old reason back. The flags are stored before show_search_error, which reads them.
void set_search_flags(Palette& p, bool searching, bool failed) {
  auto& state = p.state;
  state.searching = searching;
  state.search_failed = failed;
  if (!failed) state.search_failure.reset();
  bridge().set_searching(searching);
  bridge().set_search_failed(failed);
  show_search_error(p);
}

void cancel_search(Palette& p) {
  auto& state = p.state;
  // Retiring and stopping do different work. The stop is only a request that the task may notice
  // late, while the retired ticket makes sure that a reply already on its way is ignored.
  state.search_generation.retire();
  state.search_task.stop();
  state.results.clear();
  set_search_flags(p, false, false);
}

void hide() {
  bridge().set_open(false);
}

void cancel_opening(Palette& p) {
  auto& state = p.state;
  // The listing task is not stopped. Its closure compares the number it was given with this one
  // and returns when they differ.
  ++state.opening;
  state.opening_pending = false;
}

void open_page(Palette& p, std::string_view page, std::string_view platform) {
  auto& state = p.state;
  // Cancelling first clears the results of the page being left, so the rebuild at the end cannot
  // list them under the new page.
  cancel_search(p);
  state.page = page_of(page);
  state.platform = platform_of(platform);
  bridge().set_query(QString());
  bridge().set_page(text::qstring(state.page));
  bridge().set_platform(text::qstring(state.platform));
  rebuild(p, true);
}

void set_highlight(Palette& p, std::size_t index) {
  auto& state = p.state;
  if (index >= state.entries.size()) return;
  state.highlighted = index;
  publish_highlight(p);
}

void run_action(Palette& p, const PaletteAction& action) {
  if (const auto* page = std::get_if<OpenPage>(&action)) {
    open_page(p, page->page, page->platform.empty() ? kModrinth : std::string_view(page->platform));
  } else if (std::holds_alternative<CreateInstance>(action)) {
    hide();
    globals::DialogFlags::get().set_create_instance_open(true);
  } else if (std::holds_alternative<AddAccount>(action)) {
    hide();
    globals::DialogFlags::get().set_account_add_open(true);
  } else if (const auto* item = std::get_if<OpenInstance>(&action)) {
    const auto& services = p.services;
    // The order matters: launch is called without an instance, so it depends on the selection made
    // just before. Both services are optional.
    if (services.select_instance) services.select_instance(item->instance_id);
    hide();
    // The instance switched to is shown: the settings view gives way.
    auto& navigation = globals::NavigationState::get();
    if (!item->launch && navigation.current_view() == QStringLiteral("settings"))
      navigation.navigate(QStringLiteral("game"));
    if (item->launch && services.launch) services.launch();
  } else if (const auto* project = std::get_if<OpenProject>(&action)) {
    hide();
    if (p.services.open_project) {
      p.services.open_project(project->platform, project->project_id, overlay_kind(project->kind));
    }
  }
}

void run_entry(Palette& p, std::size_t index) {
  auto& state = p.state;
  // Also covers Enter on an empty list, where the highlight is 0 and there are 0 entries.
  if (index >= state.entries.size()) return;
  set_highlight(p, index);
  // The action is copied: running it may rebuild the entries.
  const PaletteAction action = state.entries[index].action;
  run_action(p, action);
}

void start_opening(Palette& p) {
  auto& state = p.state;
  // A second request while a listing is pending is dropped; it does not start another listing.
  if (state.opening_pending) return;
  state.opening_pending = true;
  const auto number = ++state.opening;
  support::runtime::spawn_blocking_task([root = p.services.instances_root, window = p.window,
                                         weak = p.weak_from_this(), number](std::stop_token) {
    auto listed = instance::list_instances(root, instance::InstanceSort::Name);
    auto instances = listed ? std::move(*listed) : std::vector<instance::Instance>();
    support::ui::post(window, [weak, instances = std::move(instances), number]() mutable {
      // The Palette may be gone by the time the listing is done. The locked pointer keeps it alive
      // until this closure returns.
      const auto shared = weak.lock();
      if (!shared) return;
      Palette& p = *shared;
      auto& state = p.state;
      // If listing 4 is cancelled, the counter goes to 5, and a new opening takes 6. Listing 4
      // then finds an opening pending but the number 6, and leaves the state to listing 6.
      if (!state.opening_pending || state.opening != number) return;
      state.opening_pending = false;
      state.instances = std::move(instances);
      state.page = kRoot;
      state.platform = kModrinth;
      state.results.clear();
      state.search_generation.retire();
      auto& b = bridge();
      b.set_query(QString());
      b.set_page(text::qstring(kRoot));
      b.set_platform(text::qstring(kModrinth));
      b.set_focused_entry_text(QString());
      set_search_flags(p, false, false);
      // Each opening starts on the first row, never on last time's.
      state.highlighted = 0;
      b.set_open(true);
      rebuild(p, true);
    });
  });
}

// --- Online search ------------------------------------------------------------

struct FetchedIcon {
  // Index into the hits of one search, and equally into state.results, which apply_results fills
  // in the same order.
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
  // The time limit covers all icons together. The jobs are started first and waited for
  // afterwards, so they can overlap; with a limit of 3 s, a job that used up 2 s of waiting leaves
  // 1 s for the rest.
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
      bytes = job.bytes.get();
    } catch (const std::exception& fault) {
      logging::error(kSearchTarget, "the icon fetch panicked: {}", fault.what());
      continue;
    }
    // An icon without bytes or that does not decode is left out, and its row keeps no pixels of
    // its own.
    if (!bytes) continue;
    if (auto pixels = content::icon::decode_icon(job.url, *bytes)) {
      out.push_back({job.index, std::move(*pixels)});
    }
  }
  return out;
}

// The hits, or why there are none in the words every other failure uses.
std::expected<std::vector<SearchHit>, common::Failure> search(const std::string& platform,
                                                              const std::string& query,
                                                              const Services& services,
                                                              std::stop_token stop) {
  // The stop token goes along with the request, so that stopping search_task can reach it. A reply
  // that arrives but cannot be read as hits is reported as BadReply, apart from failures of the
  // request itself.
  auto reply = usecases::instance_content::search_reply(
      services.content, search_input(platform, query), std::move(stop));
  if (!reply) return std::unexpected(common::failure_of(reply.error()));
  auto hits = hits_of(*reply);
  if (!hits) return std::unexpected(common::Failure{common::FailureKind::BadReply, hits.error()});
  return std::move(*hits);
}

void apply_results(Palette& p, std::vector<SearchHit> hits,
                   std::optional<common::Failure> failure) {
  auto& state = p.state;
  state.results.clear();
  for (const auto& hit : hits) state.results.push_back(result_entry(hit));
  // Stored before set_search_flags, which publishes the reason from the state and would find
  // nothing there otherwise. Without a failure the flag is false and the reason is cleared.
  state.search_failure = std::move(failure);
  set_search_flags(p, false, state.search_failure.has_value());
  state.highlighted = 0;
  rebuild(p, true);
}

void apply_icons(Palette& p, std::vector<FetchedIcon> icons) {
  auto& state = p.state;
  for (auto& icon : icons) {
    // The bound check skips an icon whose result is no longer in the list.
    if (icon.index < state.results.size()) state.results[icon.index].image = std::move(icon.pixels);
  }
  rebuild(p, false);
}

void search_online(Palette& p) {
  auto& state = p.state;
  if (state.page != kSearchOnline) return;
  const auto query = views::game::prepare_query(bridge().query().toStdString());
  if (query.empty()) {
    cancel_search(p);
    return;
  }
  // The platforms get the words as typed, only trimmed.
  auto typed = bridge().query().trimmed().toStdString();
  // The ticket is renewed before the old task is stopped, so even an error caused by that stop is
  // posted under a stale ticket and does not show as a failure of the new search.
  auto ticket = state.search_generation.bump();
  state.search_task.stop();  // the words typed before these
  set_search_flags(p, true, false);
  state.search_task = support::runtime::spawn_blocking_task(
      [typed = std::move(typed), platform = state.platform, services = p.services,
       window = p.window, weak = p.weak_from_this(), ticket](std::stop_token stop) {
        auto found = search(platform, typed, services, stop);
        std::optional<common::Failure> failure;
        if (!found) {
          logging::error(kLogTarget, "command palette search failed: {}",
                         common::failure_log_text(found.error()));
          failure = found.error();
        }
        auto hits = found ? std::move(*found) : std::vector<SearchHit>();
        // The hits are copied into this closure, not moved, because fetch_icons reads them
        // afterwards. The results are posted ahead of the icons that refer to them by index.
        support::ui::post_result(window, ticket, [weak, hits, failure]() mutable {
          if (auto shared = weak.lock())
            apply_results(*shared, std::move(hits), std::move(failure));
        });
        // Spares the icon downloads when newer words or a cancel have made this search stale.
        if (!ticket.is_current()) return;
        auto icons = fetch_icons(hits, services);
        support::ui::post_result(window, ticket, [weak, icons = std::move(icons)]() mutable {
          if (auto shared = weak.lock()) apply_icons(*shared, std::move(icons));
        });
      });
}

}  // namespace

// Leaves select_instance, launch and open_project unset. run_action skips an unset service, so
// whoever builds the controller has to supply those it wants to work.
Services Services::defaults(const Wiring& wiring) {
  const auto content_services = content::wiring::make_services(wiring, nullptr);
  Services services;
  services.instances_root = wiring.app.paths.instances_dir;
  services.content = content_services;
  services.fetch_icon = [cache = content_services.http_cache](const std::string& url) {
    return content::icon::fetch_icon(url, cache);
  };
  return services;
}

CommandPaletteController::CommandPaletteController(QPointer<QObject> window, Services services)
    : palette_(std::make_shared<Palette>()) {
  palette_->window = std::move(window);
  palette_->services = std::move(services);
  // The handlers do nothing once the controller or the window has gone.
  auto with = [weak = std::weak_ptr<Palette>(palette_)](auto handler) {
    return [weak, handler](auto... args) {
      // The lock holds the Palette for the whole handler, so it stays valid even if an action
      // called from there destroys the controller.
      const auto palette = weak.lock();
      if (!palette || palette->window.isNull()) return;
      handler(*palette, args...);
    };
  };
  auto& b = bridge();
  b.on_show_root(with([](Palette& p) { open_page(p, kRoot, p.state.platform); }));
  b.on_clear_query(with([](Palette&) {
    bridge().set_query(QString());
    bridge().query_edited();
  }));
  b.on_entry_clicked(with([](Palette& p, int index) {
    auto& state = p.state;
    // Negative numbers become 0. Clicking row 2 while row 0 is highlighted only moves the
    // highlight; clicking row 2 again runs it.
    const auto at = static_cast<std::size_t>(std::max(index, 0));
    if (at >= state.entries.size()) return;
    if (at == state.highlighted) {
      run_entry(p, at);
    } else {
      set_highlight(p, at);
    }
  }));
  b.on_dismissed(with([](Palette& p) {
    cancel_opening(p);
    hide();
  }));
  b.on_open_page(with([](Palette& p, const QString& page, const QString& platform) {
    open_page(p, page.toStdString(), platform.toStdString());
  }));
  b.on_entry_focused(with([](Palette& p, int index) {
    const auto& entries = p.state.entries;
    const bool inside = index >= 0 && static_cast<std::size_t>(index) < entries.size();
    bridge().set_focused_entry_text(
        inside ? text::qstring(entries[static_cast<std::size_t>(index)].id) : QString());
  }));
  b.on_move_highlight(with([](Palette& p, int delta) {
    auto& state = p.state;
    // Keeps a size of 0 away from wrap.
    if (state.entries.empty()) return;
    set_highlight(p, wrap(state.highlighted, delta, state.entries.size()));
  }));
  b.on_open_requested(with([](Palette& p) {
    if (bridge().open()) return;
    start_opening(p);
  }));
  b.on_run_highlighted(with([](Palette& p) { run_entry(p, p.state.highlighted); }));
  b.on_query_edited(with([](Palette& p) {
    auto& state = p.state;
    // New words start again at the first row. If they are emptied on the search page, the search
    // is cancelled before the rebuild, so the old hits leave the list.
    state.highlighted = 0;
    if (state.page == kSearchOnline &&
        views::game::prepare_query(bridge().query().toStdString()).empty()) {
      cancel_search(p);
    }
    rebuild(p, true);
  }));
  b.on_search_online(with([](Palette& p) { search_online(p); }));
  // The failure's reason is ours: it follows a switch of language.
  ::ui::text::on_language_change(&language_watch_, [weak = std::weak_ptr<Palette>(palette_)] {
    if (auto palette = weak.lock()) show_search_error(*palette);
  });
  b.on_toggle(with([](Palette& p) {
    // Three cases: an open palette closes, one still listing its instances gives up opening, and
    // otherwise an opening starts.
    if (bridge().open()) {
      hide();
    } else if (p.state.opening_pending) {
      cancel_opening(p);
    } else {
      start_opening(p);
    }
  }));
}

// The bridge outlives the controller, so the cancel also resets its searching and failed flags.
// Running tasks hold only weak pointers and do not keep the Palette alive.
CommandPaletteController::~CommandPaletteController() {
  cancel_opening(*palette_);
  cancel_search(*palette_);
}

}  // namespace ui::overlays::command_palette
