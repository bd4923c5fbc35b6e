/*
 * Answers content searches from a per-list cache or from a background task, and shows results,
 * pager, filters and translated descriptions through the UI bridges. run_search turns the
 * overlay's state into a request, fetch_page answers it on a worker, and apply_reply and
 * show_results bring the answer back. A pair of content kind and platform is one list, with its
 * own page, cache, running request and failure. Workers get copies and post their outcome back, so
 * they do not touch the overlay's state. The version list is fetched separately and rebuilds the
 * filters when it arrives.
 */
#include "ui/overlays/content/search.hpp"

#include <cmath>

#include "logging/log.hpp"
#include "support/runtime/runtime.hpp"
#include "support/ui/post.hpp"
#include "ui/common/while_alive.hpp"
#include "ui/globals/ui_globals.hpp"
#include "ui/overlays/content/controller.hpp"
#include "ui/overlays/content/grid.hpp"
#include "ui/overlays/content/services.hpp"
#include "ui/services/app_config/language.hpp"
#include "ui/text/qstring.hpp"

namespace ui::overlays::content::search {

namespace {

// The key under which pages, searches and failures are kept, so switching kind or platform leaves
// the other lists' entries in place.
std::string current_list_key(const ContentOverlayState& state) {
  return list_key(state.content_kind, state.platform);
}

models::FilterValue filter_value(const FilterValueSpec& spec) {
  models::FilterValue value;
  value.accent = text::qstring(spec.accent);
  value.label_key = text::qstring(spec.label_key);
  value.text = text::qstring(spec.text);
  value.value = text::qstring(spec.value);
  value.selected = spec.selected;
  value.label_from_key = spec.label_from_key;
  return value;
}

}  // namespace

// Gives {page, page count}. A list that was never searched counts as page 1 of 0, and
// on_go_to_page refuses every page of it.
std::pair<std::uint64_t, std::uint64_t> current_page(const ContentOverlayState& state) {
  auto found = state.list_pages.find(current_list_key(state));
  if (found == state.list_pages.end()) return {1, 0};
  return {found->second.page, found->second.page_count};
}

// Runs on the worker and uses nothing but its arguments. The reply carries both keys, the
// generation and the page of the request whether it succeeds or fails, because apply_reply needs
// them in either case.
SearchReply fetch_page(const SearchRequest& request,
                       const usecases::instance_content::Services& services, std::stop_token stop) {
  SearchReply reply{request.list_key,
                    request.request_key,
                    common::Failure{},
                    0,
                    request.generation,
                    request.input.page,
                    {}};
  auto page = usecases::instance_content::search(services, request.input, std::move(stop));
  if (!page) {
    reply.outcome = common::failure_of(page.error());
    return reply;
  }
  const auto platform = static_cast<std::uint8_t>(request.input.platform);
  std::vector<SearchResult> results;
  results.reserve(page->projects.size());
  for (const auto& project : page->projects) results.push_back(result_of(project, platform));
  reply.outcome = std::move(results);
  reply.total = page->total;
  return reply;
}

// The query and page go into the state first, since the request key and the snapshot are both made
// from it. The new page is also written to the list before any answer exists, and the old one is
// kept aside in case the search fails.
void run_search(Overlay& o, std::uint64_t page) {
  auto& state = o.state;
  state.query = globals::ContentSearchBridge::get().query().toStdString();
  state.page = page;
  const auto key = current_list_key(state);
  const auto request = request_key(state, page);
  auto& list_page = state.list_pages[key];
  // A copy, not a reference: the next line overwrites the entry. Going from page 2 of 9 to page 3
  // leaves {3, 9} in the list and {2, 9} here, which apply_reply puts back on failure.
  const ListPage previous = list_page;
  list_page.page = page;
  auto& list = state.list_searches[key];
  // The list's earlier question is no longer asked: its request ends now.
  list.running.stop();
  // Bumped before the cache is consulted, so that a cached answer also outdates an earlier
  // request. Without it, a late reply could replace the cached page on screen.
  auto ticket = list.searches.bump();
  // A new question of this list replaces its failed one.
  state.failed_searches.erase(key);
  show_failures(o);
  // show_results takes the results by value, so the cache keeps its full copy even when the
  // favorites filter removes some of them.
  if (auto cached = list.cache.find(request); cached != list.cache.end()) {
    show_results(o, key, page, cached->second.results, cached->second.total);
    return;
  }
  auto snap = snapshot(state, page);
  // The generation travels through the request into the reply, where apply_reply compares it with
  // the list's current one.
  snap.generation = ticket.generation();
  globals::ContentOverlayBridge::get().set_results_loading(true);
  update_page_buttons(o);
  const auto& svc = o.services;
  // The task owns its snapshot and a copy of the services' use-case part, and holds the overlay
  // weakly. Keeping the returned handle lets the next run_search or leave_searches stop it.
  list.running = support::runtime::spawn_blocking_task(
      [snap = std::move(snap), previous, window = svc.window, weak = o.weak_from_this(), ticket,
       services =
           static_cast<const usecases::instance_content::Services&>(svc)](std::stop_token stop) {
        auto reply = fetch_page(snap, services, stop);
        reply.previous = previous;
        support::ui::post_result(window, ticket,
                                 on_overlay(weak, [reply = std::move(reply)](Overlay& o) mutable {
                                   apply_reply(o, std::move(reply));
                                 }));
      });
}

// Stops the searches still running in every list, not just the shown one, and retires their
// tickets so that their replies are not applied. Finished lists are skipped, and cached replies
// stay for the next visit.
void leave_searches(Overlay& o) {
  for (auto& [key, list] : o.state.list_searches) {
    if (list.running.finished()) continue;
    list.running.stop();
    list.searches.retire();
  }
  globals::ContentOverlayBridge::get().set_results_loading(false);
}

// A reply counts only while its generation is still the list's newest. A reply for a list that is
// no longer shown is still recorded: a success goes into that list's cache, a failure into its
// failed searches.
void apply_reply(Overlay& o, SearchReply reply) {
  auto& state = o.state;
  auto list = state.list_searches.find(reply.list_key);
  if (list == state.list_searches.end() || list->second.searches.current() != reply.generation) {
    return;
  }
  if (auto* failure = std::get_if<common::Failure>(&reply.outcome)) {
    logging::error(kSearchTarget, "content search failed: {}", common::failure_log_text(*failure));
    // The shown list's own search may still be running.
    if (reply.list_key == current_list_key(state))
      globals::ContentOverlayBridge::get().set_results_loading(false);
    // The page that was asked for did not come: the pager keeps the page it
    // had, and the list shows why, with the page to ask for again.
    state.list_pages[reply.list_key] = reply.previous;
    // The failed page is stored apart because the line above has just given the list its former
    // page back; retry_search reads it from here.
    state.failed_searches[reply.list_key] = ContentOverlayState::FailedSearch{reply.page, *failure};
    show_failures(o);
    update_page_buttons(o);
    return;
  }
  auto& results = std::get<std::vector<SearchResult>>(reply.outcome);
  // Cached under the key the request was made with: the state may have moved
  // on (another list, a reset query) since the request left.
  list->second.cache[reply.request_key] = CachedReply{results, reply.total};
  // The results are moved out only now, after the cache has taken its copy. In the other order the
  // cache would store an emptied list.
  show_results(o, reply.list_key, reply.page, std::move(results), reply.total);
}

// Asks for the page that failed, not the one the pager went back to: if page 3 failed and the
// pager shows 2, it asks for 3. The page is passed by value, which matters because run_search
// erases the failure entry it comes from.
void retry_search(Overlay& o) {
  const auto& state = o.state;
  if (auto failed = state.failed_searches.find(current_list_key(state));
      failed != state.failed_searches.end()) {
    run_search(o, failed->second.page);
    return;
  }
  run_search(o, current_page(state).first);
}

// Writes both failures from the state each time, with empty text and a false flag where there is
// none. Calling it after any change to either failure therefore also clears an error that is gone.
void show_failures(Overlay& o) {
  const auto& state = o.state;
  const auto failed = state.failed_searches.find(current_list_key(state));
  const bool search_failed = failed != state.failed_searches.end();
  auto& overlay = globals::ContentOverlayBridge::get();
  overlay.set_results_error(search_failed ? common::failure_text(failed->second.failure)
                                          : QString());
  overlay.set_results_failed(search_failed);
  auto& search = globals::ContentSearchBridge::get();
  // The strip has one short line: the reason without its detail, which is logged.
  search.set_versions_error(
      state.versions_failure ? common::failure_sentence(state.versions_failure->kind) : QString());
  search.set_versions_failed(state.versions_failure.has_value());
}

// Results of a list that is not shown change nothing here. For the shown list the loading flag is
// cleared before the check for a local source, so it does not stay on when the rows are left
// alone.
void show_results(Overlay& o, const std::string& key, std::uint64_t page,
                  std::vector<SearchResult> results, std::uint64_t total) {
  auto& state = o.state;
  if (key != current_list_key(state)) return;
  globals::ContentOverlayBridge::get().set_results_loading(false);
  // Under a local list the rows and targets belong to the local files.
  if (state.source == "local") return;
  // Filters only the page that was fetched. The total stays that of the search, so the pager
  // counts pages without regard to favorites and a page may show few entries or none.
  if (state.favorites_only) {
    std::erase_if(results, [&](const SearchResult& result) {
      return !wiring::is_favorite(state, result.target.platform, result.target.id);
    });
  }
  // Targets are replaced as a whole along with the rows, so the map holds just the projects now in
  // the grid.
  state.targets.clear();
  for (const auto& result : results) state.targets[result.target.id] = result.target;
  // Must come before update_page_buttons, which reads page and count back from this entry.
  state.list_pages[key] = ListPage{page, page_count_of(total)};
  state.page = page;
  std::vector<ContentEntry> entries;
  entries.reserve(results.size());
  for (auto& result : results) entries.push_back(std::move(result.entry));
  // The ids are collected before the entries are moved into the grid, as the translation request
  // below still needs them.
  std::vector<std::string> ids;
  for (const auto& entry : entries) ids.push_back(entry.key);
  grid::apply_list(o, kGridResults, std::move(entries));
  update_page_buttons(o);
  // Known translations are put on the new rows at once; the request after it asks only for those
  // still lacking.
  apply_translations(o);
  request_translations(o, state.platform, ids);
}

// Reads the list's entry rather than state.page, so it can be called after a search starts,
// succeeds or fails.
void update_page_buttons(Overlay& o) {
  auto& state = o.state;
  auto [page, count] = current_page(state);
  // A request in flight shows its page as current; a failed one gives it back.
  auto& bridge = globals::ContentSearchBridge::get();
  bridge.set_result_page(static_cast<int>(page));
  bridge.set_result_page_count(static_cast<int>(count));
  std::vector<models::PageButton> rows;
  for (const auto& spec : page_buttons(page, count)) {
    models::PageButton button;
    button.label = text::qstring(spec.label);
    button.page = spec.page;
    rows.push_back(std::move(button));
  }
  bridge.page_buttons().set_rows(std::move(rows));
}

// Rebuilds the version row and all groups from the state. The groups must be in the model before
// refresh_group_heights, which measures the rows it finds there.
void rebuild_filters(Overlay& o) {
  auto& state = o.state;
  auto& bridge = globals::ContentSearchBridge::get();
  std::vector<models::FilterValue> versions;
  for (const auto& spec : version_row(state)) versions.push_back(filter_value(spec));
  bridge.version_rows().set_rows(std::move(versions));
  std::vector<models::FilterGroup> groups;
  for (const auto& spec : filter_groups(state)) {
    models::FilterGroup group;
    group.id = text::qstring(spec.id);
    group.is_version_strip = spec.is_version_strip;
    for (const auto& value : spec.values)
      group.values.push_back(QVariant::fromValue(filter_value(value)));
    // Only a starting value: refresh_group_heights compares it with the real height and replaces
    // it when they differ by half a pixel or more.
    group.height = spec.is_version_strip ? 26.0f : 0.0f;
    groups.push_back(std::move(group));
  }
  bridge.set_version_group_index(version_group_index(state.content_kind));
  bridge.filter_groups().set_rows(std::move(groups));
  refresh_group_heights(o);
  update_version_paging(o);
}

// Walks a copy of the rows, so set_row can change the model during the loop. The version strip has
// a fixed height, while other groups are measured from the values of their chips.
void refresh_group_heights(Overlay& o) {
  auto& state = o.state;
  auto& model = globals::ContentSearchBridge::get().filter_groups();
  const auto rows = model.rows();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    auto group = rows[i];
    float height = kVersionGroupHeight;
    if (!group.is_version_strip) {
      std::vector<std::string> values;
      for (const auto& entry : group.values) {
        values.push_back(entry.value<models::FilterValue>().value.toStdString());
      }
      height = chip_flow_height(state, values);
    }
    // Sub-pixel changes while chips appear do not relayout the panel.
    if (std::abs(height - group.height) < 0.5f) continue;
    // A group at 52 ignores a new height of 52.4 but takes 52.6.
    group.height = height;
    model.set_row(static_cast<int>(i), std::move(group));
  }
}

