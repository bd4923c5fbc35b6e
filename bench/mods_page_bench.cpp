// The mods page under the software renderer, offscreen: from publishing a
// list of 1,000 installed mods to the first frame that shows it, against a
// list of 10. Tiles far below the window are made when they come near, so the
// ratio should stay far below 100.
// Also the memory an instance's mods cost before the page opens: the instance
// page's preview strip of an instance with 1,000 mods (each with its own icon,
// all known to the mod caches) against one with 10, each collected in a fresh
// process of this program, five interleaved pairs (target: at most 3 MB more).
// And the memory with the mods page open on such an instance, through the real
// content controller, once every icon near the window has arrived and the
// window has come to rest (the launcher then hands back what building the
// page left, as it does after every change of view): 1,000 mods
// against 10, fresh processes, five interleaved pairs, under the software
// renderer and (on an X display) OpenGL (target: at most 1.12 times).
// The same runs, with 5,000 mods beside them, also give what opening costs:
// the peak resident size from the click until the page rests, against what
// it keeps once settled (target: at most 1.3 times), and the time from the
// click to the last frame that changes the window for 10, 1,000 and 5,000
// mods (target: growing no faster than the number of mods); the window's
// fixed quiet wait before it gives memory back is a row of its own. Each
// size opens with a warm cache (the mod caches know every file, as on a
// later visit) and with a cold one (the first opening after the mods were
// added: every file is read and its icon cached).
// The machine's load is printed at the start and at the end.

#include <malloc.h>

#include <QtQml/qqmlextensionplugin.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <QBuffer>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "content/mods/remote/list.hpp"
#include "machine_load.hpp"
#include "testing/fixtures.hpp"
#include "testing/http.hpp"
#include "ui/overlays/content/icon.hpp"
#include "ui/overlays/content/lists.hpp"
#include "ui/overlays/content/services.hpp"

#include "ui/globals/ui_globals.hpp"
#include "ui/overlays/content/content_bridge.hpp"
#include "ui/overlays/content/controller.hpp"
#include "ui/overlays/content/grid.hpp"
#include "ui/services/selection.hpp"
#include "ui/shell/memory_release.hpp"
#include "ui/views/game/game_bridge.hpp"

Q_IMPORT_QML_PLUGIN(PelmoPlugin)

using Clock = std::chrono::steady_clock;
using ui::globals::ContentOverlayBridge;
using ui::models::ChipRow;
using ui::models::ContentTileRow;

namespace {

constexpr int kRounds = 7;
constexpr int kWidth = 1100;

const char* kPage = R"(
import QtQuick
import Pelmo
Window {
    width: 1100; height: 700; visible: true
    ModsPage { anchors.fill: parent }
})";

std::vector<ContentTileRow> mods(int count, int revision) {
  QImage icon(64, 64, QImage::Format_ARGB32);
  icon.fill(Qt::darkCyan);
  std::vector<ContentTileRow> rows;
  for (int i = 0; i < count; ++i) {
    ContentTileRow row;
    row.key = QStringLiteral("/mods/mod-%1.jar").arg(i);
    row.title = QStringLiteral("Mod %1 r%2").arg(i).arg(revision);
    row.subtitle = QStringLiteral("by someone");
    row.show_subtitle = true;
    row.description = QStringLiteral("A mod that does things");
    row.actions = QStringLiteral("file");
    ChipRow loader;
    loader.kind = QStringLiteral("loader-fabric");
    loader.text = QStringLiteral("Fabric");
    ChipRow version;
    version.kind = QStringLiteral("version");
    version.text = QStringLiteral("1.0");
    row.chips = {QVariant::fromValue(loader), QVariant::fromValue(version)};
    row.icon = icon;
    rows.push_back(std::move(row));
  }
  return rows;
}

// The mods page in a window of its own, drawn once; null (and why on standard
// error) when the markup does not load.
std::unique_ptr<QQuickWindow> page_window(QQmlEngine& engine) {
  engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
  QQmlComponent component(&engine);
  component.setData(kPage, QUrl(QStringLiteral("bench.qml")));
  std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(component.create()));
  if (!window) {
    std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
    return nullptr;
  }
  window->grabWindow();
  return window;
}

