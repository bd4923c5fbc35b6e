// The screenshots page and the modpack browser under the software renderer,
// offscreen, over the real content controller.
//
// Screenshots: an instance with 200 generated 1920 x 1080 PNGs against one with
// 5, each read by a child process of its own: from the list's delivery to the
// first frame that shows it, and the resident memory after that frame. The
// strip holds small copies and only the selected picture whole, so neither
// ratio should come near 40.
//
// Modpacks: the fake Modrinth on loopback; a result page already fetched
// (from the cache) to its next frame, against the first page's delivery to
// its frame.

#include <QtQml/qqmlextensionplugin.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include <unistd.h>

#include "instance/instances.hpp"
#include "shared/http_client.hpp"
#include "testing/fake_platforms.hpp"
#include "testing/fixtures.hpp"
#include "ui/globals/ui_globals.hpp"
#include "ui/overlays/content/content_bridge.hpp"
#include "ui/overlays/content/controller.hpp"
#include "ui/overlays/content/grid.hpp"
#include "ui/overlays/content/lists.hpp"
#include "ui/overlays/content/services.hpp"
#include "ui/overlays/content/state.hpp"
#include "ui/views/game/game_bridge.hpp"

// Runs two benchmarks in one program. The screenshots half generates two homes on disk, then
// starts this same executable again with --screenshots for each round; the child measures itself
// and hands back one line of text, which the parent parses. The modpacks half runs in the parent,
// with a fake server answering the searches. Both halves time the same way: a model signal or a
// call to the controller starts the clock, a grabbed frame stops it, and the best round counts.
// The controller borrows the window and the selection, so both are declared before it and outlive
// it.
Q_IMPORT_QML_PLUGIN(PelmoPlugin)

namespace fs = std::filesystem;
namespace overlay = ui::overlays::content;
using Clock = std::chrono::steady_clock;
using ui::globals::ContentOverlayBridge;

namespace {

// Child processes started per home; run_child keeps the lowest figure of them.
constexpr int kRounds = 3;

const char* kScreenshotsPage = R"(
import QtQuick
import Pelmo
Window {
    width: 1280; height: 720; visible: true
    ScreenshotsPage {}
})";

const char* kModpacksPage = R"(
import QtQuick
import Pelmo
Window {
    width: 1130; height: 720; visible: true
    ModpacksPage { anchors.fill: parent }
})";

// Polls `done` between short turns of the event loop, since deliveries reach the models only while
// events run. The condition is tested first, so one that already holds returns true without
// processing an event. False means that `ms` ran out.
bool wait_for(const std::function<bool()>& done, int ms = 60000) {
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    if (timer.elapsed() > ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  return true;
}

// The second field of statm is the resident set in pages, so it is scaled by the page size: with
// 4096-byte pages, 25000 pages times 4 gives 100000 KiB. An unreadable file gives 0, which
// run_child takes for "no figure yet".
long resident_kib() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Null when the source does not compile or its root is not a window; the QML errors go to stderr.
// The component may die here, but the engine has to outlive the window, so callers declare it
// first.
std::unique_ptr<QQuickWindow> make_window(QQmlEngine& engine, const char* source) {
  QQmlComponent component(&engine);
  component.setData(source, QUrl(QStringLiteral("bench.qml")));
  std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(component.create()));
  if (!window) std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
  return window;
}

// The overlay's controller over `instances` and the given platform addresses,
// showing the instance "inst".
std::unique_ptr<overlay::ContentController> start_controller(QObject& window, const fs::path& home,
                                                             const shared::Endpoints& endpoints,
                                                             ui::services::Selection& selection) {
  // The instance is set in two places, the game view's bridge and the selection service, and both
  // have to name the folder that make_instance creates.
  ui::globals::GameViewBridge::get().set_current_instance_id(QStringLiteral("inst"));
  selection.set_current_instance("inst");
  overlay::Services svc;
  svc.selection = &selection;
  svc.window = &window;
  svc.instances_root = home / "instances";
  svc.launcher_dir = home / "launcher";
  svc.cache_dir = home / "cache";
  svc.endpoints = endpoints;
  svc.http = shared::make_http_client("0.0.0-bench", false);
  return std::make_unique<overlay::ContentController>(std::move(svc));
}

// The id "inst" is also the folder name that screenshots_bench writes its pictures under and that
// start_controller selects; the three have to change together.
void make_instance(const fs::path& home) {
  instance::InstanceConfig config;
  config.name = "inst";
  config.runtime.minecraft = "1.20.1";
  config.runtime.mod_loader_type = instance::ModLoaderType::Fabric;
  config.runtime.mod_loader_version = "1";
  fs::create_directories(home / "instances");
  fs::create_directories(home / "launcher");
  (void)instance::create_instance(home / "instances", config, "inst");
}