// Version pages count from 0, unlike the result pages, which count from 1.
void update_version_paging(Overlay& o) {
  const auto& state = o.state;
  auto& bridge = globals::ContentSearchBridge::get();
  bridge.set_page(static_cast<int>(state.version_page));
  bridge.set_page_count(static_cast<int>(version_page_count(state)));
  bridge.set_version_offset(version_offset(state));
}

// Stops at the last page: with 4 pages, page 3 stays 3. With no pages the result is 0, so count -
// 1 is not used on an empty count.
void on_next_version_page(Overlay& o) {
  auto& state = o.state;
  const auto count = version_page_count(state);
  state.version_page = std::min(state.version_page + 1, count > 0 ? count - 1 : 0);
  update_version_paging(o);
}

void on_previous_version_page(Overlay& o) {
  auto& state = o.state;
  if (state.version_page > 0) --state.version_page;
  update_version_paging(o);
}

// The value and width are those of a filter chip, not a scroll position. note_chip_width tells
// which results depend on the change, and only those are computed again.
void on_list_scrolled(Overlay& o, const std::string& value, float width) {
  auto& state = o.state;
  const auto [offset_stale, heights_stale] = note_chip_width(state, value, width);
  if (offset_stale) globals::ContentSearchBridge::get().set_version_offset(version_offset(state));
  if (heights_stale) refresh_group_heights(o);
}