// Publishing the rows (laid out for the window) up to the rendered frame.
double first_frame(QQuickWindow& window, int count, int revision) {
  auto& bridge = ContentOverlayBridge::get();
  auto rows = mods(count, revision);
  const int height = ui::overlays::content::grid::layout_tiles(rows, count, kWidth, 75);
  const auto start = Clock::now();
  bridge.mods_rows().set_rows(std::move(rows));
  bridge.set_mods_height(height);
  window.grabWindow();
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  // Back to an empty list between rounds, so each round builds its tiles anew.
  bridge.mods_rows().set_rows({});
  window.grabWindow();
  return seconds;
}

// ---- the preview strip's memory

namespace fs = std::filesystem;

constexpr int kPreviewPairs = 5;

// A figure in kB from this process's status ("VmRSS:", "VmHWM:").
long status_kb(std::string_view key) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.starts_with(key)) return std::stol(line.substr(key.size()));
  }
  return 0;
}

long rss_kb() {
  return status_kb("VmRSS:");
}

// The most this process has had resident since the peak was last reset.
long peak_rss_kb() {
  return status_kb("VmHWM:");
}

// A 64 x 64 icon of noise (about 16 KB as PNG, as real mod icons are), its own per mod.
std::string noise_png(std::mt19937& rng) {
  QImage image(64, 64, QImage::Format_ARGB32);
  for (int y = 0; y < 64; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < 64; ++x) line[x] = rng();
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes.toStdString();
}

// An instance `inst` under `root` with `count` Fabric mods, listed once so that
// the mod caches under `cache` know them all, as after the player's last visit.
void write_instance(const fs::path& root, const fs::path& cache, int count) {
  std::mt19937 rng(static_cast<unsigned>(count));
  const fs::path mods = root / "inst" / "mods";
  for (int i = 0; i < count; ++i) {
    pelmo_testing::JarWriter jar;
    jar.add("fabric.mod.json",
            R"({"schemaVersion":1,"id":"mod)" + std::to_string(i) +
                R"(","version":"1.0.0","name":"Mod )" + std::to_string(i) +
                R"(","description":"A mod that does things","icon":"assets/icon.png",)"
                R"("authors":["someone"],"depends":{"minecraft":"1.20.x"}})");
    jar.add("assets/icon.png", noise_png(rng));
    jar.write(mods / ("mod-" + std::to_string(i) + ".jar"));
  }
  if (content::mods::remote::list_mods(root / "inst", cache).size() != std::size_t(count)) {
    std::fprintf(stderr, "the %d mods did not list\n", count);
    std::exit(1);
  }
}

// In the child: the resident size once the previews are collected and made
// into images, as the instance page holds them.
int preview_child(const char* root, const char* cache) {
  ui::overlays::content::Services services;
  services.instances_root = root;
  services.cache_dir = cache;
  services.http = pelmo_testing::http();
  // No platform answers: nothing leaves the machine.
  for (auto* url : {&services.endpoints.modrinth_api, &services.endpoints.curseforge_api,
                    &services.endpoints.mcim_mirror}) {
    *url = "http://127.0.0.1:9";
  }
  auto set = ui::overlays::content::lists::collect_previews(services, "inst");
  std::vector<QImage> images;
  for (const auto& pixels : set.mods)
    images.push_back(ui::overlays::content::icon::icon_image(pixels));
  std::printf("%zu %ld\n", images.size(), rss_kb());
  return 0;
}

// The child's resident size in kB, and how many mod previews it made.
std::pair<long, std::size_t> preview_rss(const fs::path& root, const fs::path& cache) {
  const auto run = pelmo_testing::run_command("'" + fs::read_symlink("/proc/self/exe").string() +
                                              "' --preview-rss '" + root.string() + "' '" +
                                              cache.string() + "'");
  std::size_t shown = 0;
  long kb = 0;
  if (run.status != 0 || std::sscanf(run.out.c_str(), "%zu %ld", &shown, &kb) != 2) {
    std::fprintf(stderr, "the preview child failed (%d): %s\n", run.status, run.out.c_str());
    std::exit(1);
  }
  return {kb, shown};
}