// One child: opens the screenshots of the instance under `home` and prints the
// milliseconds from the list's delivery to its first frame and the resident
// memory after it.
int screenshots_child(const fs::path& home) {
  QQmlEngine engine;
  engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
  auto window = make_window(engine, kScreenshotsPage);
  if (!window) return 1;
  // A frame before the controller exists keeps the window's own first drawing out of the measured
  // time.
  window->grabWindow();
  ui::services::Selection selection;
  const auto controller = start_controller(*window, home, {}, selection);
  auto& bridge = ContentOverlayBridge::get();
  std::optional<Clock::time_point> delivered;
  // The signal that precedes the insertion is used, so the work the page does for the new rows
  // falls inside the measured time. Only the first insertion while the page is loading starts the
  // clock; later ones leave it alone.
  QObject::connect(&bridge.entries(), &QAbstractItemModel::rowsAboutToBeInserted, [&] {
    if (bridge.screenshots_loading() && !delivered) delivered = Clock::now();
  });
  controller->open_content(QStringLiteral("screenshots"));
  delivered.reset();  // opening empties the list first
  if (!wait_for([&] { return !bridge.screenshots_loading(); })) return 1;
  // Renders synchronously, so the time taken right after it is the end of the frame.
  window->grabWindow();
  const auto frame = Clock::now();
  // Without a recorded delivery or with an empty list there is nothing to time, and the run fails
  // instead of printing a figure.
  if (!delivered || bridge.entries().rowCount() == 0) return 1;
  // run_child parses this line from the start of the output, so nothing else may be printed to
  // stdout before it.
  std::printf("%.3f %ld\n", std::chrono::duration<double, std::milli>(frame - *delivered).count(),
              resident_kib());
  return 0;
}

// Paints `count` pictures that differ in hue: 37 and 360 share no factor, so the first hue repeats
// only after 360 pictures. Picture 10 starts at 370 % 360 = 10 and ends at 460 % 360 = 100. The
// gradient covers the whole image, which lets one QImage serve for all. Numbering from 1000 keeps
// the names equally long, shot-1000 to shot-1199 for 200, so they sort by number.
void write_screenshots(const fs::path& dir, int count) {
  fs::create_directories(dir);
  QImage image(1920, 1080, QImage::Format_RGB32);
  for (int i = 0; i < count; ++i) {
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 1920, 1080);
    gradient.setColorAt(0, QColor::fromHsv((i * 37) % 360, 120, 200));
    gradient.setColorAt(1, QColor::fromHsv((i * 37 + 90) % 360, 160, 90));
    painter.fillRect(image.rect(), gradient);
    // The painter has to let go of the image before it is saved.
    painter.end();
    image.save(
        QString::fromStdString((dir / ("shot-" + std::to_string(1000 + i) + ".png")).string()));
  }
}

struct ChildResult {
  double ms = 1e9;
  long kib = 0;
};

// The two minima are taken separately and may come from different rounds: 40 ms with 90000 KiB and
// 35 ms with 95000 KiB give 35 ms and 90000 KiB. One failed round discards the whole result.
std::optional<ChildResult> run_child(const fs::path& home) {
  ChildResult best;
  for (int r = 0; r < kRounds; ++r) {
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--screenshots"), QString::fromStdString(home.string())});
    if (!child.waitForFinished(300000) || child.exitCode() != 0) return std::nullopt;
    double ms = 0;
    long kib = 0;
    if (std::sscanf(child.readAllStandardOutput().constData(), "%lf %ld", &ms, &kib) != 2) {
      return std::nullopt;
    }
    best.ms = std::min(best.ms, ms);
    best.kib = best.kib == 0 ? kib : std::min(best.kib, kib);
  }
  return best;
}

int screenshots_bench() {
  // The homes have to stay alive until the last child has read them.
  pelmo_testing::TempHome many_home, few_home;
  for (auto* home : {&many_home, &few_home}) make_instance(home->root());
  write_screenshots(many_home.root() / "instances" / "inst" / "screenshots", 200);
  write_screenshots(few_home.root() / "instances" / "inst" / "screenshots", 5);
  const auto many = run_child(many_home.root());
  const auto few = run_child(few_home.root());
  if (!many || !few) {
    std::fprintf(stderr, "screenshots page: a child failed\n");
    return 1;
  }
  std::printf(
      "screenshots page, delivery to first frame with 200 screenshots of 1920x1080: %.2f ms; "
      "5: %.2f ms; ratio %.1f\n",
      many->ms, few->ms, many->ms / few->ms);
  std::printf(
      "screenshots page, resident memory after it with 200: %.1f MiB; 5: %.1f MiB; ratio %.2f\n",
      many->kib / 1024.0, few->kib / 1024.0, static_cast<double>(many->kib) / few->kib);
  return 0;
}