// Does nothing unless the UI locale starts with "zh" and some ids still lack a translation. A
// failed fetch is only logged, and the rows keep the descriptions they have.
void request_translations(Overlay& o, std::uint8_t platform, const std::vector<std::string>& ids) {
  const auto locale = ::ui::services::app_config::ui_locale_for(
      o.services.language ? o.services.language() : std::string());
  if (!locale.starts_with("zh")) return;
  auto wanted = untranslated_ids(o.state, platform, ids);
  if (wanted.empty()) return;
  const auto& svc = o.services;
  support::runtime::spawn_blocking_task(
      [wanted = std::move(wanted), platform, svc, weak = o.weak_from_this()](std::stop_token) {
        auto pairs = usecases::instance_content::translations(
            svc, static_cast<usecases::instance_content::Platform>(platform), wanted);
        if (!pairs) {
          logging::warn(kSearchTarget, "failed to fetch the translated descriptions: {}",
                        pairs.error().message());
          return;
        }
        if (pairs->empty()) return;
        // Posted without a ticket, unlike search replies: a translation belongs to its project and
        // stays useful after a newer search has replaced the rows.
        support::ui::post(svc.window,
                          on_overlay(weak, [pairs = std::move(*pairs), platform](Overlay& o) {
                            store_translations(o, pairs, platform);
                          }));
      });
}

