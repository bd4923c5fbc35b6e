// The game view with 500 instances against 5, in the main window rendered
// offscreen; the instances are real directories (Fabric, Forge, Quilt,
// NeoForge and vanilla, a tenth with a 1920 x 1080 background):
// (a) a reload and rebuild of the list (target: under 120x, linear);
// (b) the rebuild after a search keystroke (target: under 120x);
// (c) from the filled model to the first rendered frame (target: under 4x);
// (d) resident memory once the list is first shown, each count in a process
//     of its own (target: 500 instances add at most half the 5-instance figure).
// Prints the times, the sizes and the ratios.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

#include "context/settings_store.hpp"
#include "frame_clock.hpp"
#include "instance/instances.hpp"
#include "main_window_support.hpp"
#include "testing/fixtures.hpp"
#include "ui/globals/ui_globals.hpp"
#include "ui/main_window.hpp"
#include "ui/views/game/controller.hpp"
#include "ui/views/game/game_bridge.hpp"

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

namespace {

constexpr int kRounds = 5;

void fail(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::exit(1);
}

void make_instances(const fs::path& root, int count) {
  fs::create_directories(root);
  QImage background(1920, 1080, QImage::Format_RGB32);
  background.fill(QColor(40, 90, 60));
  const instance::ModLoaderType loaders[] = {
      instance::ModLoaderType::Fabric, instance::ModLoaderType::Forge,
      instance::ModLoaderType::Quilt, instance::ModLoaderType::Neoforge};
  for (int i = 0; i < count; ++i) {
    instance::InstanceConfig config;
    config.name = "Instance " + std::to_string(i);
    config.runtime.minecraft = "1.20." + std::to_string(i % 7);
    if (i % 5 != 4) {
      config.runtime.mod_loader_type = loaders[i % 4];
      config.runtime.mod_loader_version = "1.0." + std::to_string(i % 3);
    }
    if (i % 9 == 0) config.group = std::vector<std::string>{"starred"};
    auto id = "instance-" + std::to_string(i);
    if (!instance::create_instance(root, config, id)) fail("could not create an instance");
    if (i % 10 == 0)
      background.save(QString::fromStdString((root / id / "background").string()), "PNG");
  }
}

bool wait_for(const std::function<bool()>& done) {
  QDeadlineTimer deadline(60000);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
  }
  return true;
}

long resident_kib() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return 0;
}

struct Figures {
  double reload = 0;
  double keystroke = 0;
  double first_frame = 0;
  long resident = 0;
};

// One count of instances in this process: the window, the controller, the
// timings and, last, the resident size.
Figures measure(int argc, char** argv, int count) {
  pelmo_testing::TempHome home;
  const fs::path root = home.root() / "instances";
  make_instances(root, count);
  fs::create_directories(home.root() / "launcher");

  QGuiApplication app(argc, argv);
  ui::globals::UiGlobals globals(ui::globals::UiGlobals::Options{.watch_desktop = false});
  globals.settings_bridge().set_palette_follow_system(false);
  QQmlApplicationEngine engine;
  auto window = open_main_window(engine, QSize(1280, 720));
  QQuickWindow* w = window->window();

  ui::views::game::GameViewController controller(ui::views::game::GameViewSetup{
      .instances_root = root,
      .launcher_dir = home.root() / "launcher",
      .accounts_dir = home.root() / "accounts",
      .config = std::make_shared<context::SettingsStore>(home.root() / "config.toml"),
      .window = w});
  controller.register_handlers();
  auto& bridge = ui::globals::GameViewBridge::get();
  auto listed = [&] { return bridge.instances().rowCount() > count; };

  Figures out;
  // (d) What the process holds once the list is first shown, before the
  // rounds below churn the heap.
  controller.reload();
  if (!wait_for(listed)) fail("the instances were not listed");
  for (int i = 0; i < 20; ++i) {
    QCoreApplication::processEvents();
    w->grabWindow();
  }
  out.resident = resident_kib();
  // (a) Reading the directories again and rebuilding the rows.
  out.reload = 1e9;
  for (int r = 0; r < kRounds; ++r) {
    bridge.instances().set_rows({});
    auto start = Clock::now();
    controller.reload();
    if (!wait_for(listed)) fail("the instances were not listed");
    out.reload = std::min(out.reload, std::chrono::duration<double>(Clock::now() - start).count());
  }
  // (b) One keystroke of the search and back.
  out.keystroke = 1e9;
  for (int r = 0; r < kRounds; ++r) {
    auto start = Clock::now();
    controller.search_changed(QStringLiteral("Instance 1"));
    controller.search_changed(QString());
    out.keystroke =
        std::min(out.keystroke, std::chrono::duration<double>(Clock::now() - start).count() / 2);
  }
  // (c) From the filled model to the first frame that shows it.
  FrameClock clock;
  clock.install();
  clock.keep_running();
  frame_time(clock, w, 40, [](int) {});
  out.first_frame = 1e9;
  for (int r = 0; r < kRounds; ++r) {
    bridge.instances().set_rows({});
    QCoreApplication::processEvents();
    w->grabWindow();
    auto start = Clock::now();
    controller.rebuild();
    QCoreApplication::processEvents();
    w->grabWindow();
    out.first_frame =
        std::min(out.first_frame, std::chrono::duration<double>(Clock::now() - start).count());
  }
  return out;
}

Figures run_child(const char* self, int count) {
  QProcess child;
  child.start(QString::fromLocal8Bit(self), {QStringLiteral("--count"), QString::number(count)});
  if (!child.waitForFinished(600000) || child.exitCode() != 0) {
    std::fprintf(stderr, "%s", child.readAllStandardError().constData());
    fail("a measuring run failed");
  }
  Figures f;
  if (std::sscanf(child.readAllStandardOutput().constData(), "%lf %lf %lf %ld", &f.reload,
                  &f.keystroke, &f.first_frame, &f.resident) != 4)
    fail("a measuring run printed no figures");
  return f;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  if (argc == 3 && std::string(argv[1]) == "--count") {
    Figures f = measure(argc, argv, std::stoi(argv[2]));
    std::printf("%.9f %.9f %.9f %ld\n", f.reload, f.keystroke, f.first_frame, f.resident);
    return 0;
  }
  const Figures few = run_child(argv[0], 5);
  const Figures many = run_child(argv[0], 500);
  std::printf("(a) reload and rebuild, 500 instances: %.3f ms; 5: %.3f ms; ratio %.1f\n",
              many.reload * 1e3, few.reload * 1e3, many.reload / few.reload);
  std::printf("(b) search keystroke, 500 instances: %.3f ms; 5: %.3f ms; ratio %.1f\n",
              many.keystroke * 1e3, few.keystroke * 1e3, many.keystroke / few.keystroke);
  std::printf("(c) model to first frame, 500 instances: %.3f ms; 5: %.3f ms; ratio %.2f\n",
              many.first_frame * 1e3, few.first_frame * 1e3, many.first_frame / few.first_frame);
  std::printf("(d) resident memory, 500 instances: %ld KiB; 5: %ld KiB; 500 add %.2f of it\n",
              many.resident, few.resident,
              static_cast<double>(many.resident - few.resident) / few.resident);
  return 0;
}
