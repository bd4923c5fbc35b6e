#pragma once
// The online search of the content overlay on the UI thread: starting
// searches, the per-list generations and reply caches, showing a page of
// results, the page buttons and the filters.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "curseforge/client.hpp"
#include "instance/config.hpp"
#include "modrinth/client.hpp"
#include "ui/overlays/content/search_rules.hpp"

namespace ui::overlays::content::search {

struct SearchReply {
  std::string list_key;
  std::string request_key;  // of the request, so the cache entry matches what was asked
  std::variant<std::vector<SearchResult>, std::string> outcome;
  std::uint64_t total = 0;
  std::uint64_t generation = 0;
  std::uint64_t page = 1;
  ListPage previous;  // the list's page before the request, restored when it fails
};

void run_search(std::uint64_t page);
void apply_reply(SearchReply reply);
void show_results(const std::string& list_key, std::uint64_t page,
                  std::vector<SearchResult> results, std::uint64_t total);
void update_page_buttons();
std::pair<std::uint64_t, std::uint64_t> current_page(const ContentOverlayState& state);

void rebuild_filters();
void refresh_group_heights();  // the chip layout's; nothing to do while it is absent

void on_search();
void on_go_to_page(int page);
void on_toggle_filter(const std::string& value);

// The reply body of one request, read; blocks (runs in the fetch task).
SearchReply fetch_page(const SearchRequest& request, const modrinth::Settings& modrinth,
                       const curseforge::Settings& curseforge, const std::string& website);

void register_handlers();

}  // namespace ui::overlays::content::search
