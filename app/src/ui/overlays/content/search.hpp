#pragma once
// The online search of the content overlay on the UI thread: starting
// searches, the per-list generations and reply caches, showing a page of
// results, the page buttons and the filters.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "instance/config.hpp"
#include "ui/common/error_text.hpp"
#include "ui/overlays/content/search_rules.hpp"

namespace ui::overlays::content::search {

struct SearchReply {
  std::string list_key;
  std::string request_key;  // of the request, so the cache entry matches what was asked
  std::variant<std::vector<SearchResult>, common::Failure> outcome;
  std::uint64_t total = 0;
  std::uint64_t generation = 0;
  std::uint64_t page = 1;
  ListPage previous;  // the list's page before the request, restored when it fails
};

// Asks for the page of the shown list; the list's earlier search still
// running is stopped.
void run_search(Overlay& o, std::uint64_t page);
// The online lists' searches still running are stopped and their replies
// dropped: the page they were for was left.
void leave_searches(Overlay& o);
// Asks again for the page whose search failed.
void retry_search(Overlay& o);
void apply_reply(Overlay& o, SearchReply reply);
// The failure states' texts in the current language.
void show_failures(Overlay& o);
void show_results(Overlay& o, const std::string& list_key, std::uint64_t page,
                  std::vector<SearchResult> results, std::uint64_t total);
void update_page_buttons(Overlay& o);
std::pair<std::uint64_t, std::uint64_t> current_page(const ContentOverlayState& state);

void rebuild_filters(Overlay& o);
// Recomputes every filter group's height from the measured chip widths.
void refresh_group_heights(Overlay& o);

// The version strip: its page, page count and offset, the page buttons and
// the chips' width reports.
void update_version_paging(Overlay& o);
void on_next_version_page(Overlay& o);
void on_previous_version_page(Overlay& o);
void on_list_scrolled(Overlay& o, const std::string& value, float width);

// Translated summaries, asked for only while the UI is Chinese.
void request_translations(Overlay& o, std::uint8_t platform, const std::vector<std::string>& ids);
void store_translations(Overlay& o, const std::vector<std::pair<std::string, std::string>>& pairs,
                        std::uint8_t platform);
void apply_translations(Overlay& o);

// The release versions of the version filter, fetched once; a failed fetch
// is asked again by ensure_version_list or retry_versions.
void ensure_version_list(Overlay& o);
void retry_versions(Overlay& o);
void store_versions(Overlay& o, std::vector<std::string> versions);
void store_version_failure(Overlay& o, common::Failure failure);

void on_search(Overlay& o);
void on_go_to_page(Overlay& o, int page);
void on_toggle_filter(Overlay& o, const std::string& value);

// One request asked and its results made grid entries; blocks (runs in the fetch task).
SearchReply fetch_page(const SearchRequest& request,
                       const usecases::instance_content::Services& services,
                       std::stop_token stop = {});

void register_handlers(Overlay& o);

}  // namespace ui::overlays::content::search
