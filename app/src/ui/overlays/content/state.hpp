#pragma once
// The content overlay's one state record, kept on the UI thread while its
// controller lives and shared by every module of the overlay.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "content/resolved_mod.hpp"
#include "support/runtime/runtime.hpp"
#include "support/ui/post.hpp"
#include "ui/common/error_text.hpp"
#include "ui/overlays/content/body.hpp"
#include "ui/overlays/content/entry.hpp"
#include "ui/overlays/content/services.hpp"

namespace ui::overlays::content {

inline constexpr std::uint8_t kGridSaves = 0;
inline constexpr std::uint8_t kGridMods = 1;
inline constexpr std::uint8_t kGridPacks = 2;
inline constexpr std::uint8_t kGridResults = 3;
inline constexpr std::uint8_t kGridNone = 255;

inline constexpr std::uint8_t kKindMods = 0;
inline constexpr std::uint8_t kKindResourcePacks = 1;
inline constexpr std::uint8_t kKindPacks = 2;

struct DetailTarget {
  std::string project_id;
  std::vector<::content::ResolvedMod> installed_files;
  std::uint8_t platform = kModrinth;
  std::uint8_t content_kind = kKindMods;
};

// What an install is for: one project of a platform and kind, going into one
// instance (a modpack goes into none: it is saved beside the instances).
struct InstallSubject {
  std::uint8_t platform = kModrinth;
  std::string project_id;
  std::uint8_t content_kind = kKindMods;
  std::string instance_id;
  auto operator<=>(const InstallSubject&) const = default;
};

// One subject's install: its progress while it runs, then its outcome, kept
// until that project's page has shown it.
struct InstallRun {
  // A newer install of the same subject replaces the one before.
  support::ui::RequestGeneration runs;
  bool running = false;
  double done = 0;
  double total = 0;
  std::string progress_text;
  std::optional<common::Failure> failure;
  std::string saved_pack;  // where a downloaded modpack went
};

struct SearchResult {
  ContentEntry entry;
  ProjectTarget target;
};

struct ListPage {
  std::uint64_t page = 1;
  std::uint64_t page_count = 0;
};

struct CachedReply {
  std::vector<SearchResult> results;
  std::uint64_t total = 0;
};

struct ListSearch {
  std::string instance_signature;
  std::map<std::string, CachedReply> cache;  // by request key
  support::ui::RequestGeneration searches;
  support::runtime::TaskHandle running;  // the current search's task
};

struct ContentOverlayState {
  std::vector<float> version_chip_widths;
  std::string instance_id;
  std::string source = "local";
  // The query of the search being made: every search takes it from
  // ContentSearchBridge.query, the text the box shows.
  std::string query;
  std::vector<std::string> selected_loaders;
  std::vector<std::string> selected_versions;
  std::vector<std::string> selected_categories;
  std::uint64_t page = 0;
  bool favorites_only = false;
  std::vector<std::string> available_versions;
  // Why the version list of the filter did not load; a fetch in flight.
  std::optional<common::Failure> versions_failure;
  bool versions_fetching = false;
  // The searches that failed, by list, kept to be asked again: the page, and
  // why. Each list keeps its own, so a list left behind that fails later never
  // takes the shown list's reason away.
  struct FailedSearch {
    std::uint64_t page = 1;
    common::Failure failure;
  };
  std::map<std::string, FailedSearch> failed_searches;
  std::optional<DetailTarget> detail;
  // Why the shown project's detail did not load.
  std::optional<common::Failure> detail_failure;
  // Why Remove on the detail panel left a file behind.
  std::optional<common::Failure> remove_failure;
  std::set<std::string> favorites;
  std::unordered_map<std::string, EntryTarget> targets;
  std::map<std::string, ListPage> list_pages;
  std::map<std::string, ListSearch> list_searches;
  // The installs started from a details page, by what they are for: the page
  // of a project shows only its own.
  std::map<InstallSubject, InstallRun> installs;
  support::ui::RequestGeneration details;
  // The shown project's fetch, which ends when its page is left.
  support::runtime::TaskHandle detail_fetch;
  // The installed check's task (a look-up of the instance's mods), stopped with the page.
  support::runtime::TaskHandle install_check;
  // The installs' downloads still running (an older one of a subject too),
  // stopped when the content page goes.
  std::vector<support::runtime::TaskHandle> install_tasks;
  // The installed check of the shown project; a check of another project or
  // instance never marks this one.
  support::ui::RequestGeneration install_checks;
  std::uint8_t platform = kModrinth;
  std::uint8_t content_kind = kKindMods;
  std::map<std::string, float> chip_widths;
  // Translated summaries by "platform:id"; only ever added to.
  std::map<std::string, std::string> translations;
  std::uint64_t version_page = 0;
  std::int32_t grid_width = 0;
  std::int32_t grid_height = 0;
  std::uint8_t grid_kind = kGridNone;

  // The local list loads (one per grid kind 0-2) and the source switches: a
  // delivery that is not the newest of its kind is dropped, so a slow load of
  // another instance's list never replaces a newer one.
  support::ui::RequestGeneration list_loads[3];
  // Their tasks: a newer load of the kind, another instance or the page
  // closing stops the one before (the mods' look-up with it).
  support::runtime::TaskHandle list_tasks[3];
  support::ui::RequestGeneration source_switches;
  // The fills of each grid (kinds 0-3): an icon fetched for rows that were
  // replaced since is dropped.
  support::ui::RequestGeneration grid_fills[4];
  // The ticket of each grid's newest fill, which the later batches of its
  // list go on.
  std::optional<support::ui::RequestTicket> current_fills[4];
  // The shown screenshots' files, by row, and the loads of the list and of the
  // selected picture (a newer one wins).
  std::vector<std::string> screenshot_paths;
  // Why a shown screenshot does not decode, by row; empty for a picture.
  std::vector<std::string> screenshot_problems;
  support::ui::RequestGeneration screenshot_loads;
  support::ui::RequestGeneration screenshot_picks;
  // The game view's preview strips of the selected instance.
  support::ui::RequestGeneration preview_loads;
};

// What the overlay's handlers work on, with what they and its tasks need; its
// controller owns it, and replies still on their way hold it weakly.
struct Overlay : std::enable_shared_from_this<Overlay> {
  ContentOverlayState state;
  Services services;
  // The shown project's description; empty until the first one is shown.
  std::optional<body::DescriptionState> description;
};

// `job` as a closure for the UI thread that does nothing once the overlay has
// gone; tasks take `weak` on the UI thread before they start.
template <class Job>
std::function<void()> on_overlay(std::weak_ptr<Overlay> weak, Job job) {
  return [weak = std::move(weak), job = std::move(job)]() mutable {
    if (auto overlay = weak.lock()) job(*overlay);
  };
}

}  // namespace ui::overlays::content
