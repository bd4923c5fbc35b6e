// The content overlay's grid and search cache. First: applying a list of 1,000
// mods (tile rows, layout, model update) against a list of 10, per entry; the
// ratio should stay near 1. Second: a result page served from the reply cache
// against the same page fetched from a fake platform on loopback.

#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>

#include <cstdio>
#include <memory>
#include <vector>

#include "best_of.hpp"
#include "testing/fake_platforms.hpp"
#include "ui/globals/ui_globals.hpp"
#include "ui/overlays/content/controller.hpp"
#include "ui/overlays/content/grid.hpp"
#include "ui/overlays/content/search.hpp"
#include "ui/overlays/content/state.hpp"

namespace overlay = ui::overlays::content;

namespace {

std::vector<overlay::ContentEntry> mods(int count, int revision) {
  std::vector<overlay::ContentEntry> out;
  for (int i = 0; i < count; ++i) {
    overlay::ContentEntry entry;
    entry.key = "/instances/a/mods/mod-" + std::to_string(i) + ".jar";
    entry.title = "Mod " + std::to_string(i) + " r" + std::to_string(revision);
    entry.subtitle = "by someone";
    entry.description = "A mod that does things";
    entry.chips = {{.text = "Fabric", .kind = overlay::ChipKind::LoaderFabric},
                   {.text = "1.0", .kind = overlay::ChipKind::Version}};
    entry.actions = "file";
    out.push_back(std::move(entry));
  }
  return out;
}

// The lists are made before the clock starts: only their application is timed.
double per_entry(overlay::Overlay& o, int count) {
  constexpr int kRounds = 5;
  constexpr int kRepeats = 20;
  std::vector<std::vector<overlay::ContentEntry>> lists;
  for (int revision = 0; revision < kRounds * kRepeats; ++revision)
    lists.push_back(mods(count, revision));
  std::size_t next = 0;
  const double seconds = best_of(kRounds, kRepeats, [&] {
    overlay::grid::apply_list(o, overlay::kGridMods, std::move(lists[next++]));
  });
  return seconds / kRepeats / count;
}

}  // namespace

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  ui::globals::UiGlobals globals(ui::globals::UiGlobals::Options{.watch_desktop = false});
  QObject window;
  // The grid alone, without the overlay's handlers.
  auto grid = std::make_shared<overlay::Overlay>();
  grid->state.grid_width = 1280;
  const double small = per_entry(*grid, 10);
  const double large = per_entry(*grid, 1000);
  std::printf("apply_list per entry: 10 mods %.2f us, 1000 mods %.2f us, ratio %.2f\n", small * 1e6,
              large * 1e6, large / small);

  pelmo_testing::FakePlatforms platforms;
  nlohmann::json hits = nlohmann::json::array();
  for (int i = 0; i < 20; ++i) {
    hits.push_back({{"project_id", "p" + std::to_string(i)},
                    {"title", "Project " + std::to_string(i)},
                    {"author", "someone"},
                    {"categories", {"fabric"}}});
  }
  platforms.set_modrinth_search(hits, 20);
  overlay::Services svc;
  svc.window = &window;
  svc.instances_root = "/nonexistent";
  svc.endpoints.mcim_mirror = platforms.mirror.base_url();
  svc.http = shared::make_http_client("0.0.0-bench", false);
  overlay::ContentController controller(std::move(svc));
  auto& o = controller.overlay();
  auto& state = o.state;
  state.grid_width = 1280;
  state.source = "modrinth";
  auto& bridge = ui::globals::ContentOverlayBridge::get();
  int query = 0;
  const double fetched = best_of(3, 10, [&] {
    state.query = "q" + std::to_string(++query);  // a new key: not cached
    overlay::search::run_search(o, 1);
    while (bridge.results_loading())
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  });
  const double cached = best_of(3, 10, [&] {
    state.query = "q1";
    overlay::search::run_search(o, 1);
  });
  std::printf("result page: cached %.1f us, fetched %.1f us, ratio %.3f\n", cached / 10 * 1e6,
              fetched / 10 * 1e6, cached / fetched);
  return 0;
}