void preview_memory() {
  pelmo_testing::TempHome home;
  const fs::path many = home.root() / "many", few = home.root() / "few";
  write_instance(many, many / "cache", 1000);
  write_instance(few, few / "cache", 10);
  std::vector<long> many_kb, few_kb, extra;
  std::size_t shown_many = 0, shown_few = 0;
  for (int i = 0; i < kPreviewPairs; ++i) {
    auto [a, na] = preview_rss(many, many / "cache");
    auto [b, nb] = preview_rss(few, few / "cache");
    many_kb.push_back(a);
    few_kb.push_back(b);
    extra.push_back(a - b);
    shown_many = na;
    shown_few = nb;
  }
  auto median = [](std::vector<long> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
  };
  std::printf(
      "instance page before the mods page opens, RSS with the preview strip of 1,000 mods: "
      "%.1f MB (%zu shown); of 10 mods: %.1f MB (%zu shown); +%.1f MB (target <= +3 MB), "
      "median of %d pairs\n",
      median(many_kb) / 1024.0, shown_many, median(few_kb) / 1024.0, shown_few,
      median(extra) / 1024.0, kPreviewPairs);
}

// ---- the open mods page's memory

constexpr int kPagePairs = 5;

bool wait_for(const std::function<bool()>& done, int ms = 120000) {
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    if (timer.elapsed() > ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  return true;
}

// Whether every tile the page has made shows its icon (or the placeholder).
bool icons_arrived() {
  const auto rows = ContentOverlayBridge::get().mods_rows().rows();
  return std::ranges::none_of(rows, &ContentTileRow::icon_loading);
}

// Whether a tile under `item` still shows its loading ring (fading out).
bool ring_showing(QQuickItem* item) {
  if (item->objectName() == QLatin1String("loadingLayer") && item->isVisible()) return true;
  const auto children = item->childItems();
  return std::ranges::any_of(children, ring_showing);
}

// In the child: the mods page of `root`'s instance opened through the content
// controller; prints the resident size and the heap in use (kB) once the list
// and its icons are shown, the peak resident size since the click, the time
// from the click to the last frame that changed the window, and to the
// release of memory that the window's quiet wait then starts.
int page_child(const char* root, const char* cache, int count) {
  QQmlEngine engine;
  auto window = page_window(engine);
  if (!window) return 1;
  // As in the launcher: the memory a change leaves goes back once the window rests.
  ui::shell::release_memory_when_settled(*window);
  ui::services::Selection selection;
  ui::globals::GameViewBridge::get().set_current_instance_id(QStringLiteral("inst"));
  selection.set_current_instance("inst");
  ui::overlays::content::Services services;
  services.selection = &selection;
  services.window = window.get();
  services.instances_root = root;
  services.cache_dir = cache;
  services.http = pelmo_testing::http();
  for (auto* url : {&services.endpoints.modrinth_api, &services.endpoints.curseforge_api,
                    &services.endpoints.mcim_mirror}) {
    *url = "http://127.0.0.1:9";
  }
  ui::overlays::content::ContentController controller(std::move(services));
  auto& bridge = ContentOverlayBridge::get();
  QElapsedTimer opening;
  // The end of the window's last frame so far, from the click on.
  qint64 last_frame_ms = 0;
  QObject::connect(window.get(), &QQuickWindow::frameSwapped, window.get(),
                   [&] { last_frame_ms = opening.elapsed(); });
  // The peak from here on is the opening's own: the resident peak is reset
  // to what is resident now.
  std::ofstream("/proc/self/clear_refs") << "5";
  opening.start();
  controller.open_content(QStringLiteral("mods"));
  const bool shown = wait_for([&] {
    return !bridge.mods_loading() && bridge.mods_rows().rowCount() == count && icons_arrived();
  });
  if (!shown) {
    std::fprintf(stderr, "the %d mods did not show\n", count);
    return 1;
  }
  // The release that follows the whole list (one during a long load, when
  // the window's longest wait ran out, is not the page at rest).
  const auto releases = ui::shell::settled_releases();
  // The page at rest: the rings have faded out and their items are gone, and
  // the launcher has handed back what building the page left.
  if (!wait_for([&] { return !ring_showing(window->contentItem()); }, 10000)) {
    std::fprintf(stderr, "the loading rings did not go\n");
    return 1;
  }
  qint64 settled_ms = 0;
  if (!wait_for(
          [&] {
            // Read until the release has run: a frame after it is not the page's own.
            const bool released = ui::shell::settled_releases() > releases;
            if (!released) settled_ms = last_frame_ms;
            return released;
          },
          60000)) {
    std::fprintf(stderr, "the memory was not released\n");
    return 1;
  }
  const qint64 released_ms = opening.elapsed();
  // A few frames, so that what the page draws is drawn and what it dropped is gone.
  for (int i = 0; i < 3; ++i) {
    window->grabWindow();
    QCoreApplication::processEvents();
  }
  const auto heap = mallinfo2();
  std::printf("%ld %zu %ld %lld %lld\n", rss_kb(), (heap.uordblks + heap.hblkhd) / 1024,
              peak_rss_kb(), static_cast<long long>(settled_ms),
              static_cast<long long>(released_ms));
  return 0;
}

struct PageMemory {
  long rss_kb = 0;
  long heap_kb = 0;
  long peak_kb = 0;      // the most resident while the page opened
  long settled_ms = 0;   // from the click to the last frame that changed the window
  long released_ms = 0;  // from the click to the release after the quiet wait
};

PageMemory page_memory(const fs::path& root, const fs::path& cache, int count, bool opengl) {
  std::string command = "'" + fs::read_symlink("/proc/self/exe").string() + "' --page-rss '" +
                        root.string() + "' '" + cache.string() + "' " + std::to_string(count) +
                        (opengl ? " opengl" : " software");
  const auto run = pelmo_testing::run_command(command);
  PageMemory out;
  if (run.status != 0 ||
      std::sscanf(run.out.c_str(), "%ld %ld %ld %ld %ld", &out.rss_kb, &out.heap_kb, &out.peak_kb,
                  &out.settled_ms, &out.released_ms) != 5) {
    std::fprintf(stderr, "the page child failed (%d): %s\n", run.status, run.out.c_str());
    std::exit(1);
  }
  return out;
}

// The first opening after mods were added: the mod caches know none of the
// files yet (a cache directory of its own, removed after the run).
PageMemory cold_page_memory(const fs::path& root, int count, bool opengl) {
  const fs::path cache = root / "cold-cache";
  std::error_code ec;
  fs::remove_all(cache, ec);
  const auto out = page_memory(root, cache, count, opengl);
  fs::remove_all(cache, ec);
  return out;
}

template <class T>
T median_of(std::vector<T> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

// The instances the page opens on, by their number of mods.
struct Instances {
  fs::path few, many, most;  // 10, 1,000 and 5,000 mods
};

constexpr std::array<int, 3> kCounts = {10, 1000, 5000};

// What the openings of one page size gave, run by run.
struct Openings {
  std::vector<long> peak_kb, settled_kb, settled_ms, quiet_ms;
  std::vector<double> ratios;

  void add(const PageMemory& m) {
    peak_kb.push_back(m.peak_kb);
    settled_kb.push_back(m.rss_kb);
    settled_ms.push_back(m.settled_ms);
    quiet_ms.push_back(m.released_ms - m.settled_ms);
    ratios.push_back(static_cast<double>(m.peak_kb) / static_cast<double>(m.rss_kb));
  }
};

void print_openings(const char* renderer, const char* cache,
                    const std::array<Openings, kCounts.size()>& openings) {
  const auto median = [](auto values) { return median_of(std::move(values)); };
  for (std::size_t at = 0; at < kCounts.size(); ++at) {
    const Openings& o = openings[at];
    std::printf(
        "mods page opening (%s, %s), %d mods: peak %.1f MB, settled %.1f MB, peak / settled "
        "%.3f (target <= 1.3; runs %.3f to %.3f); click to settled %ld ms (runs %ld to %ld; "
        "%.2f ms per mod); median of %zu runs\n",
        renderer, cache, kCounts[at], median(o.peak_kb) / 1024.0, median(o.settled_kb) / 1024.0,
        median(o.ratios), *std::ranges::min_element(o.ratios), *std::ranges::max_element(o.ratios),
        median(o.settled_ms), *std::ranges::min_element(o.settled_ms),
        *std::ranges::max_element(o.settled_ms),
        static_cast<double>(median(o.settled_ms)) / kCounts[at], o.ratios.size());
    std::printf(
        "mods page opening (%s, %s), %d mods: then the window's quiet wait before it gives "
        "memory back %ld ms (runs %ld to %ld)\n",
        renderer, cache, kCounts[at], median(o.quiet_ms), *std::ranges::min_element(o.quiet_ms),
        *std::ranges::max_element(o.quiet_ms));
  }
  std::printf(
      "mods page opening (%s, %s), click to settled grows with the number of mods: 5,000 mods / "
      "1,000 mods %.2f (target <= 5)\n",
      renderer, cache,
      static_cast<double>(median(openings[2].settled_ms)) /
          static_cast<double>(median(openings[1].settled_ms)));
}

void page_memory_line(const Instances& instances, bool opengl) {
  const char* renderer = opengl ? "OpenGL" : "software";
  std::vector<double> ratios;
  std::vector<long> many_kb, few_kb, per_mod, heap_per_mod;
  std::array<Openings, kCounts.size()> warm, cold;
  const std::array<const fs::path*, kCounts.size()> roots = {&instances.few, &instances.many,
                                                             &instances.most};
  for (int i = 0; i < kPagePairs; ++i) {
    const auto a = page_memory(instances.many, instances.many / "cache", 1000, opengl);
    const auto b = page_memory(instances.few, instances.few / "cache", 10, opengl);
    warm[0].add(b);
    warm[1].add(a);
    warm[2].add(page_memory(instances.most, instances.most / "cache", 5000, opengl));
    for (std::size_t at = 0; at < kCounts.size(); ++at)
      cold[at].add(cold_page_memory(*roots[at], kCounts[at], opengl));
    ratios.push_back(static_cast<double>(a.rss_kb) / static_cast<double>(b.rss_kb));
    many_kb.push_back(a.rss_kb);
    few_kb.push_back(b.rss_kb);
    per_mod.push_back((a.rss_kb - b.rss_kb) * 1024 / 990);
    heap_per_mod.push_back((a.heap_kb - b.heap_kb) * 1024 / 990);
  }
  const auto median = [](auto values) { return median_of(std::move(values)); };
  std::printf(
      "mods page open (%s, warm cache), RSS with 1,000 mods: %.1f MB; with 10 mods (the "
      "reference): %.1f MB; ratio %.3f (target <= 1.12; pairs %.3f to %.3f); %.1f KB more per "
      "mod, %.1f KB of it heap in use; median of %d pairs\n",
      renderer, median(many_kb) / 1024.0, median(few_kb) / 1024.0, median(ratios),
      *std::ranges::min_element(ratios), *std::ranges::max_element(ratios),
      median(per_mod) / 1024.0, median(heap_per_mod) / 1024.0, kPagePairs);
  print_openings(renderer, "warm cache", warm);
  print_openings(renderer, "cold cache", cold);
}

void page_memory_lines() {
  pelmo_testing::TempHome home;
  const Instances instances{home.root() / "few", home.root() / "many", home.root() / "most"};
  write_instance(instances.few, instances.few / "cache", 10);
  write_instance(instances.many, instances.many / "cache", 1000);
  write_instance(instances.most, instances.most / "cache", 5000);
  std::printf(
      "mods page opening: each peak is against the settled size of its own run (the page "
      "shown, the window at rest, its memory given back); click to settled ends with the last "
      "frame that changed the window; a warm cache knows every mod from a listing before, a "
      "cold one none (the first opening after the mods were added)\n");
  page_memory_line(instances, false);
  // OpenGL needs a display (bench/run gives it one under Xvfb).
  if (!qEnvironmentVariableIsEmpty("DISPLAY")) page_memory_line(instances, true);
}

}  // namespace

int main(int argc, char** argv) {
  // The launcher's own heap settings, in every child as in the launcher.
  ui::shell::limit_heap_arenas();
  if (argc == 4 && std::strcmp(argv[1], "--preview-rss") == 0) {
    return preview_child(argv[2], argv[3]);
  }
  const bool page = argc == 6 && std::strcmp(argv[1], "--page-rss") == 0;
  if (page && std::strcmp(argv[5], "opengl") == 0) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    qunsetenv("QT_QUICK_BACKEND");
  } else {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
  }
  QGuiApplication app(argc, argv);
  ui::globals::UiGlobals globals(ui::globals::UiGlobals::Options{.watch_desktop = false});
  if (page) return page_child(argv[2], argv[3], std::atoi(argv[4]));
  bench::print_machine_load("the start");
  ContentOverlayBridge::get().set_kind(QStringLiteral("mods"));
  QQmlEngine engine;
  auto window = page_window(engine);
  if (!window) return 1;

  double many = 1e9, few = 1e9;
  for (int r = 0; r < kRounds; ++r) {
    many = std::min(many, first_frame(*window, 1000, r));
    few = std::min(few, first_frame(*window, 10, r));
  }
  std::printf(
      "mods page, first frame after publishing 1,000 mods: %.2f ms; 10 mods: %.2f ms; "
      "ratio %.1f\n",
      many * 1e3, few * 1e3, many / few);
  window.reset();
  preview_memory();
  page_memory_lines();
  bench::print_machine_load("the end");
  return 0;
}