void store_translations(Overlay& o, const std::vector<std::pair<std::string, std::string>>& pairs,
                        std::uint8_t platform) {
  auto& state = o.state;
  // Uses the platform of the request, since the state may show another one by the time the reply
  // arrives.
  for (const auto& [id, text] : pairs) state.translations[translation_key(platform, id)] = text;
  apply_translations(o);
}

// Can be called repeatedly: rows without a translation, or already showing it, are not set again.
// It also covers the summary of the project in the detail view, which need not be among the rows.
void apply_translations(Overlay& o) {
  const auto& state = o.state;
  auto& model = globals::ContentOverlayBridge::get().results_rows();
  const auto rows = model.rows();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    auto found =
        state.translations.find(translation_key(state.platform, rows[i].key.toStdString()));
    if (found == state.translations.end()) continue;
    const auto text = text::qstring(found->second);
    if (text == rows[i].description) continue;
    auto row = rows[i];
    row.description = text;
    model.set_row(static_cast<int>(i), std::move(row));
  }
  auto& bridge = globals::ContentOverlayBridge::get();
  auto summary = state.translations.find(
      translation_key(state.platform, bridge.detail_project_id().toStdString()));
  if (summary != state.translations.end())
    bridge.set_detail_summary(text::qstring(summary->second));
}