int modpacks_bench() {
  pelmo_testing::TempHome home;
  make_instance(home.root());
  pelmo_testing::FakePlatforms platforms;
  // Each result page has projects of its own, so a page change redraws every card.
  platforms.mirror.handle(
      "GET", "/modrinth/v2/search", [](const pelmo_testing::RecordedRequest& r) {
        // A request without an offset gets the first page; offset 40 gets p40 to p59. The 400
        // total hits make 20 pages, more than the six visited below.
        const auto found = r.query.find("offset");
        const int offset = found == r.query.end() ? 0 : std::stoi(found->second);
        nlohmann::json hits = nlohmann::json::array();
        for (int i = offset; i < offset + 20; ++i) {
          hits.push_back({{"project_id", "p" + std::to_string(i)},
                          {"slug", "p" + std::to_string(i)},
                          {"title", "Pack " + std::to_string(i)},
                          {"author", "someone"},
                          {"description", "A modpack with many mods, number " + std::to_string(i)},
                          {"categories", {"adventure", "quests"}}});
        }
        const nlohmann::json body = {
            {"hits", hits}, {"offset", offset}, {"limit", 20}, {"total_hits", 400}};
        return pelmo_testing::Response{200, body.dump(), "application/json", {}, {}};
      });
  shared::Endpoints endpoints;
  endpoints.mcim_mirror = platforms.mirror.base_url();
  endpoints.modrinth_api = platforms.modrinth.base_url();
  endpoints.curseforge_api = platforms.curseforge.base_url();
  endpoints.modrinth_web = "https://modrinth.example";

  QQmlEngine engine;
  engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
  auto window = make_window(engine, kModpacksPage);
  if (!window) return 1;
  ui::services::Selection selection;
  const auto controller = start_controller(*window, home.root(), endpoints, selection);
  controller->overlay().state.available_versions = {"1.21.1", "1.21", "1.20.6", "1.20.1"};
  auto& bridge = ContentOverlayBridge::get();
  auto& search = ui::globals::ContentSearchBridge::get();
  std::optional<Clock::time_point> delivered;
  // The first change of the rows after a request is its delivery.
  auto mark = [&] {
    if (!delivered) delivered = Clock::now();
  };
  // A page can arrive as inserted rows or as new data in rows that are already there, so both
  // signals lead to the same mark.
  QObject::connect(&bridge.results_rows(), &QAbstractItemModel::rowsAboutToBeInserted, mark);
  QObject::connect(&bridge.results_rows(), &QAbstractItemModel::dataChanged, mark);
  controller->browse_content_online();
  // "Not loading" alone would also hold before the search has begun, hence the check for the kind
  // and for rows.
  if (!wait_for([&] {
        return bridge.kind() == "packs" && !bridge.results_loading() &&
               bridge.results_rows().rowCount() > 0;
      })) {
    return 1;
  }
  window->grabWindow();
  // The first page's frame drew every card for the first time; later pages
  // fetched anew (2 to 6, never cached) draw theirs the same way after the
  // loading card, and each is compared with page 1 again from the cache.
  double first = 1e9, cached = 1e9;
  for (int next = 2; next <= 6; ++next) {
    // Cleared before the request, or the mark would keep the time of an earlier page.
    delivered.reset();
    search.go_to_page(next);
    // A fetched page has to be loading as soon as the call returns. If it is not, the sample would
    // count a cached page as a first delivery, so the run stops.
    if (!bridge.results_loading()) {
      std::fprintf(stderr, "modpacks page: page %d came from the cache\n", next);
      return 1;
    }
    if (!wait_for([&] { return !bridge.results_loading() && search.result_page() == next; })) {
      return 1;
    }
    window->grabWindow();
    first = std::min(first,
                     std::chrono::duration<double, std::milli>(Clock::now() - *delivered).count());
    // A cached page is shown within the call itself, without a turn of the event loop, so the
    // clock starts before the call and not at a row signal. Going back to page 1 also gives each
    // later fetch the same starting page.
    const auto start = Clock::now();
    search.go_to_page(1);
    if (bridge.results_loading() || search.result_page() != 1) {
      std::fprintf(stderr, "modpacks page: page 1 was not cached\n");
      return 1;
    }
    window->grabWindow();
    cached =
        std::min(cached, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  std::printf(
      "modpacks page, a cached result page to its frame: %.2f ms; a page's first delivery to "
      "its frame: %.2f ms; ratio %.2f\n",
      cached, first, cached / first);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Both variables have to be set before the application object, which picks its platform when it
  // is built. The children come through here too and so run under the same settings.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_QUICK_BACKEND", "software");
  QGuiApplication app(argc, argv);
  ui::globals::UiGlobals globals(ui::globals::UiGlobals::Options{.watch_desktop = false});
  // The child branch comes before the benchmarks; otherwise each child would start children of its
  // own.
  if (argc == 3 && std::string(argv[1]) == "--screenshots") return screenshots_child(argv[2]);
  if (const int failed = screenshots_bench()) return failed;
  return modpacks_bench();
}