// Fetches the versions unless they are already there or on their way. With a loaded list it only
// moves the page in the state to the selected version; the bridge follows when
// update_version_paging runs.
void ensure_version_list(Overlay& o) {
  auto& state = o.state;
  if (!state.available_versions.empty()) {
    state.version_page = page_of_selected_version(state);
    return;
  }
  if (state.versions_fetching) return;
  // Set before the task starts, so a second call cannot start another fetch. Both outcomes must
  // clear it, in store_versions or store_version_failure, or the list could not be requested
  // again.
  state.versions_fetching = true;
  const auto& svc = o.services;
  support::runtime::spawn_blocking_task([svc, weak = o.weak_from_this()](std::stop_token stop) {
    auto versions = usecases::instance_content::release_versions(svc, std::move(stop));
    if (!versions) {
      logging::warn(kSearchTarget,
                    "failed to fetch the Minecraft version list for the version filter: {}",
                    versions.error().message());
      support::ui::post(
          svc.window,
          on_overlay(weak, [failure = common::failure_of(versions.error())](Overlay& o) mutable {
            store_version_failure(o, std::move(failure));
          }));
      return;
    }
    support::ui::post(svc.window,
                      on_overlay(weak, [versions = std::move(*versions)](Overlay& o) mutable {
                        store_versions(o, std::move(versions));
                      }));
  });
}

void store_version_failure(Overlay& o, common::Failure failure) {
  auto& state = o.state;
  state.versions_fetching = false;
  state.versions_failure = std::move(failure);
  show_failures(o);
}

// The old failure is cleared and the strip updated first, so the error is not shown while the new
// fetch runs.
void retry_versions(Overlay& o) {
  auto& state = o.state;
  if (state.versions_fetching) return;
  state.versions_failure.reset();
  show_failures(o);
  ensure_version_list(o);
}

// The list and its page must be in the state before rebuild_filters, which builds the chips from
// them. An empty list counts as not loaded, so the next ensure_version_list fetches again.
void store_versions(Overlay& o, std::vector<std::string> versions) {
  auto& state = o.state;
  state.versions_fetching = false;
  state.versions_failure.reset();
  state.available_versions = std::move(versions);
  state.version_page = page_of_selected_version(state);
  show_failures(o);
  rebuild_filters(o);
}

void on_search(Overlay& o) {
  run_search(o, 1);
}

// Pages below 1 become 1 before the cast, which would turn a negative number into a huge one.
// Pages past the end are ignored: with 9 pages, 10 does nothing.
void on_go_to_page(Overlay& o, int page) {
  const std::uint64_t wanted = page < 1 ? 1 : static_cast<std::uint64_t>(page);
  if (wanted > current_page(o.state).second) return;
  run_search(o, wanted);
}

// Starts again at page 1, because the old page number belonged to a different set of results.
void on_toggle_filter(Overlay& o, const std::string& value) {
  toggle_filter(o.state, value);
  rebuild_filters(o);
  run_search(o, 1);
}

// Needs an overlay already owned by a shared_ptr, as shared_from_this fails otherwise; it cannot
// be called from the constructor.
void register_handlers(Overlay& o) {
  auto& bridge = globals::ContentSearchBridge::get();
  const auto overlay = o.shared_from_this();
  bridge.on_search(common::while_alive(overlay, [](Overlay& o) { on_search(o); }));
  bridge.on_retry_versions(common::while_alive(overlay, [](Overlay& o) { retry_versions(o); }));
  globals::ContentOverlayBridge::get().on_retry_search(
      common::while_alive(overlay, [](Overlay& o) { retry_search(o); }));
  bridge.on_go_to_page(
      common::while_alive(overlay, [](Overlay& o, int page) { on_go_to_page(o, page); }));
  bridge.on_toggle_filter(common::while_alive(
      overlay, [](Overlay& o, const QString& value) { on_toggle_filter(o, value.toStdString()); }));
  // On this bridge the next and previous page signals turn the version strip; result pages go
  // through on_go_to_page.
  bridge.on_next_page(common::while_alive(overlay, [](Overlay& o) { on_next_version_page(o); }));
  bridge.on_previous_page(
      common::while_alive(overlay, [](Overlay& o) { on_previous_version_page(o); }));
  bridge.on_list_scrolled(
      common::while_alive(overlay, [](Overlay& o, const QString& value, double width) {
        on_list_scrolled(o, value.toStdString(), static_cast<float>(width));
      }));
}

}  // namespace ui::overlays::content::search
